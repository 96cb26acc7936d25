#pragma once

#include <QDialog>

class CMyMdiSubWindow;
class QGraphicsItem;
class QStackedWidget;

// The property dialog: a narrow tool window beside the main window that shows the element
// tree of the selected item and, one at a time, the pages that edit its elements. The main
// window makes one, keeps it hidden until the user asks for it, and tells it about every
// change of the active document and of its selection.
class CSealPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CSealPropertyDlg(QWidget* parent);

    // Back to the element tree; the document (null when none is active) becomes the current
    // document of the tree and of every page.
    void OnSubWindowActivated(CMyMdiSubWindow* window);
    // After a content change: the pages read the given item again (a seal, or a group
    // holding the tree's current seal); anything else shows the element tree.
    void reFresh(QGraphicsItem* item);

    CMyMdiSubWindow* currentDocument() const { return curWindow; }
    QStackedWidget* pages() const { return stack; }

signals:
    void PropertyDlgClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QStackedWidget* stack = nullptr;
    QWidget* treePage = nullptr;  // page 0: the element tree
    CMyMdiSubWindow* curWindow = nullptr;
};
