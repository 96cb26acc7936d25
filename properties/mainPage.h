#pragma once

#include <QPoint>
#include <QString>
#include <QVariant>

#include "properties/PropertyBase.h"
#include "properties/PropertyPage.h"

class MyTreeWidget;
class MyTreeWidgetItem;
class QGraphicsItem;
class QTreeWidgetItem;

// The element tree, the dialog's first page: the single selected item of the active document
// (or every member of a selected group), one row per element a page can edit. Double click
// opens the row's page; right click does the same, except that a text opens the per-glyph
// fine-tune page.
class mainPage : public PropertyBase
{
    Q_OBJECT
public:
    explicit mainPage(QWidget* parent = nullptr);

    // Rebuilds the tree for the document's selection (every selection change and activation).
    void OnSubWindowActivated(CMyMdiSubWindow* window) override;
    // The seal of the row last double or right clicked.
    CSealBase* getCurSeal() const { return pCurSeal; }
    void forgetBinding() override;

    MyTreeWidget* tree() const { return treeWidget; }

signals:
    void ShowPropertyPage(Property_Page pageStyle, QVariant qv);

public slots:
    void OnItemDoubleClicked(QTreeWidgetItem* pItem, int col);
    void processTreeRightClick(QPoint pos);

private:
    void addSealtoTreeWidget(QGraphicsItem* item);
    void addKuangChildItem(MyTreeWidgetItem* parent, CSealBase* seal);
    void addDiYiWenZiItem(MyTreeWidgetItem* parent, CSealBase* seal);
    void addDiErWenZiItem(MyTreeWidgetItem* parent, CSealBase* seal);
    void addDiSanWenZiItem(MyTreeWidgetItem* parent, CSealBase* seal);
    void addDiSiWenZiItem(MyTreeWidgetItem* parent, CSealBase* seal);
    void addZhuanLunItem(MyTreeWidgetItem* parent, CSealBase* seal);
    void addIconItem(MyTreeWidgetItem* parent, CSealBase* seal);
    void addWenXianItem(MyTreeWidgetItem* parent, CSealBase* seal);
    void addBianMaItem(MyTreeWidgetItem* parent, CSealBase* seal);
    void addTextItem(MyTreeWidgetItem* parent, CSealBase* seal, CWenZi* text, const char* picture);
    static MyTreeWidgetItem* createItem(CSealBase* seal, QString label, Property_Page page, QVariant value,
                                        const char* picture);
    void open(QTreeWidgetItem* item, bool glyphsForTexts);

    PropertyTitle* titleWidget;
    MyTreeWidget* treeWidget;
    CSealBase* pCurSeal = nullptr;  // not owned
};
