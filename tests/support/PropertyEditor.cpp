/*
 * Drives a real main window through its menus and property tree, so that a test reaches a property
 * page in one call. Construction creates a document, adds a seal and selects it, in that order
 * because each step uses what the one before made. Lookups go by visible text and give null when
 * nothing matches.
 */
#include "support/PropertyEditor.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include "document/CMyMdiSubWindow.h"
#include "document/CRecordCtrl.h"
#include "document/LabelGraphicsView.h"
#include "model/SealFactory.h"
#include "properties/MyTreeWidget.h"
#include "properties/MyTreeWidgetItem.h"

int recordCount(CMyMdiSubWindow* doc)
{
    return int(doc->getView()->getRecordCtrl()->recordList.size());
}

QList<MyTreeWidgetItem*> treeRows(CSealPropertyDlg& dlg)
{
    QList<MyTreeWidgetItem*> out;
    for (QTreeWidgetItemIterator it(dlg.elementTree()->tree()); *it; ++it)
        out << dynamic_cast<MyTreeWidgetItem*>(*it);
    return out;
}

MyTreeWidgetItem* treeRow(CSealPropertyDlg& dlg, const QString& label, int nth)
{
    // The count drops only on a matching label, so nth = 1 passes over the first match and returns
    // the second.
    for (MyTreeWidgetItem* r : treeRows(dlg))
        if (r->text(0) == label && nth-- == 0)
            return r;
    return nullptr;
}

CSealBase* addSealTo(CMyMdiSubWindow* doc, int kind, QPointF centre)
{
    auto* seal = qgraphicsitem_cast<CSealBase*>(createSeal(kind));
    seal->SetCenterPt(centre);
    QList<QGraphicsItem*> items{seal};
    doc->getView()->addSealItems(items);
    return seal;
}

PropertyEditor::PropertyEditor(int kind)
{
    w.show();
    trigger(QStringLiteral("新建(&N)"));
    doc = w.getActiveMdiSubWin();
    seal = addSealTo(doc, kind);
    select(seal);
    // Adding the seal is setup, so the flag is reset last and tests start from an unmodified
    // document.
    doc->setDocModidy(false);
}

void PropertyEditor::select(QGraphicsItem* item)
{
    doc->getView()->clearSelectSealFlag();
    if (item)
        item->setSelected(true);
}

QAction* PropertyEditor::action(const QString& text)
{
    // Text after a tab, where a menu shows its shortcut, is left out of the comparison, but the &
    // mnemonic must match.
    for (QAction* menu : w.menuBar()->actions())
        for (QAction* a : menu->menu()->actions())
            if (a->text().section(QLatin1Char('\t'), 0, 0) == text)
                return a;
    return nullptr;
}

void PropertyEditor::trigger(const QString& text)
{
    QAction* a = action(text);
    QVERIFY2(a, qPrintable(text));
    a->trigger();
}

bool PropertyEditor::click(const QString& label, int nth, bool rightClick)
{
    MyTreeWidgetItem* r = treeRow(dlg(), label, nth);
    if (!r)
        return false;
    mainPage* tree = dlg().elementTree();
    if (!rightClick) {
        tree->OnItemDoubleClicked(r, 0);
        return true;
    }
    // The row's rectangle is in viewport coordinates, so the row is scrolled into view before its
    // centre is used.
    tree->tree()->scrollToItem(r);
    tree->processTreeRightClick(tree->tree()->visualItemRect(r).center());
    return true;
}
