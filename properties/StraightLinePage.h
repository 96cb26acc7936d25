#pragma once

#include "model/CKuang.h"
#include "properties/CentreRows.h"
#include "properties/PropertyBase.h"

// What the horizontal and the vertical line pages share: the line's centre, its width and its
// length, then the ink-texture section. Each page says which element it edits, which frame
// field is the length, and which of its undo groups an edit belongs to.
class StraightLinePage : public PropertyBase
{
    Q_OBJECT
public:
    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);
    void forgetBinding() override;

public slots:
    void OnChangeLineWidth(double dWidth);
    void OnChangeLong(double dLong);
    void OnChangeXoffset(double xoffset);
    void OnChangeYoffset(double yoffset);

protected:
    // The captions are the page's own; length is the frame field the length box edits, mm.
    StraightLinePage(QWidget* parent, const char* widthCaption, const char* lengthCaption, double CKuang::*length);

    // The seal as the page's element, or null when it is of another kind.
    virtual CSealBase* lineOf(CSealBase* seal) const = 0;
    // After an edit has been written and shown: the page sets the flag of its group.
    virtual void lineEdited(bool centreMoved) = 0;

    CSealBase* pLine = nullptr;  // the bound line; not owned

private:
    void edited(bool centreMoved);

    double CKuang::*lengthField;
    CentreRows centre;
    PropertyTitle lineTitle;
    MyQLabel lineWidthLabel, longLabel;
    MyDoubleSpinBox lineWidthSpin, longSpin;
};
