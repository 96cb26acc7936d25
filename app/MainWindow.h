#pragma once

#include <QAction>
#include <QGraphicsItem>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPointF>
#include <QPrinter>
#include <QString>

#include <memory>

#include "app/CJiHeBar.h"
#include "app/CMyMidArea.h"
#include "app/CToolBar1.h"
#include "app/CToolBar2.h"
#include "app/CToolBarInMenu.h"
#include "app/ExpandPane1.h"
#include "app/PrintFileSuggestion.h"
#include "app/SealExport.h"
#include "model/SealTypes.h"

class CMyMdiSubWindow;
class CSealBase;
class CSealPropertyDlg;
class QCustomStatusBar;
class QMdiSubWindow;
class QNetworkReply;
class Ui_MainWindow;

// The program's one top-level window: menus, toolbars, the document area, the library bar,
// the status bar and the hidden property dialog. Every command is a QAction owned here and
// shared by the menu bar, the standard toolbar and the documents' context menus; commands
// act on the active document and do nothing without one.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The active document, or null.
    CMyMdiSubWindow* getActiveMdiSubWin();
    // Adds a newly made document to the area and wires it; null does nothing.
    void initMdiSubWin(CMyMdiSubWindow* window);
    // Sets every document-dependent entry from the document (null: none is active).
    void refreshMenuStatus(CMyMdiSubWindow* window);

    // Parts the window is made of, for those who inspect it.
    CMyMidArea* mdiArea() { return &m_mdiArea; }
    QCustomStatusBar* customStatusBar() const { return m_statusBar; }
    CSealPropertyDlg* propertyDialog();
    CToolBar1* standardToolBar() { return &m_toolBar1; }
    CToolBarInMenu* quickPropertyToolBar() { return &m_toolBarInMenu; }
    CToolBar2* fontToolBar() { return &m_toolBar2; }
    ExpandPane1* drawingToolBar() { return &m_expandPane; }
    CJiHeBar* libraryBar() { return &m_jiHeBar; }
    QPrinter* printer();
    SealExport* exporter() { return &m_export; }
    QMenu* itemContextMenu() { return &m_itemMenu; }
    QMenu* pageContextMenu() { return &m_pageMenu; }
    const QList<QGraphicsItem*>& pasteList() const { return m_pastList; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    // File.
    void OnNewFile();
    void OnOpenFile();
    void OnCloseFile();
    void OnCloseAllFile();
    void OnOpenTemp();
    void OnSaveFile();
    void OnSaveAsFile();
    void OnSaveAsTemp();
    void OnPrintSetup();
    void OnPrintReview();
    void printPreview(QPrinter* printer);
    void OnPrint();
    // Edit.
    void OnUnDo();
    void OnReDo();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnDel();
    void OnDelAll();
    void OnItemToTop();
    void OnItemToBottom();
    void OnSetColor();
    void OnIconFromFile();
    void OnImgFileToSeal();
    void OnClearIcon();
    void OnSelectAll();
    void OnChangeFont(const QFont& font);
    // Arrange.
    void OnSameXY();
    void OnSameLeft();
    void OnSameRight();
    void OnSameTop();
    void OnSameBottom();
    void OnSameX();
    void OnSameY();
    void OnSamePageLeft();
    void OnSamePageRight();
    void OnSamePageTop();
    void OnSamePageBottom();
    // Options.
    void OnSayOkAtDel();
    void OnTogleIconArrayShow();
    void OnTogleSealArrayShow();
    void OnTogleSysSealArrayShow();
    void OnTogleToolPaneShow();
    void OnToglePropertyDlgShow();
    void OnOnlyShowChineseFont();
    void OnTogleSayOkAtSend();
    // View.
    void OnTogleNemuBar();
    void OnTogleToolBar();
    void OnTogleStatusShow();
    void OnToglePageView();
    void OnTogleRulerVisible();
    void OnZoomIn();
    void OnNormalView();
    void OnZoomOut();
    // Tools and help.
    void OnHandTool();
    void OnZuHeSeal();
    void OnExportImage();
    void OnSendToWord();
    void OnSendToExcel();
    void OnSendToPower();
    void OnNetReply(QNetworkReply* reply);
    void OnAbout();
    // Panes, documents and the document area.
    void OnCreateObject(SEAL_TYPE sealType);
    void OnChangeScaleValue(float fScale);
    void OnOnlyListChinese(bool bChinese);
    void OnJiHeBarStatusChange();
    void OnPropertyDlgClose();
    void OnInsertTemSeal(QList<QGraphicsItem*> lst);
    void OnMouseAtPage(QPointF ptF);
    void OnSelectionChanged();
    void OnDocModied(CMyMdiSubWindow* pMyMdiSubWindow);
    void OnViewOperateFinish(CMyMdiSubWindow* pMyMdiSubWindow);
    void OnSubWindowActivated(QMdiSubWindow* pSubWindow);

private:
    void initContextMenu();
    void initMenu(QMenuBar* menuBar);
    void initToolBar1();
    void initSignalSlot();
    // A document window with both context menus and the printer's printable area as its page.
    CMyMdiSubWindow* makeDocument(bool withMenus);
    // Zoom of the active document by the given step, kept within the bounds every zoom obeys.
    void stepZoom(float step);
    void toggleLibraryTab(bool shown, CJiHeBar::STYLE style);
    void clearPastList();
    // The font toolbar names the face the single selected seal's first text is drawn in.
    void showSelectionFont(CMyMdiSubWindow* window);
    // Closes the documents in turn, each asking about its unsaved changes; stops at the first
    // that stays open and returns false then.
    bool closeAllDocuments();
    // Whether a delete may go ahead: asks only while confirm-on-delete is set.
    bool confirmDelete(const QString& question);
    // Runs the operation on the active document, if there is one.
    void onActiveDocument(void (CMyMdiSubWindow::*operation)());
    // The single selected item of the active document when it is a seal (not a group), or null.
    CSealBase* activeSingleSeal();
    // After a change to that seal's icon: the document is modified and repainted, and the quick
    // toolbar shows the seal anew.
    void finishIconEdit(CSealBase* seal);
    // Before a print or preview dialog opens: the printer names the active document and, while
    // it prints to a file, the file that document would go to.
    void offerPrintFile(CMyMdiSubWindow* doc);
    // The logical resolution of the screen the window is on, offered beside the printer's.
    double screenDpi() const;

    QNetworkAccessManager m_netManager;
    SealExport m_export;  // the export commands and their requests on m_netManager
    std::unique_ptr<QPrinter> m_printer;  // made on first use
    PrintFileSuggestion m_printFile;      // the file a print to a file offers
    CMyMidArea m_mdiArea;
    CToolBarInMenu m_toolBarInMenu;
    CToolBar1 m_toolBar1;
    CToolBar2 m_toolBar2;
    ExpandPane1 m_expandPane;
    QCustomStatusBar* m_statusBar = nullptr;
    CJiHeBar m_jiHeBar;
    CSealPropertyDlg* m_propertyDlg = nullptr;
    bool m_propertyDlgPlaced = false;  // placed beside the library bar when first shown
    int m_newFileCount = 0;
    bool m_bSayOkAtDel = true;     // 删除 and 全部删除 ask first
    bool m_bShowOfficeOptions = true;
    QList<QGraphicsItem*> m_pastList;  // the internal clipboard; owns its copies

    QMenu m_fileMenu;
    QAction m_actNew, m_actOpen, m_actClose, m_actCloseAll, m_actOpenTemp, m_actSave, m_actSaveAs,
        m_actSaveAsTemp, m_actPrintSetup, m_actPrintPreview, m_actPrint, m_actQuit;
    QMenu m_editMenu;
    QAction m_actUndo, m_actRedo, m_actCut, m_actCopy, m_actPaste, m_actDel, m_actDelAll, m_actToTop,
        m_actToBottom, m_actSetColor, m_actIconFromFile, m_actImgFileToSeal, m_actClearIcon,
        m_actSelectAll;
    QMenu m_layoutMenu;
    QAction m_actSameXY, m_actSameLeft, m_actSameRight, m_actSameTop, m_actSameBottom, m_actSameX,
        m_actSameY, m_actPageLeft, m_actPageRight, m_actPageTop, m_actPageBottom;
    QMenu m_optionMenu;
    QAction m_actSayOkAtDel, m_actIconArray, m_actSealArray, m_actSysSealArray, m_actToolPane,
        m_actPropertyDlg, m_actOnlyChineseFont, m_actSayOkAtSend;
    QMenu m_viewMenu;
    QAction m_actQuickBar, m_actToolBar, m_actStatusBar, m_actPageView, m_actRuler, m_actZoomIn,
        m_actNormalView, m_actZoomOut;
    QMenu m_toolMenu;
    QAction m_actHand, m_actZuHe, m_actExportImg, m_actWord, m_actExcel, m_actPower;
    QMenu m_helpMenu;
    QAction m_actAbout;
    QMenu m_itemMenu;
    QMenu m_pageMenu;

    Ui_MainWindow* ui = nullptr;
};
