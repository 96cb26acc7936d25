#pragma once

#include <QDialog>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVariant>

#include <vector>

#include "properties/BianMaProperty.h"
#include "properties/HuLinePropertye.h"
#include "properties/IconProperty.h"
#include "properties/ImageSealProperty.h"
#include "properties/KuangProperty.h"
#include "properties/PropertyPage.h"
#include "properties/RenYiLineProperty.h"
#include "properties/SingleWenZiProperty.h"
#include "properties/StarPropertye.h"
#include "properties/TableProperty.h"
#include "properties/VerLineProperty.h"
#include "properties/WenXianProperty.h"
#include "properties/WenZiProperty.h"
#include "properties/WenZiWeiTiaoProperty.h"
#include "properties/ZhuanlunProperty.h"
#include "properties/horizLineProperty.h"
#include "properties/mainPage.h"

class CMyMdiSubWindow;
class QGraphicsItem;

// The property dialog: a narrow tool window beside the main window that shows the element
// tree of the selected item and, one at a time, the pages that edit its elements. The main
// window makes one, keeps it hidden until the user asks for it, and tells it about every
// change of the active document and of its selection.
class CSealPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CSealPropertyDlg(QWidget* parent);
    ~CSealPropertyDlg() override;

    // Back to the element tree (the open page is left and its records made); the document
    // (null when none is active) becomes the current document of the tree and of every page.
    void OnSubWindowActivated(CMyMdiSubWindow* window);
    // After a content change: the pages read the given item again (a seal, or a group
    // holding the tree's current seal); anything else shows the element tree.
    void reFresh(QGraphicsItem* item);
    // Leaves the open page for the element tree, so its records are made. Undo and redo do this
    // first: a page's pending records must never interleave with the steps they undo.
    void leaveOpenPage();

    // Whether the open page holds edits of the document that it has not handed over yet.
    bool hasOpenEdits(const CMyMdiSubWindow* window);

    CMyMdiSubWindow* currentDocument() const { return curWindow; }
    QStackedWidget* pages() { return &pageStack; }
    mainPage* elementTree() { return &treePage; }
    // The page's place in the stack (star and table stand exchanged there); -1 outside 0..14.
    static int stackIndex(int page);
    // What scrolls the pages that are taller than the window.
    QScrollArea* pageScroller() { return &scroller; }
    // Keeps the window, its frame included, within the available area of the screen it stands
    // on, moved first and made lower only where it does not fit.
    void keepOnScreen();
    // That rule on rectangles: the frame moved (and cut to the area's size) to lie in `area`.
    static QRect frameWithin(const QRect& frame, const QRect& area);

signals:
    void PropertyDlgClose();

public slots:
    void onPropertyPageChange(int index);
    void OnShowPropertyPage(Property_Page page, QVariant qv);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the dialog like its close button (a plain dialog would only hide).
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onDocumentClosing(CMyMdiSubWindow* document);
    // Another record is about to join the open page's document: the page's own go first.
    void onRecordComing();

private:
    PropertyBase* pageAt(int index);
    void refreshPages(CSealBase* seal);
    // Only the page on show sizes the stack, so a short page does not scroll for a tall one.
    void sizeStackToCurrentPage();
    // The pages keep their width; the window widens by the scroll bar while it shows.
    void fitWidthToScrollBar();

    QScrollArea scroller;  // before the stack it holds, so it is gone after the stack
    QStackedWidget pageStack;
    mainPage treePage;
    KuangProperty kuangPage;
    WenZiProperty wenZiPage;
    ZhuanlunProperty zhuanlunPage;
    IconProperty iconPage;
    WenXianProperty wenXianPage;
    BianMaProperty bianMaPage;
    horizLineProperty horizLinePage;
    VerLineProperty verLinePage;
    RenYiLineProperty renYiLinePage;
    HuLinePropertye huLinePage;
    TableProperty tablePage;
    StarPropertye starPage;
    WenZiWeiTiaoProperty weiTiaoPage;
    SingleWenZiProperty singleWenZiPage;
    ImageSealProperty imageSealPage;
    std::vector<QSizePolicy> pagePolicies;  // each page's own, by stack index
    int iCurPage = 0;  // stack index of the page last made current
    QPointer<CMyMdiSubWindow> curWindow;
    QMetaObject::Connection openPageRecords;  // the open page's document's view, recordComing
};
