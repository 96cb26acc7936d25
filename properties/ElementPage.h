#pragma once

#include "properties/CentreRows.h"
#include "properties/PropertyBase.h"

class QVBoxLayout;

// What the drawing-element pages share: the element they edit, bound from the selected seal
// when it is of the page's kind, and the "中心定位" rows the page starts with. A page adds its
// own rows under the centre, fills them, and keeps its undo snapshots and flags.
class ElementPage : public PropertyBase
{
    Q_OBJECT
public:
    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal) override;
    void forgetBinding() override;

public slots:
    void OnChangeXoffset(double xoffset);
    void OnChangeYoffset(double yoffset);

protected:
    // Starts the page's layout with the centre rows under their section title.
    explicit ElementPage(QWidget* parent, const QString& centreSection = QStringLiteral("中心定位[mm]"));

    // The seal as the page's element, or null when it is of another kind.
    virtual CSealBase* elementOf(CSealBase* seal) const = 0;
    // Fills the page's own rows from the bound element; the caller holds a Filling guard.
    virtual void showElement() = 0;
    // After an edit has been written and shown: the page sets the flag of its undo group.
    virtual void elementEdited(bool centreMoved) = 0;
    // The tail of every edit of the element.
    void edited(bool centreMoved = false);

    template <class T> T* element() const { return static_cast<T*>(pElement); }

    QVBoxLayout* rows;  // the page's layout, the centre rows already in it
    CentreRows centre;
    CSealBase* pElement = nullptr;  // the bound element; not owned
};
