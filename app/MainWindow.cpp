#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QDataStream>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QNetworkReply>
#include <QPointer>
#include <QPageSetupDialog>
#include <QPixmapCache>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QScreen>

#include "app/MenuEnabling.h"
#include "app/QCustomStatusBar.h"
#include "model/SealDialogs.h"
#include "app/Ui_MainWindow.h"
#include "document/CMyMdiSubWindow.h"
#include "document/CMyScene.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "model/SealItemList.h"
#include "model/SealPictureFile.h"
#include "model/SealPlatform.h"
#include "properties/CSealPropertyDlg.h"

namespace {

// Zoom factors every zoom command stays within (1.0 is true size).
constexpr float kMinViewScale = 0.25f;
constexpr float kMaxViewScale = 10.0f;

// Bits combined in MenuEntry::flags. An entry with no flag is enabled, translated and not
// checkable.
enum EntryFlag { Checkable = 1, Checked = 2, Disabled = 4, Untranslated = 8 };

// One row of a menu table. The defaults let a row stop after the last field it needs; a null hint,
// icon or slot and an empty shortcut are skipped when the menu is filled.
struct MenuEntry
{
    QAction* action;  // null: a separator
    const char* text = nullptr;
    const char* hint = nullptr;  // shown right-aligned after a tab
    QKeySequence shortcut = {};
    const char* icon = nullptr;
    void (MainWindow::*slot)() = nullptr;
    int flags = 0;
};

const MenuEntry kSeparator{nullptr};

// A resource picture as an icon; a picture that cannot be loaded leaves the entry without one.
QIcon resourceIcon(const char* path)
{
    return loadSealIcon(QString::fromLatin1(path));
}

}  // namespace

// The order of the steps matters: the menus give the shared actions their texts, the bars then
// take those actions up, the signals are connected, and last the commands are enabled or disabled
// from the state of the bars and options.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_export(this, &m_netManager)
{
    ui = new Ui_MainWindow;
    ui->setupUi(this);
    // A right click on the menu bar or a toolbar offers nothing: the panes are switched
    // through the Options and View menus.
    setContextMenuPolicy(Qt::NoContextMenu);
    // The area, the bars and the menus are members, not heap objects. Members are destroyed before
    // the QMainWindow base deletes its children, so they have left the child list by then and are
    // not deleted twice.
    setCentralWidget(&m_mdiArea);

    initContextMenu();
    // Needs ui->menubar, so setupUi has to come first.
    initMenu(ui->menubar);

    addToolBar(Qt::TopToolBarArea, &m_toolBar1);
    initToolBar1();
    m_toolBar1.setFloatable(false);
    m_toolBar1.setMovable(true);
    // Starts the second row: m_toolBarInMenu and m_toolBar2 stand below m_toolBar1.
    addToolBarBreak(Qt::TopToolBarArea);
    m_toolBarInMenu.setFloatable(false);
    m_toolBarInMenu.setMovable(true);
    m_toolBarInMenu.setAllowedAreas(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, &m_toolBarInMenu);
    m_toolBar2.setFloatable(false);
    m_toolBar2.setMovable(true);
    addToolBar(Qt::TopToolBarArea, &m_toolBar2);
    addToolBar(Qt::LeftToolBarArea, &m_expandPane);
    addToolBar(Qt::RightToolBarArea, &m_jiHeBar);
    m_jiHeBar.setVisible(true);

    // Both starting values agree with the Checked flags of their menu entries; refreshMenuStatus
    // sets the marks from these fields again.
    m_bSayOkAtDel = true;
    m_bShowOfficeOptions = true;

    m_statusBar = new QCustomStatusBar(this);
    setStatusBar(m_statusBar);

    initSignalSlot();

    // Sends a WindowStateChange to changeEvent, which uses m_statusBar, so the status bar has to
    // exist by now.
    setWindowState(Qt::WindowMaximized);
    m_newFileCount = 0;
    // No document is open: the document commands start disabled rather than doing nothing.
    refreshMenuStatus(nullptr);
}

MainWindow::~MainWindow()
{
    // The documents, the panes and the area still send signals while they are torn down
    // (selection cleared, last window deactivated); by then this window's parts are going,
    // so nothing may answer. Documents already closed but not yet deleted count too.
    const QList<CMyMdiSubWindow*> documents = m_mdiArea.findChildren<CMyMdiSubWindow*>();
    for (CMyMdiSubWindow* doc : documents)
        disconnect(doc, nullptr, this, nullptr);
    // The area would otherwise report the change of its active page to OnSubWindowActivated while
    // the documents below are deleted.
    disconnect(&m_mdiArea, nullptr, this, nullptr);
    disconnect(&m_toolBar2, nullptr, this, nullptr);
    disconnect(&m_expandPane, nullptr, this, nullptr);
    disconnect(&m_jiHeBar, nullptr, this, nullptr);
    // The dialog is null when the user never asked for it in this session.
    if (m_propertyDlg)
        disconnect(m_propertyDlg, nullptr, this, nullptr);
    disconnect(&m_netManager, nullptr, this, nullptr);
    // A deleted page leaves the area's child list, so the area does not delete it a second time
    // later.
    qDeleteAll(documents);
    // The panes must not keep pointers to the documents just deleted.
    m_toolBarInMenu.OnSubWindowActivated(nullptr);
    m_toolBar2.OnSubWindowActivated(nullptr);
    if (m_propertyDlg)
        m_propertyDlg->OnSubWindowActivated(nullptr);
    m_jiHeBar.OnSubWindowActivated(nullptr);
    clearPastList();
    delete ui;
}

QPrinter* MainWindow::printer()
{
    // Made on first use: setting up the print system (CUPS, its destinations) is a large part
    // of start-up, and many sessions never print.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        // The exports receive this as the printer's resolution, normally 600 until a print dialog
        // changes it.
        m_printer->setResolution(600);
    }
    return m_printer.get();
}

CSealPropertyDlg* MainWindow::propertyDialog()
{
    // Made when the user first asks for it: its sixteen pages would otherwise be built before
    // the window first shows. It starts on the active document and its selection.
    if (!m_propertyDlg) {
        m_propertyDlg = new CSealPropertyDlg(this);
        m_propertyDlg->setWindowIcon(QIcon());
        m_propertyDlg->setVisible(false);
        connect(m_propertyDlg, &CSealPropertyDlg::PropertyDlgClose, this, &MainWindow::OnPropertyDlgClose);
        // The activations and selection changes so far passed the dialog by, since it did not
        // exist; it catches up here. With no document open it stays without one.
        if (CMyMdiSubWindow* doc = getActiveMdiSubWin()) {
            m_propertyDlg->OnSubWindowActivated(doc);
            m_propertyDlg->reFresh(doc->getCurSelectSingleSeal());
        }
    }
    return m_propertyDlg;
}

// Gives null when no sub-window is current, so the commands test the result before they use it.
CMyMdiSubWindow* MainWindow::getActiveMdiSubWin()
{
    // The current sub-window rather than the active one: they are the same while the program
    // is in front, and the current one stays put while a dialog or another program is.
    return qobject_cast<CMyMdiSubWindow*>(m_mdiArea.currentSubWindow());
}

void MainWindow::initMdiSubWin(CMyMdiSubWindow* window)
{
    if (!window)
        return;
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &CMyMdiSubWindow::MouseAtPageMove, this, &MainWindow::OnMouseAtPage);
    connect(window, &CMyMdiSubWindow::docModied, this, &MainWindow::OnDocModied);
    connect(window, &CMyMdiSubWindow::selectionChanged, this, &MainWindow::OnSelectionChanged);
    connect(window, &CMyMdiSubWindow::ViewOperateFinish, this, &MainWindow::OnViewOperateFinish);
    // Qt's own style hands its window buttons a new picture each time they are drawn (three as
    // the window is made, three more each time its buttons in the menu bar are painted), and the
    // shared pixmap cache files each under a new name: kept, they make every document ever
    // opened cost memory until the cache is full. What the cache holds is made again as it is
    // next drawn, so it is emptied as a document goes.
    connect(window, &CMyMdiSubWindow::closing, this, [] { QPixmapCache::clear(); });
    m_mdiArea.addSubWindow(window);
    window->showMaximized();
    // The area reports no activation while the main window is not on screen (during start-up,
    // in tests); the panes and menus must follow the new document in any case.
    if (m_mdiArea.activeSubWindow() != window && m_mdiArea.currentSubWindow() == window)
        OnSubWindowActivated(window);
}

// Both menus share the actions of the menu bar, so refreshMenuStatus switches their entries along
// with it. makeDocument passes the menus by address to the documents, so they have to outlive
// them.
void MainWindow::initContextMenu()
{
    // Built before the menu bar, from the same actions; the actions get their texts there.
    m_itemMenu.addAction(&m_actCut);
    m_itemMenu.addAction(&m_actCopy);
    m_itemMenu.addAction(&m_actPaste);
    m_itemMenu.addSeparator();
    m_itemMenu.addAction(&m_actDel);
    m_itemMenu.addSeparator();
    m_itemMenu.addAction(&m_actZuHe);
    m_itemMenu.addSeparator();
    m_itemMenu.addAction(&m_actSameXY);
    m_itemMenu.addAction(&m_actToTop);
    m_itemMenu.addAction(&m_actToBottom);
    m_itemMenu.addSeparator();
    m_itemMenu.addAction(&m_actSetColor);
    m_itemMenu.addSeparator();
    m_itemMenu.addAction(&m_actExportImg);
    m_itemMenu.addSeparator();
    m_itemMenu.addAction(&m_actWord);
    m_itemMenu.addAction(&m_actExcel);
    m_itemMenu.addAction(&m_actPower);
    m_itemMenu.addSeparator();
    m_itemMenu.addAction(&m_actSaveAsTemp);

    m_pageMenu.addAction(&m_actCut);
    m_pageMenu.addAction(&m_actCopy);
    m_pageMenu.addAction(&m_actPaste);
    m_pageMenu.addSeparator();
    m_pageMenu.addAction(&m_actDelAll);
    m_pageMenu.addSeparator();
    m_pageMenu.addAction(&m_actSave);
    m_pageMenu.addAction(&m_actSaveAsTemp);
    m_pageMenu.addSeparator();
    m_pageMenu.addAction(&m_actPrint);
    m_pageMenu.addSeparator();
    m_pageMenu.addAction(&m_actAbout);
}

void MainWindow::initMenu(QMenuBar* menuBar)
{
    // Turns one table into one menu: titles it, sets up the actions row by row and appends the
    // menu to the bar. The order of the calls below is therefore the order of the menus from left
    // to right, and the rows' order is that of the entries.
    const auto fill = [this, menuBar](QMenu& menu, const char* title, std::initializer_list<MenuEntry> entries) {
        menu.setTitle(tr(title));
        for (const MenuEntry& e : entries) {
            if (!e.action) {
                menu.addSeparator();
                continue;
            }
            // An untranslated text is taken as UTF-8 as it stands; the others go through tr(),
            // which looks them up by this same source text. Changing a text here loses its
            // translation until that is changed too.
            QString text = (e.flags & Untranslated) ? QString::fromUtf8(e.text) : tr(e.text);
            // A menu draws what follows the tab in its shortcut column, in place of the action's
            // real shortcut. The hint is not derived from the shortcut, so the two have to be
            // changed together.
            if (e.hint)
                text += QLatin1Char('\t') + QString::fromLatin1(e.hint);
            e.action->setText(text);
            if (!e.shortcut.isEmpty())
                e.action->setShortcut(e.shortcut);
            if (e.icon)
                e.action->setIcon(resourceIcon(e.icon));
            // Checkable comes before the mark, which only counts on a checkable action.
            e.action->setCheckable(e.flags & Checkable);
            // setChecked can send toggled() but not triggered(), so setting a mark from code runs
            // none of the slots connected below.
            e.action->setChecked(e.flags & Checked);
            // Disabled is only the starting state; refreshMenuStatus decides afterwards.
            e.action->setEnabled(!(e.flags & Disabled));
            if (e.slot)
                connect(e.action, &QAction::triggered, this, e.slot);
            menu.addAction(e.action);
        }
        menuBar->addMenu(&menu);
    };

    fill(m_fileMenu, "文件(&F)",
         {
             {&m_actNew, "新建(&N)", "Ctrl+N", QKeySequence(Qt::CTRL | Qt::Key_N), ":/menu/rc/menuimg/new.png",
              &MainWindow::OnNewFile},
             {&m_actOpen, "打开(&O)", "Ctrl+O", QKeySequence(Qt::CTRL | Qt::Key_O),
              ":/menu/rc/menuimg/open.png", &MainWindow::OnOpenFile},
             kSeparator,
             {&m_actClose, "关闭(&L)", nullptr, {}, nullptr, &MainWindow::OnCloseFile},
             {&m_actCloseAll, "全部关闭", "Ctrl+F4", QKeySequence(Qt::CTRL | Qt::Key_F4), nullptr,
              &MainWindow::OnCloseAllFile},
             kSeparator,
             {&m_actOpenTemp, "打开模版...", nullptr, {}, nullptr, &MainWindow::OnOpenTemp},
             kSeparator,
             {&m_actSave, "保存(&S)", "Ctrl+S", QKeySequence(Qt::CTRL | Qt::Key_S), ":/menu/rc/menuimg/save.png",
              &MainWindow::OnSaveFile},
             {&m_actSaveAs, "保存为(&A)...", nullptr, {}, nullptr, &MainWindow::OnSaveAsFile, Disabled},
             kSeparator,
             {&m_actSaveAsTemp, "保存为模版(&T)...", "Ctrl+T", QKeySequence(Qt::CTRL | Qt::Key_T), nullptr,
              &MainWindow::OnSaveAsTemp},
             kSeparator,
             {&m_actPrintSetup, "打印设置(&U)...", nullptr, {}, nullptr, &MainWindow::OnPrintSetup},
             {&m_actPrintPreview, "打印预览(&V)", nullptr, {}, ":/menu/rc/menuimg/yulan.png",
              &MainWindow::OnPrintReview},
             {&m_actPrint, "打印(&P)...", "Ctrl+P", QKeySequence(Qt::CTRL | Qt::Key_P),
              ":/menu/rc/menuimg/print.png", &MainWindow::OnPrint},
             kSeparator,
             {&m_actQuit, "退出(&Q)...", "Alt+F4", QKeySequence(Qt::ALT | Qt::Key_F4), nullptr, nullptr},
         });
    // Connected apart from the table, whose slot field takes void methods of MainWindow, while
    // QWidget::close returns a bool. Going through close() also brings closeEvent in, so the
    // documents get to ask about unsaved changes.
    connect(&m_actQuit, &QAction::triggered, this, &QWidget::close);

    // 剪切 has no shortcut: Ctrl+X belongs to the Excel export and Ctrl+W to the Word one.
    fill(m_editMenu, "编辑(&E)",
         {
             {&m_actUndo, "撤销", nullptr, {}, ":/menu/rc/menuimg/undo.png", &MainWindow::OnUnDo},
             {&m_actRedo, "重做", nullptr, {}, ":/menu/rc/menuimg/redo.png", &MainWindow::OnReDo},
             kSeparator,
             {&m_actCut, "剪切(&C)", nullptr, {}, ":/menu/rc/menuimg/cut.png", &MainWindow::OnCut},
             {&m_actCopy, "复制(&C)", "Ctrl+C", QKeySequence(Qt::CTRL | Qt::Key_C), ":/menu/rc/menuimg/copy.png",
              &MainWindow::OnCopy},
             {&m_actPaste, "粘贴(&V)", "Ctrl+V", QKeySequence(Qt::CTRL | Qt::Key_V),
              ":/menu/rc/menuimg/paste.png", &MainWindow::OnPaste},
             kSeparator,
             {&m_actDel, "删除", "Del", QKeySequence(Qt::Key_Delete), ":/menu/rc/menuimg/delete.png",
              &MainWindow::OnDel, Disabled},
             {&m_actDelAll, "全部删除(&R)", "Ctrl+Del", QKeySequence(Qt::CTRL | Qt::Key_Delete), nullptr,
              &MainWindow::OnDelAll},
             kSeparator,
             {&m_actToTop, "置于顶层(&T)", "Ctrl+Alt+Up", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Up),
              ":/toolpane/rc/toolpane/toQianAct.png", &MainWindow::OnItemToTop},
             {&m_actToBottom, "置于底层(&B)", "Ctrl+Alt+Down", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Down),
              ":/toolpane/rc/toolpane/toBackAct.png", &MainWindow::OnItemToBottom},
             kSeparator,
             {&m_actSetColor, "设置印章颜色", nullptr, {}, nullptr, &MainWindow::OnSetColor},
             kSeparator,
             {&m_actIconFromFile, "从文件装入印章图符", "Ctrl+D", QKeySequence(Qt::CTRL | Qt::Key_D),
              ":/toolpane/rc/toolpane/importAct.png", &MainWindow::OnIconFromFile},
             {&m_actImgFileToSeal, "图像粘贴为图符印章", nullptr, {}, nullptr, &MainWindow::OnImgFileToSeal},
             {&m_actClearIcon, "清除印章图符", "Alt+Del", QKeySequence(Qt::ALT | Qt::Key_Delete), nullptr,
              &MainWindow::OnClearIcon},
             kSeparator,
             {&m_actSelectAll, "全选(&A)", nullptr, QKeySequence(Qt::CTRL | Qt::Key_A), nullptr,
              &MainWindow::OnSelectAll},
         });
    // Undo and redo answer the platform's own keys (all of them: Ctrl+Z, and Ctrl+Shift+Z or
    // Ctrl+Y); without a hint in their texts the menu shows the first of each.
    m_actUndo.setShortcuts(QKeySequence::Undo);
    m_actRedo.setShortcuts(QKeySequence::Redo);

    fill(m_layoutMenu, "排版(&P)",
         {
             {&m_actSameXY, "对准中心(&N)", nullptr, {}, ":/menu/rc/menuimg/center.png", &MainWindow::OnSameXY},
             kSeparator,
             {&m_actSameLeft, "对齐左边(&L)", "Shift+Left", QKeySequence(Qt::SHIFT | Qt::Key_Left),
              ":/menu/rc/menuimg/left.png", &MainWindow::OnSameLeft},
             {&m_actSameRight, "对齐右边(&R)", "Shift+Right", QKeySequence(Qt::SHIFT | Qt::Key_Right),
              ":/menu/rc/menuimg/right.png", &MainWindow::OnSameRight},
             {&m_actSameTop, "对齐顶部(&T)", "Shift+Up", QKeySequence(Qt::SHIFT | Qt::Key_Up),
              ":/menu/rc/menuimg/top.png", &MainWindow::OnSameTop},
             {&m_actSameBottom, "对齐底部(&B)", "Shift+Down", QKeySequence(Qt::SHIFT | Qt::Key_Down),
              ":/menu/rc/menuimg/bottom.png", &MainWindow::OnSameBottom},
             kSeparator,
             {&m_actSameX, "横向中心对齐", nullptr, {}, nullptr, &MainWindow::OnSameX},
             {&m_actSameY, "纵向中心对齐", nullptr, {}, nullptr, &MainWindow::OnSameY},
             kSeparator,
             {&m_actPageLeft, "向左对齐到页边界", "Alt+Left", QKeySequence(Qt::ALT | Qt::Key_Left), nullptr,
              &MainWindow::OnSamePageLeft},
             {&m_actPageRight, "向右对齐到页边界", "Alt+Right", QKeySequence(Qt::ALT | Qt::Key_Right), nullptr,
              &MainWindow::OnSamePageRight},
             {&m_actPageTop, "向上对齐到页边界", "Alt+Up", QKeySequence(Qt::ALT | Qt::Key_Up), nullptr,
              &MainWindow::OnSamePageTop},
             {&m_actPageBottom, "向下对齐到页边界", "Alt+Down", QKeySequence(Qt::ALT | Qt::Key_Down), nullptr,
              &MainWindow::OnSamePageBottom},
         });

    // A checkable action flips its own mark before it sends triggered(). OnOnlyShowChineseFont
    // reads that new mark as the user's wish, while others, such as OnTogleToolPaneShow, change
    // their pane and then set the mark from its real state.
    fill(m_optionMenu, "选项(&O)",
         {
             {&m_actSayOkAtDel, "删除时需确认", nullptr, {}, nullptr, &MainWindow::OnSayOkAtDel,
              Checkable | Checked},
             kSeparator,
             {&m_actIconArray, "徽标集", nullptr, {}, nullptr, &MainWindow::OnTogleIconArrayShow, Checkable},
             {&m_actSealArray, "扩展印章集", nullptr, {}, nullptr, &MainWindow::OnTogleSealArrayShow, Checkable},
             {&m_actSysSealArray, "系统印章集", nullptr, {}, nullptr, &MainWindow::OnTogleSysSealArrayShow,
              Checkable | Checked},
             kSeparator,
             {&m_actToolPane, "绘图工具", nullptr, {}, nullptr, &MainWindow::OnTogleToolPaneShow,
              Checkable | Checked},
             {&m_actPropertyDlg, "属性工具", nullptr, {}, ":/menu/rc/menuimg/xijie.png",
              &MainWindow::OnToglePropertyDlgShow, Checkable},
             kSeparator,
             {&m_actOnlyChineseFont, "字体选择器中仅显示中文字体", nullptr, {}, nullptr,
              &MainWindow::OnOnlyShowChineseFont, Checkable},
             {&m_actSayOkAtSend, "发送到Ms Office时显示选项", nullptr, {}, nullptr, &MainWindow::OnTogleSayOkAtSend,
              Checkable | Checked},
         });

    fill(m_viewMenu, "查看(&V)",
         {
             {&m_actQuickBar, "修改工具条", nullptr, QKeySequence(Qt::Key_F12), nullptr, &MainWindow::OnTogleNemuBar,
              Checkable | Checked},
             {&m_actToolBar, "标准工具栏(&T)", "F6", QKeySequence(Qt::Key_F6), nullptr, &MainWindow::OnTogleToolBar,
              Checkable | Checked},
             {&m_actStatusBar, "状态栏(&S)", "F7", QKeySequence(Qt::Key_F7), nullptr, &MainWindow::OnTogleStatusShow,
              Checkable | Checked},
             kSeparator,
             {&m_actPageView, "页面视图(&W)", nullptr, {}, nullptr, &MainWindow::OnToglePageView,
              Checkable | Disabled},
             {&m_actRuler, "页面标尺(&R)", nullptr, {}, nullptr, &MainWindow::OnTogleRulerVisible,
              Checkable | Disabled},
             kSeparator,
             {&m_actZoomIn, "放大显示(&I)", "PgUp", QKeySequence(Qt::Key_PageUp),
              ":/toolpane/rc/toolpane/fangDaAct.png", &MainWindow::OnZoomIn},
             {&m_actNormalView, "正常显示(&N)", "End", QKeySequence(Qt::Key_End), nullptr, &MainWindow::OnNormalView},
             {&m_actZoomOut, "缩小显示(&U)", "PgDn", QKeySequence(Qt::Key_PageDown),
              ":/toolpane/rc/toolpane/suoXiaoAct.png", &MainWindow::OnZoomOut},
         });

    fill(m_toolMenu, "工具(&T)",
         {
             {&m_actHand, "平移视图(&H)", "Ctrl+H", QKeySequence(Qt::CTRL | Qt::Key_H), ":/menu/rc/menuimg/move.png",
              &MainWindow::OnHandTool, Untranslated},
             kSeparator,
             {&m_actZuHe, "组合印章(&U)", nullptr, {}, nullptr, &MainWindow::OnZuHeSeal, Checkable | Untranslated},
             {&m_actExportImg, "导出印章图像...", "Ins", QKeySequence(Qt::Key_Insert), nullptr,
              &MainWindow::OnExportImage, Untranslated},
             kSeparator,
             {&m_actWord, "导出到 Microsoft Word(&W)...", "Ctrl+W", QKeySequence(Qt::CTRL | Qt::Key_W),
              ":/menu/rc/menuimg/word.png", &MainWindow::OnSendToWord, Untranslated},
             {&m_actExcel, "导出到 Microsoft Excel(&X)...", "Ctrl+X", QKeySequence(Qt::CTRL | Qt::Key_X),
              ":/menu/rc/menuimg/excel.png", &MainWindow::OnSendToExcel, Untranslated},
             {&m_actPower, "导出到 Microsoft PowerPoint(&R)...", nullptr, {}, nullptr, &MainWindow::OnSendToPower,
              Untranslated},
         });

    // 关于 has no shortcut: Ctrl+A would shadow the usual select-all key and F1 promises a
    // help that the program does not have.
    fill(m_helpMenu, "帮助(&H)", {{&m_actAbout, "关于(&A)", nullptr, {}, nullptr, &MainWindow::OnAbout}});
}

// Puts actions from the menus on the first toolbar. Button, menu entry and shortcut are one
// QAction, so enabling or checking it once changes them together.
void MainWindow::initToolBar1()
{
    // A row with a null action becomes a separator; the rows' order is the order on the bar.
    const struct
    {
        QAction* action;
        const char* icon;
        const char* tip;
    } tools[] = {
        {&m_actNew, ":/menu/rc/menuimg/new.png", "新建文件"},
        {&m_actOpen, ":/menu/rc/menuimg/open.png", "打开文件"},
        {&m_actSave, ":/menu/rc/menuimg/save.png", "保存文件"},
        {&m_actPrintPreview, ":/menu/rc/menuimg/yulan.png", "打印预览"},
        {&m_actPrint, ":/menu/rc/menuimg/print.png", "打印"},
        {nullptr, nullptr, nullptr},
        {&m_actUndo, ":/menu/rc/menuimg/undo.png", "撤销"},
        {&m_actRedo, ":/menu/rc/menuimg/redo.png", "重做"},
        {&m_actCut, ":/menu/rc/menuimg/cut.png", "剪切"},
        {&m_actCopy, ":/menu/rc/menuimg/copy.png", "复制"},
        {&m_actPaste, ":/menu/rc/menuimg/paste.png", "粘贴"},
        {&m_actDel, ":/menu/rc/menuimg/delete.png", "删除"},
        {&m_actSameXY, ":/menu/rc/menuimg/center.png", "中心对齐"},
        {&m_actSameLeft, ":/menu/rc/menuimg/left.png", "左对齐"},
        {&m_actSameRight, ":/menu/rc/menuimg/right.png", "右对齐"},
        {&m_actSameTop, ":/menu/rc/menuimg/top.png", "顶对齐"},
        {&m_actSameBottom, ":/menu/rc/menuimg/bottom.png", "底对齐"},
        {&m_actIconFromFile, ":/toolpane/rc/toolpane/importAct.png", "从文件导入印章图符"},
        {&m_actPropertyDlg, ":/menu/rc/menuimg/xijie.png", "切换属性窗口"},
        {&m_actWord, ":/menu/rc/menuimg/word.png", "导出为word文件"},
        {&m_actExcel, ":/menu/rc/menuimg/excel.png", "导出为excel文件"},
        {&m_actToTop, ":/toolpane/rc/toolpane/toQianAct.png", "置于顶层"},
        {&m_actToBottom, ":/toolpane/rc/toolpane/toBackAct.png", "置于底层"},
        {&m_actZoomIn, ":/toolpane/rc/toolpane/fangDaAct.png", "连续放大"},
        {&m_actZoomOut, ":/toolpane/rc/toolpane/suoXiaoAct.png", "连续缩小"},
        {&m_actHand, ":/menu/rc/menuimg/move.png", "平移视图"},
    };
    for (const auto& t : tools) {
        if (!t.action) {
            m_toolBar1.addSeparator();
            continue;
        }
        // Set on the shared action, so the same picture appears in the menus, also where the
        // menu's row names none.
        t.action->setIcon(resourceIcon(t.icon));
        t.action->setToolTip(tr(t.tip));
        m_toolBar1.addAction(t.action);
    }
}

// Connects the panes, the area and the network to this window. The destructor disconnects these
// same senders before they are torn down, so a sender added here needs its disconnect there.
void MainWindow::initSignalSlot()
{
    connect(&m_jiHeBar, &CJiHeBar::statusChange, this, &MainWindow::OnJiHeBarStatusChange);
    connect(&m_mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::OnSubWindowActivated);
    connect(&m_toolBar2, &CToolBar2::changeScaleValue, this, &MainWindow::OnChangeScaleValue);
    connect(&m_toolBar2, &CToolBar2::changeFont, this, &MainWindow::OnChangeFont);
    connect(&m_toolBar2, &CToolBar2::onChangeListFont, this, &MainWindow::OnOnlyListChinese);
    connect(&m_toolBar2, &CToolBar2::changeColor, this, &MainWindow::OnSetColor);
    connect(&m_expandPane, &ExpandPane1::loadImgForSeal, this, &MainWindow::OnImgFileToSeal);
    // The manager sends this for the replies to its requests whoever made them. m_export works
    // with the same manager, given to it in the constructor, and gets the replies back through
    // OnNetReply.
    connect(&m_netManager, &QNetworkAccessManager::finished, this, &MainWindow::OnNetReply);
    connect(&m_expandPane, &ExpandPane1::CreateObject, this, &MainWindow::OnCreateObject);
    connect(&m_jiHeBar, &CJiHeBar::insertTempSeal, this, &MainWindow::OnInsertTemSeal);
}

// Makes a document that is not yet in the area. The caller owns it until initMdiSubWin takes it,
// and has to delete it when opening fails.
CMyMdiSubWindow* MainWindow::makeDocument(bool withMenus)
{
    auto* doc = new CMyMdiSubWindow();
    if (withMenus)
        doc->setContextMenu(&m_itemMenu, &m_pageMenu);
    // The page size is kept in hundredths of a millimetre: a printable area of 200 by 287 mm gives
    // 20000 by 28700.
    const QRectF page = printer()->pageRect(QPrinter::Millimeter);
    doc->setPageSize(QSizeF(page.width() * 100, page.height() * 100));
    return doc;
}

void MainWindow::stepZoom(float step)
{
    // Adds the step and keeps the result within the limits: at 9.9 a step of 0.25 would give 10.15
    // and ends at 10, and at 0.25 a step down would give 0 and stays at 0.25.
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin())
        doc->setViewScale(qBound(kMinViewScale, doc->getViewScale() + step, kMaxViewScale));
}

// The paste list owns its items: OnCopy makes them by reading a stream, and they are freed here.
// The list is emptied as well, because refreshMenuStatus and OnPaste use it afterwards and must
// not meet deleted items.
void MainWindow::clearPastList()
{
    qDeleteAll(m_pastList);
    m_pastList.clear();
}

// Brings the commands in line with the given document, or with none when window is null. MenuFacts
// gathers the state once, MenuEnabling turns it into one flag per group of commands, and this
// method applies the flags. A new rule about when a command is available belongs there; a new
// action needs its line here.
void MainWindow::refreshMenuStatus(CMyMdiSubWindow* window)
{
    const MenuFacts facts = MenuFacts::of(window, !m_pastList.isEmpty());
    const MenuEnabling m = MenuEnabling::from(facts);

    for (QAction* a : {&m_actClose, &m_actCloseAll, &m_actSaveAs, &m_actPrintPreview, &m_actPrint})
        a->setEnabled(m.documentOnly);
    m_actSave.setEnabled(m.save);
    m_actSaveAsTemp.setEnabled(m.saveAsTemp);
    // Edits on an open property page are undoable before the page hands its records over.
    m_actUndo.setEnabled(m.undo || (m_propertyDlg && m_propertyDlg->hasOpenEdits(window)));
    m_actRedo.setEnabled(m.redo);
    for (QAction* a : {&m_actCut, &m_actCopy, &m_actDel})
        a->setEnabled(m.cutCopyDelete);
    m_actPaste.setEnabled(m.paste);
    m_actDelAll.setEnabled(m.deleteAllSelectAll);
    m_actSelectAll.setEnabled(m.deleteAllSelectAll);
    m_actToTop.setEnabled(m.toTop);
    m_actToBottom.setEnabled(m.toBottom);
    m_actSetColor.setEnabled(m.setColor);
    m_actIconFromFile.setEnabled(m.iconFromFile);
    m_actClearIcon.setEnabled(m.clearIcon);
    for (QAction* a : {&m_actSameXY, &m_actSameLeft, &m_actSameRight, &m_actSameTop, &m_actSameBottom, &m_actSameX,
                       &m_actSameY})
        a->setEnabled(m.alignSelection);
    for (QAction* a : {&m_actPageLeft, &m_actPageRight, &m_actPageTop, &m_actPageBottom})
        a->setEnabled(m.alignPage);
    for (QAction* a : {&m_actPageView, &m_actRuler, &m_actZoomIn, &m_actNormalView, &m_actZoomOut, &m_actHand})
        a->setEnabled(m.viewEntries);
    m_actZuHe.setEnabled(m.group);
    m_actZuHe.setChecked(m.groupChecked);
    m_actExportImg.setEnabled(m.exportImage);
    for (QAction* a : {&m_actWord, &m_actExcel, &m_actPower})
        a->setEnabled(m.exportOffice);

    m_actSayOkAtDel.setChecked(m_bSayOkAtDel);
    // A dialog that was never made counts as hidden. Asking through propertyDialog() instead would
    // build it just to set a mark.
    m_actPropertyDlg.setChecked(m_propertyDlg && m_propertyDlg->isVisible());
    m_actOnlyChineseFont.setChecked(m_toolBar2.isFontOnlyChinese());
    m_actSayOkAtSend.setChecked(m_bShowOfficeOptions);
    m_actIconArray.setChecked(m_jiHeBar.isShowIconBarStyle());
    m_actSealArray.setChecked(m_jiHeBar.isShowLibBarStyle());
    // Without a document there is no page view or ruler state to show, so both marks stay as they
    // were.
    if (window) {
        m_actPageView.setChecked(facts.pageView);
        m_actRuler.setChecked(facts.rulerShown);
    }

    // The colour button shows the colour of a single selection, so a new element matches it.
    if (window && facts.selected == 1) {
        // Starts out invalid and stays so for an item of another kind; the colour button then
        // keeps its colour.
        QColor c;
        if (QGraphicsItem* single = window->getCurSelectSingleSeal()) {
            // type() tells a group from a seal before the static_cast, which checks nothing
            // itself.
            if (single->type() == kGroupItemType)
                c = static_cast<CZhuHeSeal*>(single)->getColor();
            else if (single->type() == kSealItemType)
                c = static_cast<CSealBase*>(single)->color;
        }
        if (c.isValid())
            m_toolBar2.setColor(c);
    }
    showSelectionFont(window);
}

// Shows the font family of the single selected seal in the second toolbar. The tests run from left
// to right: there is an item, it is a seal and not a group, and GetDiYiWenZi delivers a text. If
// one fails, the font list keeps what it shows.
void MainWindow::showSelectionFont(CMyMdiSubWindow* window)
{
    QGraphicsItem* single = window ? window->getCurSelectSingleSeal() : nullptr;
    CWenZi text = CWenZi::standard();
    if (single && single->type() == kSealItemType && static_cast<CSealBase*>(single)->GetDiYiWenZi(text))
        m_toolBar2.showFamily(text.font);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    QMainWindow::keyPressEvent(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    // An exact comparison: a maximised window that is then minimised carries both state bits and
    // counts as not maximised.
    if (event->type() == QEvent::WindowStateChange)
        m_statusBar->showMax(windowState() == Qt::WindowMaximized);
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Each document asks about its unsaved changes as when it is closed alone; one that stays
    // open (the question cancelled, its save cancelled or failed) keeps the program running.
    if (!closeAllDocuments()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// ---- File ----

void MainWindow::OnNewFile()
{
    CMyMdiSubWindow* doc = makeDocument(true);
    // Goes up with each new page and is not lowered when one closes, so 文件1.kvz is not given out
    // again in this session.
    ++m_newFileCount;
    // The translation context named here is not this class, so the word has to be translated under
    // that context; tr() would not find it.
    doc->setWindowTitle(QCoreApplication::translate("Vorlane12", "文件") + QString::number(m_newFileCount) +
                        QStringLiteral(".kvz"));
    initMdiSubWin(doc);
}

void MainWindow::OnOpenFile()
{
    CMyMdiSubWindow* doc = makeDocument(true);
    // A cancelled or failed open leaves no empty window behind.
    if (!doc->openFile()) {
        delete doc;
        return;
    }
    initMdiSubWin(doc);
}

void MainWindow::OnOpenTemp()
{
    // The template's items land in a document like any other, so it gets the context menus too.
    CMyMdiSubWindow* doc = makeDocument(true);
    if (!doc->openTemFile()) {
        delete doc;
        return;
    }
    initMdiSubWin(doc);
}

void MainWindow::OnCloseFile()
{
    if (QMdiSubWindow* w = m_mdiArea.currentSubWindow())
        w->close();
}

void MainWindow::OnCloseAllFile()
{
    closeAllDocuments();
}

bool MainWindow::closeAllDocuments()
{
    // One by one rather than the area's closeAllSubWindows, which goes on asking about the
    // next page after the user cancelled the question about one.
    QList<QPointer<QMdiSubWindow>> windows;
    for (QMdiSubWindow* sub : m_mdiArea.subWindowList())
        windows << sub;
    for (const QPointer<QMdiSubWindow>& sub : std::as_const(windows)) {
        // A hidden one was closed already and waits for its deletion.
        if (!sub || sub->isHidden())
            continue;
        // The page a question asks about is the one in front (maximised, when the pages were:
        // the area shows it so), so the answer goes to the page the user sees.
        m_mdiArea.setActiveSubWindow(sub);
        if (!sub->close())
            return false;
    }
    return true;
}

void MainWindow::OnSaveFile()
{
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin())
        doc->save();
}

void MainWindow::OnSaveAsFile()
{
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin())
        doc->saveAs();
}

void MainWindow::OnSaveAsTemp()
{
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin())
        doc->saveAsTemp();
}

void MainWindow::OnPrintSetup()
{
    CMyMdiSubWindow* doc = getActiveMdiSubWin();
    QPageSetupDialog dialog(printer());
    if (SealDialogs::instance().execDialog(&dialog) != QDialog::Accepted)
        return;
    m_statusBar->setPrinterName(printer()->printerName(), doc != nullptr);
    if (doc) {
        // The page is the printable area, so the margins chosen shrink it.
        const QRectF page = printer()->pageRect(QPrinter::Millimeter);
        // The same unit as in makeDocument, hundredths of a millimetre: a printable area narrowed
        // to 190 by 277 mm gives 19000 by 27700.
        doc->setPageSize(QSizeF(page.width() * 100, page.height() * 100));
    }
}

void MainWindow::offerPrintFile(CMyMdiSubWindow* doc)
{
    if (doc)
        m_printFile.offer(printer(), doc->printName(), doc->documentPath());
}

void MainWindow::OnPrintReview()
{
    // The preview's own print button opens a print dialog on the same printer.
    offerPrintFile(getActiveMdiSubWin());
    QPrintPreviewDialog dialog(printer(), this);
    dialog.setWindowTitle(tr("打印预览"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &MainWindow::printPreview);
    dialog.setWindowState(Qt::WindowFullScreen);
    // Accepted once its print has gone ahead.
    if (SealDialogs::instance().execDialog(&dialog) == QDialog::Accepted)
        m_printFile.printed(printer());
}

// The parameter hides the method printer(): the document is drawn on the printer object the
// preview hands over. With no document the preview stays empty.
void MainWindow::printPreview(QPrinter* printer)
{
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin())
        doc->print(printer);
}

void MainWindow::OnPrint()
{
    CMyMdiSubWindow* doc = getActiveMdiSubWin();
    offerPrintFile(doc);
    QPrintDialog dialog(printer(), this);
    if (SealDialogs::instance().execDialog(&dialog) == QDialog::Accepted && doc) {
        doc->print(printer());
        m_printFile.printed(printer());
    }
}

// ---- Edit ----

void MainWindow::OnUnDo()
{
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin()) {
        // An open property page hands over its records first, so they are undone in turn.
        if (m_propertyDlg)
            m_propertyDlg->leaveOpenPage();
        doc->OnUnDo();
        // Loads the panes anew, as if the page had just come to the front, so that none goes on
        // showing values from before the step.
        OnSubWindowActivated(doc);
    }
}

void MainWindow::OnReDo()
{
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin()) {
        // An open property page hands over its records first, so they are undone in turn.
        if (m_propertyDlg)
            m_propertyDlg->leaveOpenPage();
        doc->OnReDo();
        // The panes are loaded again for the same reason as after an undo.
        OnSubWindowActivated(doc);
    }
}

void MainWindow::OnCut()
{
    // Copying comes first, because it reads the selection that the deletion removes.
    OnCopy();
    // No question, whatever the confirm-on-delete option says: the items are in the paste list.
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin())
        doc->delSelectedSeal();
}

void MainWindow::OnCopy()
{
    // The old items go before anything else, so copying an empty selection leaves an empty paste
    // list.
    clearPastList();
    CMyMdiSubWindow* doc = getActiveMdiSubWin();
    if (!doc)
        return;
    // A deep copy through the item list stream, in layer order: groups travel with their
    // members, so cutting a group never loses it.
    QByteArray bytes;
    {
        // The inner block ends the writing stream before the bytes are read back.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(kSealStreamVersion);
        out << doc->getSelectedItems();
    }
    QDataStream in(bytes);
    // The same version as the writer's, or the reader would take the bytes apart differently.
    in.setVersion(kSealStreamVersion);
    in >> m_pastList;
    // Paste is enabled from now on, not only at the next change of the document.
    refreshMenuStatus(doc);
}

void MainWindow::OnPaste()
{
    // The list is not cleared here, so the same items can be pasted again, also into another
    // document.
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin())
        doc->pasteSeals(m_pastList);
}

// True means go ahead. With the option off the question is skipped and the answer is yes at once.
bool MainWindow::confirmDelete(const QString& question)
{
    return !m_bSayOkAtDel ||
           SealDialogs::instance().askYesNo(nullptr, QMessageBox::Question, tr("询问..."), question);
}

void MainWindow::OnDel()
{
    CMyMdiSubWindow* doc = getActiveMdiSubWin();
    if (doc && confirmDelete(tr("您确定要删除选定的印章吗？")))
        doc->delSelectedSeal();
}

void MainWindow::OnDelAll()
{
    CMyMdiSubWindow* doc = getActiveMdiSubWin();
    if (doc && confirmDelete(tr("您确定要删除全部印章吗？")))
        doc->delAllSeal();
}

// Runs an operation without arguments on the active document and does nothing when there is none.
// The layer and alignment slots below differ only in the operation they pass, so a new one needs
// no null test of its own.
void MainWindow::onActiveDocument(void (CMyMdiSubWindow::*operation)())
{
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin())
        (doc->*operation)();
}

void MainWindow::OnItemToTop()
{
    onActiveDocument(&CMyMdiSubWindow::selectedItemToTop);
}

void MainWindow::OnItemToBottom()
{
    onActiveDocument(&CMyMdiSubWindow::selectedToBottom);
}

void MainWindow::OnSetColor()
{
    CMyMdiSubWindow* doc = getActiveMdiSubWin();
    if (!doc)
        return;
    // The dialog starts at the document's current colour; an invalid answer leaves both that and
    // the selection as they are.
    const QColor c = SealDialogs::instance().getColor(doc->curColor, this, tr("选择颜色"));
    if (c.isValid())
        doc->setSelectedItemColor(c);
}

// Null covers three cases at once: no document, no single selected item, or a single item that is
// not a plain seal, such as a group. The icon commands therefore need one test.
CSealBase* MainWindow::activeSingleSeal()
{
    CMyMdiSubWindow* doc = getActiveMdiSubWin();
    QGraphicsItem* single = doc ? doc->getCurSelectSingleSeal() : nullptr;
    return single && single->type() == kSealItemType ? static_cast<CSealBase*>(single) : nullptr;
}

// Ends an edit of a seal's icon: marks the document modified, repaints it and reloads the quick
// toolbar. There is no null test for the document, so it may be called only after activeSingleSeal
// has just returned this seal.
void MainWindow::finishIconEdit(CSealBase* seal)
{
    CMyMdiSubWindow* doc = getActiveMdiSubWin();
    doc->setDocModidy(true);
    doc->updateView();
    m_toolBarInMenu.OnCurSelectedSeal(seal);  // its "图符" box shows the change
}

void MainWindow::OnIconFromFile()
{
    CSealBase* seal = activeSingleSeal();
    if (!seal)
        return;
    const QString path = askSealPictureFile(this, tr("打开图像..."));
    // The dialog runs its own event loop: take the selection again afterwards.
    if (path.isEmpty() || activeSingleSeal() != seal)
        return;
    CIcon icon{QString()};
    // A picture that cannot be read leaves the seal's icon as it was; the loader tells why.
    if (!icon.LoadIconBmp(path))
        return;
    // Reached only with a picture that was read, so the icon replaced here has a valid successor.
    seal->SetSealIcon(icon);
    finishIconEdit(seal);
}

void MainWindow::OnImgFileToSeal()
{
    CMyMdiSubWindow* doc = getActiveMdiSubWin();
    if (!doc)
        return;
    // With one item selected the picture is meant as its icon and the work goes to OnIconFromFile;
    // otherwise the picture becomes a seal of its own.
    if (doc->getSelectedItems().size() == 1) {
        OnIconFromFile();
        return;
    }
    const QString path = askSealPictureFile(this, tr("打开图像..."));
    // The document is compared after the file dialog, whose event loop may have let another page
    // come to the front or this one go.
    if (path.isEmpty() || doc != getActiveMdiSubWin())
        return;
    CIcon icon{QString()};
    if (!icon.LoadIconBmp(path))
        return;
    QGraphicsItem* made = createSeal(SEAL_IMAGE);
    // Null and an item of another kind both end here; deleting null does nothing.
    if (!made || made->type() != kSealItemType) {
        delete made;
        return;
    }
    auto* image = static_cast<CSealBase*>(made);
    // Icon and colour are set before the insertion, so the document receives a finished seal.
    image->SetSealIcon(icon);
    image->SetColor(doc->curColor);
    doc->OnInsertTemSeal({image});
}

void MainWindow::OnClearIcon()
{
    // Hides the icon of the single selected seal; its picture and settings stay, so the quick
    // toolbar's "图符" box brings it back.
    if (CSealBase* seal = activeSingleSeal()) {
        seal->SetHasIcon(false);
        finishIconEdit(seal);
    }
}

void MainWindow::OnSelectAll()
{
    CMyMdiSubWindow* doc = getActiveMdiSubWin();
    if (!doc)
        return;
    // Fetched once before the loop: selecting an item can bring OnSelectionChanged in, which runs
    // between the steps.
    const QList<QGraphicsItem*> items = doc->getAllSeals();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    doc->updateView();
}

void MainWindow::OnChangeFont(const QFont& font)
{
    CMyMdiSubWindow* doc = getActiveMdiSubWin();
    if (!doc)
        return;
    const QList<QGraphicsItem*> selected = doc->getSelectedItems();
    if (selected.isEmpty())
        return;
    // Only the family of the font is used, not its size or style. Groups in the selection are
    // passed over, since the cast holds for seals alone.
    for (QGraphicsItem* item : selected)
        if (item->type() == kSealItemType)
            static_cast<CSealBase*>(item)->SetSealSameFont(font.family());
    doc->setDocModidy(true);
    doc->updateView();
}

// ---- Arrange ----

void MainWindow::OnSameXY()
{
    onActiveDocument(&CMyMdiSubWindow::setSelectedSameXY);
}

void MainWindow::OnSameLeft()
{
    onActiveDocument(&CMyMdiSubWindow::setSelectedSameLeft);
}

void MainWindow::OnSameRight()
{
    onActiveDocument(&CMyMdiSubWindow::setSelectedSameRight);
}

void MainWindow::OnSameTop()
{
    onActiveDocument(&CMyMdiSubWindow::setSelectedSameTop);
}

void MainWindow::OnSameBottom()
{
    onActiveDocument(&CMyMdiSubWindow::setSelectedSameBottom);
}

void MainWindow::OnSameX()
{
    onActiveDocument(&CMyMdiSubWindow::setSelectedSameX);
}

void MainWindow::OnSameY()
{
    onActiveDocument(&CMyMdiSubWindow::setSelectedSameY);
}

// The four page commands are enabled by alignPage, apart from the alignments above, which follow
// alignSelection.
void MainWindow::OnSamePageLeft()
{
    onActiveDocument(&CMyMdiSubWindow::setSelectedSamePageLeft);
}

void MainWindow::OnSamePageRight()
{
    onActiveDocument(&CMyMdiSubWindow::setSelectedSamePageRight);
}

void MainWindow::OnSamePageTop()
{
    onActiveDocument(&CMyMdiSubWindow::setSelectedSamePageTop);
}

void MainWindow::OnSamePageBottom()
{
    onActiveDocument(&CMyMdiSubWindow::setSelectedSamePageBottom);
}

// ---- Options ----

void MainWindow::OnSayOkAtDel()
{
    // The field is what confirmDelete asks; the menu mark merely follows it.
    m_bSayOkAtDel = !m_bSayOkAtDel;
    m_actSayOkAtDel.setChecked(m_bSayOkAtDel);
}

// shown has to be the bar's own answer for the same style. With the answer for another tab the
// entry would hide the bar instead of switching it.
void MainWindow::toggleLibraryTab(bool shown, CJiHeBar::STYLE style)
{
    // The entry hides the bar when it shows that tab already, else brings the bar up on it.
    if (shown)
        m_jiHeBar.setVisible(false);
    else
        m_jiHeBar.showStyle(style);
}

void MainWindow::OnTogleIconArrayShow()
{
    toggleLibraryTab(m_jiHeBar.isShowIconBarStyle(), CJiHeBar::STYLE_ICON);
}

void MainWindow::OnTogleSealArrayShow()
{
    toggleLibraryTab(m_jiHeBar.isShowLibBarStyle(), CJiHeBar::STYLE_LIB);
}

void MainWindow::OnTogleSysSealArrayShow()
{
    toggleLibraryTab(m_jiHeBar.isShowSysLibBarStyle(), CJiHeBar::STYLE_SYS);
}

void MainWindow::OnTogleToolPaneShow()
{
    // isHidden rather than a negated isVisible: a pane counts as invisible too while the main
    // window is not on screen, but as hidden only when it was hidden itself.
    m_expandPane.setVisible(m_expandPane.isHidden());
    m_actToolPane.setChecked(!m_expandPane.isHidden());
}

void MainWindow::OnToglePropertyDlgShow()
{
    // Makes the dialog on the first call, so the pointer can be used without a test from here on.
    propertyDialog();
    if (!m_propertyDlg->isVisible() && !m_propertyDlgPlaced) {
        // The first time it shows, the dialog stands at the right edge of the page area, beside
        // the library bar, instead of over the middle of the page where the seals are.
        m_propertyDlgPlaced = true;
        const QRect area(m_mdiArea.mapToGlobal(QPoint(0, 0)), m_mdiArea.size());
        // The width stays and the height grows to at least two thirds of the page area: with an
        // area 900 high, a dialog of 400 becomes 600, and one of 700 keeps its height.
        m_propertyDlg->resize(m_propertyDlg->width(), qMax(m_propertyDlg->height(), area.height() * 2 / 3));
        // Leaves 24 pixels to the right edge and 8 to the top. For an area from x 0 to 1599 and a
        // frame 300 wide, the dialog stands at 1599 - 300 - 24 = 1275.
        m_propertyDlg->move(area.right() - m_propertyDlg->frameGeometry().width() - 24, area.top() + 8);
    }
    // Later calls come straight here and leave the position alone, so the dialog returns to where
    // it was.
    m_propertyDlg->setVisible(!m_propertyDlg->isVisible());
    m_actPropertyDlg.setChecked(m_propertyDlg->isVisible());
}

void MainWindow::OnOnlyShowChineseFont()
{
    m_toolBar2.setFontOnlyChinese(m_actOnlyChineseFont.isChecked());
}

void MainWindow::OnTogleSayOkAtSend()
{
    m_bShowOfficeOptions = !m_bShowOfficeOptions;
    m_actSayOkAtSend.setChecked(m_bShowOfficeOptions);
}

// ---- View ----

void MainWindow::OnTogleNemuBar()
{
    m_toolBarInMenu.setVisible(m_toolBarInMenu.isHidden());
}

void MainWindow::OnTogleToolBar()
{
    // Each bar flips by its own state, so the two appear and vanish together as long as nothing
    // else hides just one of them.
    m_toolBar1.setVisible(m_toolBar1.isHidden());
    m_toolBar2.setVisible(m_toolBar2.isHidden());
}

void MainWindow::OnTogleStatusShow()
{
    m_statusBar->setVisible(m_statusBar->isHidden());
}

void MainWindow::OnToglePageView()
{
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin()) {
        // The mode is held by the scene and flipped from there, not from the menu's mark;
        // refreshMenuStatus then sets the mark from the document.
        doc->setPageViewMode(!doc->getView()->getScene()->isPageViewMode());
        refreshMenuStatus(doc);
    }
}

void MainWindow::OnTogleRulerVisible()
{
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin()) {
        // Works like the page view: the document knows whether the ruler shows, and the mark
        // follows it.
        doc->setRulerVisible(!doc->isRulerShow());
        refreshMenuStatus(doc);
    }
}

void MainWindow::OnZoomIn()
{
    stepZoom(0.25f);
}

void MainWindow::OnNormalView()
{
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin())
        doc->setViewScale(1.0f);
}

void MainWindow::OnZoomOut()
{
    stepZoom(-0.25f);
}

// ---- Tools and help ----

void MainWindow::OnHandTool()
{
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin())
        doc->OnPressViewCmd(VC_PAN);
}

void MainWindow::OnZuHeSeal()
{
    // Groups or ungroups in the document active now, whichever document built the menu.
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin())
        doc->OnZuHeSeal();
}

// The logical resolution of the screen this window is on, which follows the system's text scaling;
// 96 when there is no screen to ask.
double MainWindow::screenDpi() const
{
    const QScreen* s = screen();
    return s ? s->logicalDotsPerInch() : 96.0;
}

// The active document goes along untested, null included, in this and the three office exports, so
// the export itself has to cope with there being none. Screen and printer resolution are read anew
// on each call, since the window may have moved or the printer changed.
void MainWindow::OnExportImage()
{
    m_export.OnExportImage(getActiveMdiSubWin(), screenDpi(), printer()->resolution());
}

void MainWindow::OnSendToWord()
{
    m_export.OnSendToOffice(SealExport::Word, getActiveMdiSubWin(), screenDpi(), printer()->resolution());
}

void MainWindow::OnSendToExcel()
{
    m_export.OnSendToOffice(SealExport::Excel, getActiveMdiSubWin(), screenDpi(), printer()->resolution());
}

void MainWindow::OnSendToPower()
{
    m_export.OnSendToOffice(SealExport::PowerPoint, getActiveMdiSubWin(), screenDpi(), printer()->resolution());
}

// Neither reads nor deletes the reply; it is handed on whole.
void MainWindow::OnNetReply(QNetworkReply* reply)
{
    m_export.OnNetReply(reply);
}

void MainWindow::OnAbout()
{
    SealDialogs::instance().showMessage(this, QMessageBox::Information, tr("关于"), tr("墨岚工坊13.0"));
}

// ---- Panes, documents and the document area ----

void MainWindow::OnCreateObject(SEAL_TYPE sealType)
{
    // A new element starts in the toolbar's colour, which refreshMenuStatus sets to that of a
    // single selection.
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin())
        doc->OnCreateObject(sealType, m_toolBar2.getColor());
}

void MainWindow::OnChangeScaleValue(float fScale)
{
    // The toolbar's value is held to the same limits as the zoom steps: 0.1 becomes 0.25 and 25
    // becomes 10.
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin())
        doc->setViewScale(qBound(kMinViewScale, fScale, kMaxViewScale));
}

void MainWindow::OnOnlyListChinese(bool bChinese)
{
    // The mark is set without sending triggered(), so OnOnlyShowChineseFont is not called in
    // return and the two cannot chase each other.
    m_actOnlyChineseFont.setChecked(bChinese);
    // The list changed under the selection's family.
    showSelectionFont(getActiveMdiSubWin());
}

// Sets the three library marks from the bar itself, so they are right however its tab changed. The
// mark of m_actSysSealArray is not among those refreshMenuStatus sets, so it depends on this
// signal.
void MainWindow::OnJiHeBarStatusChange()
{
    m_actIconArray.setChecked(m_jiHeBar.isShowIconBarStyle());
    m_actSealArray.setChecked(m_jiHeBar.isShowLibBarStyle());
    m_actSysSealArray.setChecked(m_jiHeBar.isShowSysLibBarStyle());
}

// The closing comes from the dialog and not from the menu entry, so the mark did not flip by
// itself and is cleared here.
void MainWindow::OnPropertyDlgClose()
{
    m_actPropertyDlg.setChecked(false);
}

void MainWindow::OnInsertTemSeal(QList<QGraphicsItem*> lst)
{
    // The items belong to whoever receives them; with no document nobody does.
    if (CMyMdiSubWindow* doc = getActiveMdiSubWin())
        doc->OnInsertTemSeal(lst);
    else
        qDeleteAll(lst);
}

void MainWindow::OnMouseAtPage(QPointF ptF)
{
    m_statusBar->setMousePos(ptF);
}

// The slot takes no argument and so works on the active document, whichever one sent the signal.
void MainWindow::OnSelectionChanged()
{
    CMyMdiSubWindow* doc = getActiveMdiSubWin();
    if (!doc)
        return;
    if (m_propertyDlg)
        m_propertyDlg->OnSubWindowActivated(doc);
    refreshMenuStatus(doc);
    // May be null or a group; the quick toolbar disables its controls for both.
    m_toolBarInMenu.OnCurSelectedSeal(doc->getCurSelectSingleSeal());
    doc->reFreshRuler();
}

// Works on the document that sent the signal, not on the one looked up as active. The status bar
// is told the opposite of the modified flag: it shows whether the document is saved.
void MainWindow::OnDocModied(CMyMdiSubWindow* pMyMdiSubWindow)
{
    if (!pMyMdiSubWindow)
        return;
    m_statusBar->setSaveStatus(!pMyMdiSubWindow->docIsModify());
    refreshMenuStatus(pMyMdiSubWindow);
    // Loads the selected seal into the dialog again, so an edit made outside it shows there too.
    if (m_propertyDlg)
        m_propertyDlg->reFresh(pMyMdiSubWindow->getCurSelectSingleSeal());
}

// A smaller round than OnSubWindowActivated: menus and the two document toolbars are brought up to
// date, while status bar, property dialog and library bar are left alone.
void MainWindow::OnViewOperateFinish(CMyMdiSubWindow* pMyMdiSubWindow)
{
    refreshMenuStatus(pMyMdiSubWindow);
    m_toolBarInMenu.OnSubWindowActivated(pMyMdiSubWindow);
    m_toolBar2.OnSubWindowActivated(pMyMdiSubWindow);
}

// The one place that moves the whole window over to another document. It runs on the area's
// signal, after undo and redo, and from initMdiSubWin when the area reported nothing. A pane that
// keeps a document pointer has to be told here and in the destructor.
void MainWindow::OnSubWindowActivated(QMdiSubWindow* pSubWindow)
{
    // Null when no page is active any more; the cast passes it through, and the panes then let go
    // of their document.
    CMyMdiSubWindow* doc = qobject_cast<CMyMdiSubWindow*>(pSubWindow);
    refreshMenuStatus(doc);
    m_statusBar->setPrinterName(printer()->printerName(), false);
    m_statusBar->showDocStatus(doc);
    m_toolBar2.OnSubWindowActivated(doc);
    m_toolBarInMenu.OnSubWindowActivated(doc);
    if (m_propertyDlg)
        m_propertyDlg->OnSubWindowActivated(doc);
    m_jiHeBar.OnSubWindowActivated(doc);
}
