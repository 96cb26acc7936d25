#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include "support/ScriptedDialogs.h"
#include "app/MainWindow.h"
#include "properties/CSealPropertyDlg.h"

class CMyMdiSubWindow;
class CSealBase;
class MyTreeWidgetItem;
class QAction;
class QGraphicsItem;

// Records in the document's undo list, done or undone.
int recordCount(CMyMdiSubWindow* doc);
// The rows of the element tree, top to bottom.
QList<MyTreeWidgetItem*> treeRows(CSealPropertyDlg& dlg);
// The nth row with the label, or null.
MyTreeWidgetItem* treeRow(CSealPropertyDlg& dlg, const QString& label, int nth = 0);
// A new item of the kind, centred at centre (mm), on the document's page.
CSealBase* addSealTo(CMyMdiSubWindow* doc, int kind, QPointF centre = QPointF(60, 60));

// The main window with one document holding a round company seal, selected, as the user has it
// after placing one; the property dialog follows the window as in the program.
//
//     PropertyEditor e;
//     auto* page = e.open<KuangProperty>(QStringLiteral("边框"));
//     page->OnChangeMainKuangWidth(30);
//     e.dlg().leaveOpenPage();  // the page's records go to e.doc
struct PropertyEditor
{
    explicit PropertyEditor(int kind = SEAL_YUANG);

    ScriptedDialogs dialogs;
    MainWindow w;
    CMyMdiSubWindow* doc = nullptr;
    CSealBase* seal = nullptr;

    CSealPropertyDlg& dlg() { return *w.propertyDialog(); }
    // Selects only the item (none for null), which rebuilds the tree.
    void select(QGraphicsItem* item);
    QAction* action(const QString& text);
    void trigger(const QString& text);
    // Opens the page of the nth tree row with the label as the user does (double or right
    // click); null when the row is missing or opens another page.
    template <class Page> Page* open(const QString& label, int nth = 0, bool rightClick = false)
    {
        if (!click(label, nth, rightClick))
            return nullptr;
        return qobject_cast<Page*>(dlg().pages()->currentWidget());
    }

private:
    bool click(const QString& label, int nth, bool rightClick);
};
