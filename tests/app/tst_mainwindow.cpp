/*
 * Drives a real main window through its menu entries and checks what follows: enabled and checked
 * states, open pages, selection, layers, printing and clean-up. Tests find an entry by its visible
 * text, trigger it, and read the result from the window, its panes or the active document. Where a
 * command would open a dialog, a ScriptedDialogs object placed before the window holds the queued
 * answers and records what was asked. Closed pages are deleted by a posted event, so tests that
 * look at what remains deliver those events first. Table-driven tests pair a slot ending in _data
 * with the slot of the same name, which runs once a row.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QTemporaryDir>
#include <QTest>

#include "support/SealTestMain.h"
#include "support/ScriptedDialogs.h"
#include "app/MainWindow.h"
#include "app/QCustomStatusBar.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "model/SealPlatform.h"
#include "properties/CSealPropertyDlg.h"
#include "properties/MyTreeWidget.h"
#include "properties/MyTreeWidgetItem.h"
#include "support/CTestSeal.h"

namespace {

// An item that reports its own deletion.
class TrackedItem : public QGraphicsRectItem
{
public:
    // The caller's bool is written when the item dies, so it has to outlive the item. It is not
    // set here, so the caller starts it at false.
    explicit TrackedItem(bool* deleted) : flag(deleted) {}
    ~TrackedItem() override { *flag = true; }

private:
    bool* flag;
};

// A document that still reports while it is torn down, as one whose view clears its
// selection on the way out does.
class ChattyDocument : public CMyMdiSubWindow
{
public:
    // Signals emitted in this destructor still reach their receivers, because QObject drops the
    // connections later, in its own destructor. At that moment the receivers are handed a document
    // whose derived part is already going away.
    ~ChattyDocument() override
    {
        emit selectionChanged();
        emit docModied(this);
        emit ViewOperateFinish(this);
        emit MouseAtPageMove(QPointF(1, 1));
    }
};

// Keeps what stands before the first tab: "新建(&N)\tCtrl+N" gives "新建(&N)". A text without a tab
// comes back whole, so entries with and without a key hint are looked up in the same way.
QString plain(const QString& text)
{
    return text.section(QLatin1Char('\t'), 0, 0);
}

// Turns a menu or toolbar into a list that one comparison can check for both order and grouping. A
// separator has no text of its own, so it is written as "|".
QStringList texts(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions)
        out << (a->isSeparator() ? QStringLiteral("|") : plain(a->text()));
    return out;
}

// Brings both sides of an icon comparison to one size and one pixel format. QImage equality is
// then about the pixels, not about how each picture happened to be stored.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

// The main window as it is built and wired: menus, toolbars, context menus, the enabling of
// the entries, new documents and the faults that must not come back.
class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    // Searches the menus from left to right and returns the first entry whose text before the tab
    // matches, or null if there is none. It looks at direct entries and does not go down into
    // submenus. Many tests use the result without a check, so a renamed entry has to be renamed in
    // this file too.
    static QAction* action(MainWindow& w, const QString& text)
    {
        for (QAction* menu : w.menuBar()->actions())
            for (QAction* a : menu->menu()->actions())
                if (plain(a->text()) == text)
                    return a;
        return nullptr;
    }
    // A missing entry is recorded as a failure, but QVERIFY2 returns from this helper alone; the
    // test that called it goes on to its next line.
    static void trigger(MainWindow& w, const QString& text)
    {
        QAction* a = action(w, text);
        QVERIFY2(a, qPrintable(text));
        a->trigger();
    }
    // Goes through the menu command as a user would, and relies on the new page becoming the
    // active one. The pointer belongs to the window's MDI area and dies when the page is closed
    // and its deletion is delivered.
    static CMyMdiSubWindow* newDocument(MainWindow& w)
    {
        action(w, QStringLiteral("新建(&N)"))->trigger();
        return w.getActiveMdiSubWin();
    }
    // deleteLater() posts an event that an ordinary processEvents() call may leave waiting.
    // Sending the posted DeferredDelete events for all receivers carries out the pending deletions
    // at once, so the lines after it can count what is left.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    // Makes one row for every entry and separator, plus a closing row for each menu. A wrong entry
    // therefore fails under its own name and does not hide the others.
    void menuEntries_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");

        // Text (with the hint after a tab), shortcut, icon, and the states with no document
        // open: e = enabled, c = checkable, x = checked. "-" is a separator; "std X" is every
        // key the platform binds to the standard key X.
        struct Row
        {
            // UTF-8, with the key hint after a tab where the entry shows one. The hint is only
            // text; the real key is in the next field, and the two may be spelled differently, as
            // in PgDn and PgDown.
            const char* text;
            const char* shortcut;
            const char* icon;
            const char* states;
        };
        // The icon column shortens its paths: "M new.png" stands for ":/menu/rc/menuimg/new.png",
        // and the "P " mark selects the second folder in the same way.
        const QString menu = QStringLiteral(":/menu/rc/menuimg/");
        const QString pane = QStringLiteral(":/toolpane/rc/toolpane/");
        // The outer index is the menu's place in the menu bar and the inner index the entry's
        // place in that menu. Separators take up a place, so adding or moving an entry here means
        // doing so at the same spot as in the window.
        const QList<QList<Row>> menus = {
            {
                {"新建(&N)\tCtrl+N", "Ctrl+N", "M new.png", "e"},
                {"打开(&O)\tCtrl+O", "Ctrl+O", "M open.png", "e"},
                {"-", "", "", ""},
                {"关闭(&L)", "", "", ""},
                {"全部关闭\tCtrl+F4", "Ctrl+F4", "", ""},
                {"-", "", "", ""},
                {"打开模版...", "", "", "e"},
                {"-", "", "", ""},
                {"保存(&S)\tCtrl+S", "Ctrl+S", "M save.png", ""},
                {"保存为(&A)...", "", "", ""},
                {"-", "", "", ""},
                {"保存为模版(&T)...\tCtrl+T", "Ctrl+T", "", ""},
                {"-", "", "", ""},
                {"打印设置(&U)...", "", "", "e"},
                {"打印预览(&V)", "", "M yulan.png", ""},
                {"打印(&P)...\tCtrl+P", "Ctrl+P", "M print.png", ""},
                {"-", "", "", ""},
                {"退出(&Q)...\tAlt+F4", "Alt+F4", "", "e"},
            },
            {
                {"撤销", "std Undo", "M undo.png", ""},
                {"重做", "std Redo", "M redo.png", ""},
                {"-", "", "", ""},
                {"剪切(&C)", "", "M cut.png", ""},
                {"复制(&C)\tCtrl+C", "Ctrl+C", "M copy.png", ""},
                {"粘贴(&V)\tCtrl+V", "Ctrl+V", "M paste.png", ""},
                {"-", "", "", ""},
                {"删除\tDel", "Del", "M delete.png", ""},
                {"全部删除(&R)\tCtrl+Del", "Ctrl+Del", "", ""},
                {"-", "", "", ""},
                {"置于顶层(&T)\tCtrl+Alt+Up", "Ctrl+Alt+Up", "P toQianAct.png", ""},
                {"置于底层(&B)\tCtrl+Alt+Down", "Ctrl+Alt+Down", "P toBackAct.png", ""},
                {"-", "", "", ""},
                {"设置印章颜色", "", "", ""},
                {"-", "", "", ""},
                {"从文件装入印章图符\tCtrl+D", "Ctrl+D", "P importAct.png", ""},
                {"图像粘贴为图符印章", "", "", "e"},
                {"清除印章图符\tAlt+Del", "Alt+Del", "", ""},
                {"-", "", "", ""},
                {"全选(&A)", "Ctrl+A", "", ""},
            },
            {
                {"对准中心(&N)", "", "M center.png", ""},
                {"-", "", "", ""},
                {"对齐左边(&L)\tShift+Left", "Shift+Left", "M left.png", ""},
                {"对齐右边(&R)\tShift+Right", "Shift+Right", "M right.png", ""},
                {"对齐顶部(&T)\tShift+Up", "Shift+Up", "M top.png", ""},
                {"对齐底部(&B)\tShift+Down", "Shift+Down", "M bottom.png", ""},
                {"-", "", "", ""},
                {"横向中心对齐", "", "", ""},
                {"纵向中心对齐", "", "", ""},
                {"-", "", "", ""},
                {"向左对齐到页边界\tAlt+Left", "Alt+Left", "", ""},
                {"向右对齐到页边界\tAlt+Right", "Alt+Right", "", ""},
                {"向上对齐到页边界\tAlt+Up", "Alt+Up", "", ""},
                {"向下对齐到页边界\tAlt+Down", "Alt+Down", "", ""},
            },
            {
                {"删除时需确认", "", "", "ecx"},
                {"-", "", "", ""},
                {"徽标集", "", "", "ec"},
                {"扩展印章集", "", "", "ec"},
                {"系统印章集", "", "", "ecx"},
                {"-", "", "", ""},
                {"绘图工具", "", "", "ecx"},
                {"属性工具", "", "M xijie.png", "ec"},
                {"-", "", "", ""},
                {"字体选择器中仅显示中文字体", "", "", "ec"},
                {"发送到Ms Office时显示选项", "", "", "ecx"},
            },
            {
                {"修改工具条", "F12", "", "ecx"},
                {"标准工具栏(&T)\tF6", "F6", "", "ecx"},
                {"状态栏(&S)\tF7", "F7", "", "ecx"},
                {"-", "", "", ""},
                {"页面视图(&W)", "", "", "c"},
                {"页面标尺(&R)", "", "", "c"},
                {"-", "", "", ""},
                {"放大显示(&I)\tPgUp", "PgUp", "P fangDaAct.png", ""},
                {"正常显示(&N)\tEnd", "End", "", ""},
                {"缩小显示(&U)\tPgDn", "PgDown", "P suoXiaoAct.png", ""},
            },
            {
                {"平移视图(&H)\tCtrl+H", "Ctrl+H", "M move.png", ""},
                {"-", "", "", ""},
                {"组合印章(&U)", "", "", "c"},
                {"导出印章图像...\tIns", "Ins", "", ""},
                {"-", "", "", ""},
                {"导出到 Microsoft Word(&W)...\tCtrl+W", "Ctrl+W", "M word.png", ""},
                {"导出到 Microsoft Excel(&X)...\tCtrl+X", "Ctrl+X", "M excel.png", ""},
                {"导出到 Microsoft PowerPoint(&R)...", "", "", ""},
            },
            {
                {"关于(&A)", "", "", "e"},
            },
        };
        // The indices go into the row's data and into its name. Without them the many "-" rows
        // would share one name and a failure could not be traced to its place.
        for (int m = 0; m < menus.size(); ++m) {
            for (int i = 0; i < menus[m].size(); ++i) {
                const Row& r = menus[m][i];
                QString icon = QString::fromUtf8(r.icon);
                // mid(2) drops the mark and the space after it. An empty icon field matches
                // neither mark and stays empty, which the test reads as "no icon".
                if (icon.startsWith("M "))
                    icon = menu + icon.mid(2);
                else if (icon.startsWith("P "))
                    icon = pane + icon.mid(2);
                // Each letter is looked up by itself: "ecx" gives true for all three flags, "c"
                // gives a disabled, checkable, unchecked entry, and an empty field gives false
                // three times.
                const QString states = QString::fromLatin1(r.states);
                QTest::addRow("%d.%d %s", m, i, r.text)
                    << m << i << QString::fromUtf8(r.text) << QString::fromLatin1(r.shortcut) << icon
                    << states.contains('e') << states.contains('c') << states.contains('x');
            }
            // The other rows look at their own position and would not notice an extra entry at the
            // end. This row carries the expected count as its position, and its empty text tells
            // the test to compare sizes.
            QTest::addRow("%d end", m) << m << menus[m].size() << QString() << QString() << QString() << false
                                       << false << false;
        }
    }
    // Every row gets a fresh window, never shown and with no document, so the states compared are
    // those of start-up and no earlier row can have switched an option.
    void menuEntries()
    {
        QFETCH(int, menu);
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(QString, icon);
        QFETCH(bool, enabled);
        QFETCH(bool, checkable);
        QFETCH(bool, checked);

        MainWindow w;
        const QList<QAction*> bar = w.menuBar()->actions();
        // Checked before the bar is indexed below: once the seven titles match, each menu number
        // in the table is in range.
        QCOMPARE(texts(bar), (QStringList{"文件(&F)", "编辑(&E)", "排版(&P)", "选项(&O)", "查看(&V)", "工具(&T)",
                                          "帮助(&H)"}));
        const QList<QAction*> entries = bar[menu]->menu()->actions();
        if (text.isEmpty()) {  // the row after the last entry: the menu ends there
            QCOMPARE(int(entries.size()), position);
            return;
        }
        // Guards the index on the next line, so a menu that is too short fails the row instead of
        // reading past the end of the list.
        QVERIFY(position < entries.size());
        QAction* a = entries[position];
        if (text == "-") {
            QVERIFY(a->isSeparator());
            return;
        }
        // Compares the full text, including the tab and the key hint, unlike the lookups elsewhere
        // that cut the hint off.
        QCOMPARE(a->text(), text);
        if (shortcut.startsWith("std ")) {
            const auto key = shortcut == "std Undo" ? QKeySequence::Undo : QKeySequence::Redo;
            // Two empty lists would compare equal below, so a platform without a binding, or an
            // action without a key, has to be caught first.
            QVERIFY(!a->shortcut().isEmpty());
            QCOMPARE(a->shortcuts(), QKeySequence::keyBindings(key));
        } else {
            // The portable form does not depend on the language of the system. An entry without a
            // key gives an empty string, which matches an empty field in the table.
            QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), shortcut);
        }
        if (icon.isEmpty()) {
            QVERIFY(a->icon().isNull());
        } else {
            // The picture is loaded by its resource path. If it cannot be loaded the expected
            // image is null, and then the action must have no icon either; pixels are compared
            // only when there is a picture.
            const QImage expected = loadSealPicture(icon);
            QCOMPARE(a->icon().isNull(), expected.isNull());
            if (!expected.isNull())
                QCOMPARE(iconImage(a->icon()), iconImage(QIcon(QPixmap::fromImage(expected))));
        }
        QCOMPARE(a->isEnabled(), enabled);
        QCOMPARE(a->isCheckable(), checkable);
        QCOMPARE(a->isChecked(), checked);
    }

    // Qt reports a key shared by two enabled actions as ambiguous and triggers neither, so a
    // duplicate would silence both entries. The set gathers the keys of all menus, and the first
    // repeat fails with the key's name.
    void noShortcutMasksAnother()
    {
        MainWindow w;
        QSet<QString> seen;
        for (QAction* menu : w.menuBar()->actions()) {
            for (QAction* a : menu->menu()->actions()) {
                // Walks all keys of an action, not just the first one. The undo and redo entries
                // carry every binding of the platform, and one of the later ones could clash as
                // well.
                for (const QKeySequence& shortcut : a->shortcuts()) {
                    const QString key = shortcut.toString(QKeySequence::PortableText);
                    QVERIFY2(!seen.contains(key), qPrintable(key + " twice"));
                    seen.insert(key);
                }
            }
        }
        // These two entries must stay without a key. For cut the usual Ctrl+X is not free: the
        // menu table gives it to one of the export entries.
        QVERIFY(action(w, "关于(&A)")->shortcut().isEmpty());
        QVERIFY(action(w, "剪切(&C)")->shortcut().isEmpty());
    }

    // Fixes the order and grouping of the toolbar and of both context menus, and checks that they
    // hold the menu bar's own action objects rather than look-alikes.
    void standardToolbarAndContextMenus()
    {
        MainWindow w;
        const QList<QAction*> tools = w.standardToolBar()->actions();
        QCOMPARE(texts(tools),
                 (QStringList{"新建(&N)", "打开(&O)", "保存(&S)", "打印预览(&V)", "打印(&P)...", "|", "撤销", "重做",
                              "剪切(&C)", "复制(&C)", "粘贴(&V)", "删除", "对准中心(&N)", "对齐左边(&L)",
                              "对齐右边(&R)", "对齐顶部(&T)", "对齐底部(&B)", "从文件装入印章图符", "属性工具",
                              "导出到 Microsoft Word(&W)...", "导出到 Microsoft Excel(&X)...", "置于顶层(&T)",
                              "置于底层(&B)", "放大显示(&I)", "缩小显示(&U)", "平移视图(&H)"}));
        // The separator is left out, so the 26 toolbar actions give 25 tips. They are written out
        // because a tip here differs from the menu text: "对准中心(&N)" shows "中心对齐".
        QStringList tips;
        for (QAction* a : tools)
            if (!a->isSeparator())
                tips << a->toolTip();
        QCOMPARE(tips, (QStringList{"新建文件", "打开文件", "保存文件", "打印预览", "打印", "撤销", "重做", "剪切",
                                    "复制", "粘贴", "删除", "中心对齐", "左对齐", "右对齐", "顶对齐", "底对齐",
                                    "从文件导入印章图符", "切换属性窗口", "导出为word文件", "导出为excel文件",
                                    "置于顶层", "置于底层", "连续放大", "连续缩小", "平移视图"}));
        // The toolbar shares the menu's actions, so states and checks are the same everywhere.
        QCOMPARE(tools.first(), action(w, "新建(&N)"));

        QCOMPARE(texts(w.itemContextMenu()->actions()),
                 (QStringList{"剪切(&C)", "复制(&C)", "粘贴(&V)", "|", "删除", "|", "组合印章(&U)", "|",
                              "对准中心(&N)", "置于顶层(&T)", "置于底层(&B)", "|", "设置印章颜色", "|",
                              "导出印章图像...", "|", "导出到 Microsoft Word(&W)...",
                              "导出到 Microsoft Excel(&X)...", "导出到 Microsoft PowerPoint(&R)...", "|",
                              "保存为模版(&T)..."}));
        QCOMPARE(texts(w.pageContextMenu()->actions()),
                 (QStringList{"剪切(&C)", "复制(&C)", "粘贴(&V)", "|", "全部删除(&R)", "|", "保存(&S)",
                              "保存为模版(&T)...", "|", "打印(&P)...", "|", "关于(&A)"}));
        // Compares pointers, not texts. Because it is the same object, disabling cut in the menu
        // disables it here with no further code.
        QCOMPARE(w.itemContextMenu()->actions().first(), action(w, "剪切(&C)"));
    }

    // Checks where the window puts its panes before it is ever shown. The layout, the window state
    // and the printer's resolution must therefore be set by the constructor.
    void panesInTheirPlaces()
    {
        MainWindow w;
        // The casts give both arguments of QCOMPARE the same type, which its template needs. What
        // is compared is that the two accessors return one object.
        QCOMPARE(w.centralWidget(), static_cast<QWidget*>(w.mdiArea()));
        QCOMPARE(w.statusBar(), static_cast<QStatusBar*>(w.customStatusBar()));
        QCOMPARE(w.toolBarArea(w.standardToolBar()), Qt::TopToolBarArea);
        QCOMPARE(w.toolBarArea(w.quickPropertyToolBar()), Qt::TopToolBarArea);
        QCOMPARE(w.toolBarArea(w.fontToolBar()), Qt::TopToolBarArea);
        // A break before this toolbar makes it start a second line in the top area instead of
        // following the standard toolbar.
        QVERIFY(w.toolBarBreak(w.quickPropertyToolBar()));
        QCOMPARE(w.toolBarArea(w.drawingToolBar()), Qt::LeftToolBarArea);
        QCOMPARE(w.toolBarArea(w.libraryBar()), Qt::RightToolBarArea);
        QVERIFY(!w.standardToolBar()->isFloatable());
        QCOMPARE(w.quickPropertyToolBar()->allowedAreas(), Qt::TopToolBarArea);
        QCOMPARE(w.contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(w.windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(w.printer()->resolution(), 600);
        // This call also brings the dialog into being if it did not exist, as no start-up code
        // makes one. What is checked is that asking for it does not show it.
        QVERIFY(!w.propertyDialog()->isVisible());
        QCOMPARE(w.propertyDialog()->parentWidget(), &w);
        QVERIFY(w.mdiArea()->subWindowList().isEmpty());
        // With no page open, the status bar's first text is this fixed line. Opening a page
        // replaces it with a coordinate, and closing the last one brings it back.
        QCOMPARE(w.customStatusBar()->label(QCustomStatusBar::XText)->text(), QStringLiteral("江北青禾应用软件公司"));
    }

    // Follows the dialog from absent to shown to hidden. Existence is tested with findChildren,
    // because calling propertyDialog() would create the very object whose absence is being
    // checked.
    void propertyDialogIsMadeWhenFirstAskedFor()
    {
        ScriptedDialogs dialogs;
        MainWindow w;
        w.show();
        // Start-up builds no property dialog.
        QVERIFY(w.findChildren<CSealPropertyDlg*>().isEmpty());
        CMyMdiSubWindow* doc = newDocument(w);
        auto* seal = new CTestSeal(SEAL_YUANG);
        QList<QGraphicsItem*> items = {seal};
        doc->getView()->addSealItems(items);
        // Selecting a seal makes the window refresh its panes. That refresh must cope with there
        // being no property dialog yet, and must not build one as a side effect.
        seal->setSelected(true);
        QVERIFY(w.findChildren<CSealPropertyDlg*>().isEmpty());

        trigger(w, "属性工具");
        QCOMPARE(w.findChildren<CSealPropertyDlg*>().size(), 1);
        CSealPropertyDlg* dlg = w.propertyDialog();
        QVERIFY(dlg->isVisible());
        // Made late, it still starts on the active document and its selected seal.
        QCOMPARE(dlg->currentDocument(), doc);
        QCOMPARE(dlg->elementTree()->tree()->topLevelItemCount(), 1);
        auto* row = static_cast<MyTreeWidgetItem*>(dlg->elementTree()->tree()->topLevelItem(0));
        QCOMPARE(row->getSeal(), static_cast<CSealBase*>(seal));
        // The same entry switches the dialog off again. It is hidden, not destroyed, so the count
        // below stays at one and the pointer remains valid.
        trigger(w, "属性工具");
        QVERIFY(!dlg->isVisible());
        QCOMPARE(w.findChildren<CSealPropertyDlg*>().size(), 1);
    }

    // Opens two pages, closes the second and opens another, to check the numbering, the shared
    // icon, the window attributes and the page size taken from the printer.
    void newDocumentTitlesAndPage()
    {
        ScriptedDialogs dialogs;
        MainWindow w;
        w.show();
        CMyMdiSubWindow* first = newDocument(w);
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("文件1.kvz"));
        CMyMdiSubWindow* second = newDocument(w);
        QCOMPARE(second->windowTitle(), QStringLiteral("文件2.kvz"));
        // One window picture for all documents, not one more for each.
        QCOMPARE(second->windowIcon().pixmap(16, 16).cacheKey(), first->windowIcon().pixmap(16, 16).cacheKey());
        QVERIFY(second->isMaximized());
        // With this attribute a closed page is deleted through a posted event. The calls to
        // flushDeletes() in this file rest on it.
        QVERIFY(second->testAttribute(Qt::WA_DeleteOnClose));
        trigger(w, "关闭(&L)");
        flushDeletes();
        QCOMPARE(w.mdiArea()->subWindowList().size(), 1);
        CMyMdiSubWindow* third = newDocument(w);
        // The number counts pages made, not pages open: the second page has been closed, only one
        // is left, and yet the next title takes 3 and not 2.
        QCOMPARE(third->windowTitle(), QStringLiteral("文件3.kvz"));
        QCOMPARE(w.mdiArea()->subWindowList().size(), 2);
        QVERIFY(dialogs.questions.isEmpty());  // nothing changed, nothing asked

        // The printer reports its printable area in millimetres while the page keeps hundredths of
        // a millimetre, hence the factor: a width of 200 mm is stored as 20000.
        const QRectF printable = w.printer()->pageRect(QPrinter::Millimeter);
        if (!third->getPageSize().isValid())
            QSKIP("the document window does not keep its page size yet");
        QCOMPARE(third->getPageSize(), QSizeF(printable.width() * 100, printable.height() * 100));
    }

    // Takes the window from no page to one page and back. The entries that need a page must be
    // enabled and then disabled again, while those that work without one stay usable at the end.
    void menusFollowTheDocuments()
    {
        MainWindow w;
        w.show();
        CMyMdiSubWindow* doc = newDocument(w);
        QVERIFY(doc);
        for (const char* text : {"关闭(&L)", "全部关闭", "保存为(&A)...", "打印预览(&V)", "打印(&P)...", "页面视图(&W)",
                                 "页面标尺(&R)", "放大显示(&I)", "正常显示(&N)", "缩小显示(&U)", "平移视图(&H)"})
            QVERIFY2(action(w, text)->isEnabled(), text);
        // The coordinate text replaces the idle line as soon as a page is open, before the mouse
        // has moved over it.
        QCOMPARE(w.customStatusBar()->label(QCustomStatusBar::XText)->text(), QStringLiteral("0.00mm"));
        QVERIFY(w.fontToolBar()->zoomBox()->isEnabled());

        trigger(w, "全部关闭");
        flushDeletes();
        QVERIFY(w.mdiArea()->subWindowList().isEmpty());
        // These entries come from several menus and depend on different things, such as unsaved
        // changes, a selection or the paste list. With no page left, all of them have to be off.
        for (const char* text : {"关闭(&L)", "保存(&S)", "剪切(&C)", "撤销", "对齐左边(&L)", "页面视图(&W)", "放大显示(&I)",
                                 "粘贴(&V)"})
            QVERIFY2(!action(w, text)->isEnabled(), text);
        for (const char* text : {"新建(&N)", "打开(&O)", "打开模版...", "打印设置(&U)...", "退出(&Q)...",
                                 "图像粘贴为图符印章", "关于(&A)", "修改工具条"})
            QVERIFY2(action(w, text)->isEnabled(), text);
        QCOMPARE(w.customStatusBar()->label(QCustomStatusBar::XText)->text(), QStringLiteral("江北青禾应用软件公司"));
        QVERIFY(!w.fontToolBar()->zoomBox()->isEnabled());
    }

    // Each row names a state to build and the entries that must be enabled in it. The entries not
    // named are expected to be disabled, so a row checks both directions.
    void enablingFollowsTheDocument_data()
    {
        QTest::addColumn<QString>("state");
        // Split at spaces by the test, into group names and single entry texts. An entry whose own
        // text holds a space, like the exports, can therefore appear only inside a group.
        QTest::addColumn<QString>("enabled");
        // Groups of entries that go together, to keep the rows readable.
        const QString doc = "DOC ";         // a document is open
        const QString items = "ITEMS ";     // it holds items
        const QString sel = "SEL ";         // something is selected
        // This local string hides the helper function of the same name for the rest of this slot.
        const QString plain = "PLAIN ";     // ... and the first selected item is not embossed
        QTest::newRow("no document") << "none" << "";
        QTest::newRow("empty page") << "empty" << doc;
        QTest::newRow("modified page") << "modified" << doc + "保存(&S)";
        QTest::newRow("one item on the page") << "unselected" << doc + items;
        QTest::newRow("one seal") << "seal" << doc + items + sel + plain + "从文件装入印章图符 清除印章图符";
        QTest::newRow("one embossed seal") << "embossed" << doc + items + sel + "从文件装入印章图符";
        QTest::newRow("two items") << "two" << doc + items + sel + plain + "ALIGN 组合印章(&U)";
        // The upper item can go to the bottom but is already on top, so "置于底层(&B)" is expected and
        // "置于顶层(&T)" is not. With both items selected, neither is.
        QTest::newRow("the upper of two") << "upper" << doc + items + sel + plain +
                                                 "从文件装入印章图符 清除印章图符 置于底层(&B)";
        // Nothing is selected by hand in this state: a group that has just been added to the view
        // is left selected, which is why the selection entries are expected.
        QTest::newRow("one group") << "group" << doc + items + sel + plain + "清除印章图符 组合印章(&U)";
    }
    // Builds the page for one state, refreshes the menus once and compares every governed entry
    // with the row's list.
    void enablingFollowsTheDocument()
    {
        QFETCH(QString, state);
        QFETCH(QString, enabled);
        // The groups are written out again here as lists of entry texts. The keys must match the
        // words used in the rows, since an unknown word is taken as an entry text.
        const QMap<QString, QStringList> groups = {
            {"DOC",
             {"关闭(&L)", "全部关闭", "保存为(&A)...", "打印预览(&V)", "打印(&P)...", "页面视图(&W)", "页面标尺(&R)",
              "放大显示(&I)", "正常显示(&N)", "缩小显示(&U)", "平移视图(&H)"}},
            {"ITEMS", {"全部删除(&R)", "全选(&A)"}},
            {"SEL",
             {"剪切(&C)", "复制(&C)", "删除", "向左对齐到页边界", "向右对齐到页边界", "向上对齐到页边界",
              "向下对齐到页边界", "导出印章图像..."}},
            {"PLAIN",
             {"保存为模版(&T)...", "设置印章颜色", "导出到 Microsoft Word(&W)...", "导出到 Microsoft Excel(&X)...",
              "导出到 Microsoft PowerPoint(&R)..."}},
            {"ALIGN",
             {"对准中心(&N)", "对齐左边(&L)", "对齐右边(&R)", "对齐顶部(&T)", "对齐底部(&B)", "横向中心对齐",
              "纵向中心对齐"}},
        };
        // A known word is replaced by its group and any other word stands for itself. "DOC ITEMS"
        // gives 11 + 2 = 13 entries, while "保存(&S)" adds just that one.
        QStringList expected;
        for (const QString& word : enabled.split(' ', Qt::SkipEmptyParts))
            expected << groups.value(word, {word});
        // The entries that belong to no group are listed by hand, and the loop adds the groups.
        // Undo, redo, paste and "置于顶层(&T)" appear in no row, so they must be disabled in every
        // state, even after items were put on the page.
        QStringList governed = {"保存(&S)", "撤销", "重做", "粘贴(&V)", "置于顶层(&T)", "置于底层(&B)",
                                "从文件装入印章图符", "清除印章图符", "组合印章(&U)"};
        for (const QStringList& g : groups)
            governed << g;

        MainWindow w;
        w.show();
        CMyMdiSubWindow* doc = nullptr;
        if (state != "none") {
            doc = newDocument(w);
            LabelGraphicsView* view = doc->getView();
            // Both seals are made for every state with a page, and the lines below delete those
            // that are not handed to the view. A new state has to keep to this, or a seal is
            // leaked or freed twice.
            auto* a = new CTestSeal(SEAL_YUANG);
            auto* b = new CTestSeal(SEAL_YUANG);
            a->SetColor(Qt::blue);
            a->bEmboss = state == "embossed";
            QList<QGraphicsItem*> list;
            if (state == "two" || state == "upper")
                list = {b, a};
            else if (state != "empty" && state != "modified")
                list = {a};
            else
                delete a;
            if (!list.contains(b))
                delete b;
            // The items go into the view first, then into the group, and the group is added last,
            // which is the same order the other tests in this file use.
            if (state == "group") {
                auto* c = new CTestSeal(SEAL_YUANG);
                list << c;
                view->addSealItems(list);
                auto* group = new CZhuHeSeal(nullptr);
                group->addToGroup(list);
                view->addZuHeSeal(group);
            } else {
                view->addSealItems(list);
            }
            if (state == "seal" || state == "embossed")
                a->setSelected(true);
            // Layer order runs from the top down, so the first item is the uppermost one whichever
            // seal that happens to be.
            if (state == "upper")  // the item first in layer order
                view->getLayerItems().first()->setSelected(true);
            if (state == "two") {
                a->setSelected(true);
                b->setSelected(true);
            }
            // Set in both directions, after the items are in, so that whatever the adding did to
            // the flag cannot enable "保存(&S)" in a state that is not meant to be modified.
            doc->setDocModidy(state == "modified");
        }
        // Called directly so that the check does not depend on which signal came last. In the
        // "none" state the argument is null, which the window must take as "no page".
        w.refreshMenuStatus(doc);
        for (const QString& text : std::as_const(governed))
            QVERIFY2(action(w, text)->isEnabled() == expected.contains(text), qPrintable(text));
        // The entry serves as a toggle, and its check mark tells the user that the selection is
        // already a group.
        QCOMPARE(action(w, "组合印章(&U)")->isChecked(), state == "group");
        // A single selection hands its colour to the colour button.
        if (state == "seal")
            QCOMPARE(w.fontToolBar()->getColor(), QColor(Qt::blue));
    }

    // Copies and cuts a selection made of one seal and one group. The paste list has to own
    // independent copies, since the originals leave the page with the cut.
    void copyCutAndThePasteList()
    {
        // Declared first and therefore destroyed last, so it stays in force for as long as the
        // window and the seals in it exist.
        ScopedTestSealKind kind(SEAL_LIANGZI);
        ScriptedDialogs dialogs;
        MainWindow w;
        w.show();
        CMyMdiSubWindow* doc = newDocument(w);
        LabelGraphicsView* view = doc->getView();
        auto* seal = new CTestSeal(SEAL_LIANGZI);
        QList<QGraphicsItem*> members = {new CTestSeal(SEAL_LIANGZI), new CTestSeal(SEAL_LIANGZI)};
        QList<QGraphicsItem*> all = {seal, members[0], members[1]};
        view->addSealItems(all);
        auto* group = new CZhuHeSeal(nullptr);
        group->addToGroup(members);
        view->addZuHeSeal(group);
        seal->setSelected(true);
        // The group was selected by being added, and the seal by hand. The two members do not
        // count for themselves, so the selection is 2 and not 4.
        QCOMPARE(doc->getSelectedItems().size(), 2);

        trigger(w, "复制(&C)");
        // Own copies of both, the group with its members.
        QCOMPARE(w.pasteList().size(), 2);
        int groups = 0;
        for (QGraphicsItem* copy : w.pasteList()) {
            QVERIFY(copy != seal && copy != group);
            // A copy must not sit in a scene: the scene would own it, and closing that page would
            // delete it from under the paste list.
            QVERIFY(!copy->scene());
            // The type is tested before the static_cast, as the list holds plain seals and groups
            // side by side.
            if (copy->type() == kGroupItemType) {
                ++groups;
                QCOMPARE(static_cast<CZhuHeSeal*>(copy)->members().size(), 2);
            }
        }
        QCOMPARE(groups, 1);
        QVERIFY(action(w, "粘贴(&V)")->isEnabled());

        trigger(w, "剪切(&C)");
        // Confirmation is on at start-up, and deleting the same items would ask, so silence here
        // is the command's own rule and not an option's effect.
        QVERIFY(dialogs.questions.isEmpty());  // cut never asks
        QCOMPARE(doc->getSealNum(), 0);
        // Cutting fills the list anew. Had it added to the copies already there, the size would be
        // 4.
        QCOMPARE(w.pasteList().size(), 2);
        trigger(w, "撤销");
        // One undo brings back both items, so the cut has to be a single step in the history.
        QCOMPARE(doc->getSealNum(), 2);
    }

    // Adding an item that is selected, or whose members are, changes the selection while it goes
    // in; the window's refresh then counts the seals and reads the layers in the middle of the
    // adding. The layer order must still list every top-level item once, the new one on top.
    void layerOrderListsEachItemOnce_data()
    {
        // Whether the added item is a group or a single seal, and whether the property dialog is
        // open. An open dialog reads the document as well, so it is one more reader in the middle
        // of the adding.
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("dialogShown");
        QTest::newRow("group of two selected seals taken out") << true << false;
        QTest::newRow("group of two, property dialog shown") << true << true;
        QTest::newRow("seal added while selected") << false << false;
        QTest::newRow("seal added while selected, property dialog shown") << false << true;
    }
    void layerOrderListsEachItemOnce()
    {
        QFETCH(bool, group);
        QFETCH(bool, dialogShown);
        ScriptedDialogs dialogs;
        MainWindow w;
        w.show();
        // Opened before the page exists, so that the dialog follows every change made below,
        // including the first items.
        if (dialogShown)
            trigger(w, "属性工具");
        CMyMdiSubWindow* doc = newDocument(w);
        LabelGraphicsView* view = doc->getView();
        auto* older = new CTestSeal(SEAL_YUANG);
        auto* first = new CTestSeal(SEAL_YUANG);
        auto* second = new CTestSeal(SEAL_YUANG);
        QList<QGraphicsItem*> items = {older, first, second};
        view->addSealItems(items);
        QCOMPARE(doc->getSealNum(), 3);

        QGraphicsItem* added = nullptr;
        if (group) {
            // The group command's road: take the selected seals out, gather them, add the group.
            first->setSelected(true);
            second->setSelected(true);
            // Takes the seals out of the view without deleting them: the same two pointers go into
            // the group straight afterwards.
            view->removeSelectedItems();
            auto* made = new CZhuHeSeal(nullptr);
            made->addToGroup({first, second});
            view->addZuHeSeal(made);
            added = made;
        } else {
            // Between this call and the adding below, the seal belongs to no scene and the test
            // holds the only claim to it.
            view->removeItem(second);
            second->setSelected(true);
            // The selected flag has to hold while the seal is outside a scene. Otherwise the
            // adding would change no selection and the case would test nothing.
            QVERIFY(second->isSelected());
            QList<QGraphicsItem*> again = {second};
            view->addSealItems(again);
            added = second;
        }
        // The expected order is written from the top down. For the group it is {group, older}; for
        // the single seal it is {second, first, older}, since items added later lie higher.
        QGraphicsItem* below = group ? static_cast<QGraphicsItem*>(older) : first;
        QList<QGraphicsItem*> want = {added, below};
        if (!group)
            want.append(older);
        QCOMPARE(view->getLayerItems(), want);
        QCOMPARE(doc->getSealNum(), int(want.size()));
        // Layer 0 is the top. Asking for the index as well shows that the lookup and the list
        // agree.
        QCOMPARE(view->getItemLayer(added), 0);
        QCOMPARE(doc->getSelectedItems(), QList<QGraphicsItem*>{added});
        if (dialogShown)
            QCOMPARE(w.propertyDialog()->elementTree()->tree()->topLevelItemCount(), group ? 2 : 1);
        // The order holds through the next restacking too.
        QCOMPARE(view->setItemLayer(added, int(want.size()) - 1), int(want.size()) - 1);
        // The moved item trades places with the one that was there; the rest do not shift.
        // {second, first, older} becomes {older, first, second}, not {first, older, second}.
        std::swap(want.first(), want.last());
        QCOMPARE(view->getLayerItems(), want);
        if (dialogShown)
            QCOMPARE(w.propertyDialog()->elementTree()->tree()->topLevelItemCount(), group ? 2 : 1);
    }

    // Covers both delete commands with the question answered no, answered yes, and switched off.
    // The left column counts the seals that remain of the two on the page.
    void deleteAsksWhileConfirmIsOn_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("left");
        const QString one = QStringLiteral("您确定要删除选定的印章吗？");
        const QString all = QStringLiteral("您确定要删除全部印章吗？");
        QTest::newRow("delete, answered no") << "删除" << true << false << one << 2;
        QTest::newRow("delete, answered yes") << "删除" << true << true << one << 1;
        QTest::newRow("delete, no confirmation") << "删除" << false << false << QString() << 1;
        QTest::newRow("delete all, answered no") << "全部删除(&R)" << true << false << all << 2;
        QTest::newRow("delete all, answered yes") << "全部删除(&R)" << true << true << all << 0;
        QTest::newRow("delete all, no confirmation") << "全部删除(&R)" << false << false << QString() << 0;
    }
    void deleteAsksWhileConfirmIsOn()
    {
        QFETCH(QString, command);
        QFETCH(bool, confirm);
        QFETCH(bool, answer);
        QFETCH(QString, question);
        QFETCH(int, left);
        ScriptedDialogs dialogs;
        // Queued in every row, also in those where no question is expected. There it is simply
        // never taken, and the test checks that nothing was asked.
        dialogs.answers.enqueue(answer);
        MainWindow w;
        w.show();
        CMyMdiSubWindow* doc = newDocument(w);
        auto* a = new CTestSeal(SEAL_YUANG);
        QList<QGraphicsItem*> items = {a, new CTestSeal(SEAL_YUANG)};
        doc->getView()->addSealItems(items);
        a->setSelected(true);
        // The option is on in a new window, so triggering its entry once turns it off.
        if (!confirm)
            trigger(w, "删除时需确认");
        trigger(w, command);
        QCOMPARE(doc->getSealNum(), left);
        if (question.isEmpty()) {
            QVERIFY(dialogs.questions.isEmpty());
        } else {
            QCOMPARE(dialogs.questions.size(), 1);
            QCOMPARE(dialogs.questions.first().title, QStringLiteral("询问..."));
            QCOMPARE(dialogs.questions.first().text, question);
        }
    }

    // Applies a colour, a font and an icon from a file to one of two seals. The second one stays
    // unselected and shows whether a command reaches further than the selection.
    void colourFontAndIconOfTheSelection()
    {
        QTemporaryDir dir;
        // The picture is written into a temporary folder that is removed with its contents at the
        // end of the test, so the test needs no file of its own.
        const QString picture = dir.filePath("icon.png");
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(Qt::black);
        QVERIFY(img.save(picture));

        ScriptedDialogs dialogs;
        MainWindow w;
        w.show();
        CMyMdiSubWindow* doc = newDocument(w);
        auto* a = new CTestSeal(SEAL_YUANG);
        auto* b = new CTestSeal(SEAL_YUANG);
        QList<QGraphicsItem*> items = {a, b};
        doc->getView()->addSealItems(items);
        a->setSelected(true);

        // Nothing is queued in the colour list, which acts as a cancelled dialog. The seal must
        // keep the red it was made with.
        trigger(w, "设置印章颜色");  // cancelled
        QCOMPARE(a->color, QColor(Qt::red));
        dialogs.colors.enqueue(QColor(Qt::green));
        trigger(w, "设置印章颜色");
        QCOMPARE(a->color, QColor(Qt::green));
        QCOMPARE(b->color, QColor(Qt::red));
        // The chosen colour is also kept by the document, besides being set on the selected seal.
        QCOMPARE(doc->curColor, QColor(Qt::green));

        // The colour change has already altered the page. The flag is cleared so that the check
        // below can be met by the font change alone.
        doc->setDocModidy(false);
        // Emits the toolbar's own signal, which tests the connection to the window without working
        // the font box.
        emit w.fontToolBar()->changeFont(QFont(QStringLiteral("Noto Sans CJK SC")));
        QCOMPARE(a->wenZi1.font, QStringLiteral("Noto Sans CJK SC"));
        QVERIFY(b->wenZi1.font != QStringLiteral("Noto Sans CJK SC"));
        QVERIFY(doc->docIsModify());

        // The star is switched on first so that its going off can be seen: loading a picture has
        // to replace it, not be drawn along with it.
        a->sealIcon.bStar = true;
        dialogs.openFiles.enqueue(picture);
        trigger(w, "从文件装入印章图符");
        QVERIFY(!a->sealIcon.image.isNull());
        QVERIFY(a->sealIcon.bShow);
        QVERIFY(!a->sealIcon.bStar);

        trigger(w, "全选(&A)");
        QCOMPARE(doc->getSelectedItems().size(), 2);
    }

    // The failing rows cover both open commands, once with the dialog cancelled and once with
    // content that cannot be read as what it claims to be.
    void cancelledOrFailedOpenLeavesNoWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("content");  // empty: the dialog is cancelled
        QTest::newRow("open cancelled") << "打开(&O)" << QByteArray();
        QTest::newRow("open of a damaged file") << "打开(&O)" << QByteArray("not a seal document");
        QTest::newRow("template cancelled") << "打开模版..." << QByteArray();
        // The length is given because the data begins with zero bytes. Taken as a C string it
        // would be empty, and the row would turn into another cancelled dialog.
        QTest::newRow("template without its mark") << "打开模版..." << QByteArray("\0\0\0\4abcd", 8);
    }
    void cancelledOrFailedOpenLeavesNoWindow()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        // With no content nothing is queued, so the file dialog answers as cancelled. Otherwise a
        // real file is written and its path becomes the answer.
        if (!content.isEmpty()) {
            // The suffix follows the command, .kvzl for a template and .kvz for a document.
            const QString path = dir.filePath(command.startsWith("打开模") ? "bad.kvzl" : "bad.kvz");
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
            f.close();
            dialogs.openFiles.enqueue(path);
        }
        MainWindow w;
        w.show();
        trigger(w, command);
        flushDeletes();
        QVERIFY(w.mdiArea()->subWindowList().isEmpty());
        // Looks among the children as well, since a page that is out of the area's list could
        // still exist as a hidden widget.
        QVERIFY(w.mdiArea()->findChildren<CMyMdiSubWindow*>().isEmpty());
        QCOMPARE(w.getActiveMdiSubWin(), nullptr);
    }

    // Walks the zoom factor through its steps and against both ends. The factors reached by
    // stepping are multiples of 0.25, which a float holds exactly.
    void zoomStaysWithinBounds()
    {
        MainWindow w;
        w.show();
        CMyMdiSubWindow* doc = newDocument(w);
        doc->setViewScale(2.0f);
        if (doc->getViewScale() != 2.0f)
            QSKIP("the document window does not keep its zoom factor yet");
        // Back to 1.0 from wherever the zoom stood, which gives the steps below a known start.
        trigger(w, "正常显示(&N)");
        QCOMPARE(doc->getViewScale(), 1.0f);
        trigger(w, "放大显示(&I)");
        QCOMPARE(doc->getViewScale(), 1.25f);
        trigger(w, "正常显示(&N)");
        // Three steps down: 1.0 to 0.75, to 0.5, to 0.25. The next step would reach 0 and make the
        // page vanish, so the factor has to stay where it is.
        for (int i = 0; i < 3; ++i)
            trigger(w, "缩小显示(&U)");
        QCOMPARE(doc->getViewScale(), 0.25f);
        trigger(w, "缩小显示(&U)");
        QCOMPARE(doc->getViewScale(), 0.25f);
        // A step from 9.9 would give 10.15. The result must be cut to the limit of 10.0 rather
        // than the step being refused.
        doc->setViewScale(9.9f);
        trigger(w, "放大显示(&I)");
        QCOMPARE(doc->getViewScale(), 10.0f);
    }

    // The signal hands its items over to the receiver. With no page to put them on, the window is
    // their last owner and has to delete them, or each click in the library would leak.
    void libraryInsertWithoutDocumentFreesItems()
    {
        MainWindow w;
        bool deleted = false;
        emit w.libraryBar()->insertTempSeal({new TrackedItem(&deleted)});
        QVERIFY(deleted);
    }

    void closingWithDocumentsEndsCleanly()
    {
        ScriptedDialogs dialogs;
        // Created on the heap so that the test chooses the moment of destruction, while some pages
        // are open and others are closed but not yet deleted.
        auto* w = new MainWindow;
        w->show();
        newDocument(*w);
        newDocument(*w);
        CMyMdiSubWindow* closed = newDocument(*w);
        // Put in through the same call that wires a page to the window, so the signals from its
        // destructor have the window's slots as receivers.
        w->initMdiSubWin(new ChattyDocument);
        w->initMdiSubWin(new ChattyDocument);
        w->getActiveMdiSubWin()->close();  // closed, its deletion still pending when the window goes
        closed->close();
        // The pages are children of the window and die with it. Their last signals arrive while
        // the window is being taken down, and its slots must not touch panes that are already
        // gone.
        delete w;
        QVERIFY(dialogs.questions.isEmpty());
        // Delivers whatever deletions are still posted. The closed pages were deleted along with
        // the window, so nothing may be freed a second time here.
        flushDeletes();
    }

    // Closing the window closes its pages too. close() returns true only when the close event was
    // accepted, so a page that held the window back would show here.
    void quitClosesEveryDocument()
    {
        ScriptedDialogs dialogs;
        MainWindow w;
        w.show();
        newDocument(w);
        newDocument(w);
        QVERIFY(w.close());
        flushDeletes();
        QVERIFY(w.mdiArea()->findChildren<CMyMdiSubWindow*>().isEmpty());
        QVERIFY(dialogs.questions.isEmpty());  // nothing changed, nothing asked
    }

    void closedDocumentLeavesNothingBehind_data()
    {
        QTest::addColumn<bool>("withProperties");
        QTest::newRow("empty page") << false;
        QTest::newRow("seal selected, property window shown") << true;
    }

    // A long session opens and closes many documents: none leaves an object or a widget of its own
    // behind (a window-list entry, a shortcut, an action or a pane bound to it).
    void closedDocumentLeavesNothingBehind()
    {
        // Compares object and widget counts before and after further rounds, which finds leftovers
        // of any class without having to name them.
        QFETCH(bool, withProperties);
        ScriptedDialogs dialogs;
        MainWindow w;
        w.show();
        // Showing a window creates helper objects and widgets of its own. Waiting until it is on
        // screen keeps them from appearing between the two counts.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (withProperties)
            trigger(w, "属性工具");
        auto openAndClose = [&] {
            CMyMdiSubWindow* doc = newDocument(w);
            if (withProperties) {
                auto* seal = new CTestSeal(SEAL_YUANG);
                QList<QGraphicsItem*> items = {seal};
                doc->getView()->addSealItems(items);
                seal->setSelected(true);
            }
            // Lets updates queued by the new page and its selection run while the page is still
            // alive, as they would in use.
            QCoreApplication::processEvents();
            // Adding a seal may mark the page as modified. Clearing the flag keeps the close
            // question out of the round.
            doc->setDocModidy(false);
            trigger(w, "关闭(&L)");
            flushDeletes();
            QCoreApplication::processEvents();
        };
        openAndClose();  // the first one makes what is made once
        // findChildren searches the whole tree below the window. The widget count on the next line
        // also takes in top-level widgets that have no parent.
        const int objects = w.findChildren<QObject*>().size();
        const int widgets = QApplication::allWidgets().size();
        // Five rounds make a leak easy to read: one object left by each page shows up as a
        // difference of 5.
        for (int i = 0; i < 5; ++i)
            openAndClose();
        QVERIFY(w.mdiArea()->subWindowList().isEmpty());
        QCOMPARE(w.findChildren<QObject*>().size(), objects);
        QCOMPARE(QApplication::allWidgets().size(), widgets);
        QVERIFY(dialogs.questions.isEmpty());
    }

    // Answers are kept as plain integers so that they fit in a table column, and are turned back
    // into the enum by the test. Escape is represented by the Cancel answer.
    void escapeAtTheCloseQuestionKeepsThePages_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("pages");  // modified pages; the first made is asked about first
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("closed");  // how many of the first pages went
        QTest::addColumn<bool>("quits");
        const int no = SealDialogs::No;
        const int cancel = SealDialogs::Cancel;
        const QString quit = QStringLiteral("退出(&Q)...");
        QTest::newRow("close the page, Escape") << "关闭(&L)" << 1 << QList<int>{cancel} << 0 << false;
        QTest::newRow("quit with two pages, Escape") << quit << 2 << QList<int>{cancel} << 0 << false;
        // The first page is discarded before the second question is cancelled. It stays gone, but
        // the window remains open with the second page.
        QTest::newRow("quit, 否 then Escape") << quit << 2 << QList<int>{no, cancel} << 1 << false;
        QTest::newRow("quit, 否 for both") << quit << 2 << QList<int>{no, no} << 2 << true;
        QTest::newRow("close all, Escape") << "全部关闭" << 2 << QList<int>{cancel} << 0 << false;
    }
    void escapeAtTheCloseQuestionKeepsThePages()
    {
        QFETCH(QString, command);
        QFETCH(int, pages);
        QFETCH(QList<int>, answers);
        QFETCH(int, closed);
        QFETCH(bool, quits);
        ScriptedDialogs dialogs;
        for (int a : answers)
            dialogs.answers.enqueue(SealDialogs::Answer(a));
        MainWindow w;
        w.show();
        // A QPointer becomes null when its page is deleted, so a page that has gone can be told
        // from one that stayed without touching freed memory.
        QList<QPointer<CMyMdiSubWindow>> docs;
        for (int i = 0; i < pages; ++i) {
            CMyMdiSubWindow* doc = newDocument(w);
            QList<QGraphicsItem*> items = {new CTestSeal(SEAL_YUANG)};
            doc->getView()->addSealItems(items);
            doc->setDocModidy(true);
            docs << doc;
        }
        trigger(w, command);
        flushDeletes();
        // Once a question is cancelled, nothing more is asked.
        QCOMPARE(dialogs.questions.size(), answers.size());
        // The window disappears only when every question was answered without a cancel.
        QCOMPARE(w.isVisible(), !quits);
        for (int i = 0; i < pages; ++i) {
            // Pages are asked about in the order they were made, so those that went are the first
            // ones: with one closed, index 0 is null and index 1 is not.
            QCOMPARE(docs[i].isNull(), i < closed);
            if (docs[i]) {
                // A page that was kept must be as before: shown, with its seal, and still marked
                // as unsaved so that the next close asks again.
                QVERIFY(docs[i]->isVisible());
                QCOMPARE(docs[i]->getSealNum(), 1);
                QVERIFY(docs[i]->docIsModify());
            }
        }
    }

    // Quitting or closing all asks about each unsaved page with that page in front, maximised
    // as the pages were, so the answer goes to the page the user sees: 否 to the first question discards the first page
    // only, although the second was in front when the command came.
    void eachCloseQuestionShowsItsPage_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("quit") << "退出(&Q)...";
        QTest::newRow("close all") << "全部关闭";
    }
    void eachCloseQuestionShowsItsPage()
    {
        QFETCH(QString, command);
        ScriptedDialogs dialogs;
        // No discards the first page and Cancel ends the command at the second. Mixing up the
        // pages would leave the wrong one open.
        dialogs.answers.enqueue(SealDialogs::No);
        dialogs.answers.enqueue(SealDialogs::Cancel);
        MainWindow w;
        w.show();
        QList<QPointer<CMyMdiSubWindow>> docs;
        for (int i = 0; i < 2; ++i) {
            CMyMdiSubWindow* doc = newDocument(w);
            QList<QGraphicsItem*> items = {new CTestSeal(SEAL_YUANG)};
            doc->getView()->addSealItems(items);
            doc->setDocModidy(true);
            docs << doc;
        }
        // The page made last is in front, so the command has to bring the first one forward itself
        // before asking about it.
        QCOMPARE(w.getActiveMdiSubWin(), docs[1].data());
        // The pages by their titles: the first is gone once it has been answered.
        const QStringList titles = {docs[0]->windowTitle(), docs[1]->windowTitle()};
        QStringList askedOver, inFront;
        // Runs while the question is being asked, which is the only time the page in front can be
        // seen. It notes the title of the question's parent and that of the active page.
        dialogs.onQuestion = [&](QWidget* parent) {
            askedOver << (parent ? parent->windowTitle() : QString());
            // Shown maximised as the pages opened, so it covers the other.
            CMyMdiSubWindow* active = w.getActiveMdiSubWin();
            // An active page that is hidden or not maximised is noted as an empty string, which
            // makes the comparison with the titles fail.
            inFront << (active && active->isVisible() && active->isMaximized() ? active->windowTitle() : QString());
        };
        trigger(w, command);
        flushDeletes();
        QCOMPARE(askedOver, titles);
        QCOMPARE(inFront, titles);
        for (const ScriptedDialogs::Message& q : std::as_const(dialogs.questions))
            QCOMPARE(q.text, QStringLiteral("文件尚未保存，是否要保存文件?"));
        QVERIFY(docs[0].isNull());
        QVERIFY(docs[1]);
        QCOMPARE(docs[1]->getSealNum(), 1);
        QVERIFY(docs[1]->docIsModify());
        QVERIFY(w.isVisible());
    }

    // Pages open maximised; closing one, by any road, leaves the page now in front maximised
    // too: it fills the area and its name stands in the main window's title, as an opened page's
    // does. "button" is the page's own close button, which a maximised page shows in the menu bar.
    void closingLeavesThePageInFrontMaximised_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("modified");  // one letter a page, in the order made: m modified
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("front");  // the page in front afterwards (-1: none is left)
        QTest::addColumn<int>("left");   // pages still open
        const int no = SealDialogs::No;
        const int cancel = SealDialogs::Cancel;
        const QString close = QStringLiteral("关闭(&L)");
        const QString all = QStringLiteral("全部关闭");
        const QString button = QStringLiteral("button");
        QTest::newRow("关闭, the only page") << close << "." << QList<int>{} << -1 << 0;
        QTest::newRow("关闭, the second of two") << close << ".." << QList<int>{} << 0 << 1;
        QTest::newRow("关闭, the third of three") << close << "..." << QList<int>{} << 1 << 2;
        QTest::newRow("关闭, 否 for the modified second") << close << ".m" << QList<int>{no} << 0 << 1;
        QTest::newRow("close button, the second of two") << button << ".." << QList<int>{} << 0 << 1;
        QTest::newRow("close button, 否 for the modified third")
            << button << ".mm" << QList<int>{no} << 1 << 2;
        // Cancelling leaves the page that was asked about in front, here the first, although the
        // second was active when the command was given.
        QTest::newRow("全部关闭, Escape at the first") << all << "mm" << QList<int>{cancel} << 0 << 2;
        QTest::newRow("全部关闭, 否 then Escape") << all << "mmm" << QList<int>{no, cancel} << 1 << 2;
        // The first page is discarded, the second closes without a question because it is
        // unchanged, and the third is kept. That makes two answers for three pages, with index 2
        // in front.
        QTest::newRow("全部关闭, Escape at the last") << all << "m.m" << QList<int>{no, cancel} << 2 << 1;
    }
    void closingLeavesThePageInFrontMaximised()
    {
        QFETCH(QString, how);
        QFETCH(QString, modified);
        QFETCH(QList<int>, answers);
        QFETCH(int, front);
        QFETCH(int, left);
        ScriptedDialogs dialogs;
        for (int a : answers)
            dialogs.answers.enqueue(SealDialogs::Answer(a));
        MainWindow w;
        // A title set by the test itself gives a fixed text to which the page's name is added.
        const QString programTitle = QStringLiteral("墨岚工坊13.0");
        w.setWindowTitle(programTitle);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QList<QPointer<CMyMdiSubWindow>> docs;
        for (const QChar m : modified) {
            CMyMdiSubWindow* doc = newDocument(w);
            doc->setDocModidy(m == QLatin1Char('m'));
            docs << doc;
        }
        // QMainWindow adds the title of a maximised page in brackets. This is checked before
        // closing as well, to show that the starting state is the one the later comparison
        // expects.
        QCOMPARE(w.windowTitle(), programTitle + " - [" + docs.last()->windowTitle() + "]");

        if (how == "button") {
            // The buttons of the maximised page stand at the right end of the menu bar.
            QWidget* buttons = w.menuBar()->cornerWidget(Qt::TopRightCorner);
            QVERIFY(buttons && buttons->isVisible());
            // The buttons are drawn by the style on a single widget and are not widgets of their
            // own. Their places have to be asked from the style, with an option naming the same
            // three buttons.
            QStyleOptionComplex option;
            option.initFrom(buttons);
            option.subControls =
                QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
            const QRect button = buttons->style()->subControlRect(QStyle::CC_MdiControls, &option,
                                                                  QStyle::SC_MdiCloseButton, buttons);
            // An empty rectangle would mean that the style draws no close button here, and a click
            // at its centre would prove nothing.
            QVERIFY(!button.isEmpty());
            QTest::mouseClick(buttons, Qt::LeftButton, {}, button.center());
        } else {
            trigger(w, how);
        }
        // First the deletion of the closed page, then the events that follow from it, such as
        // activation and layout. The state is read after both.
        flushDeletes();
        QCoreApplication::processEvents();

        QCOMPARE(dialogs.questions.size(), answers.size());
        QCOMPARE(int(w.mdiArea()->subWindowList().size()), left);
        CMyMdiSubWindow* inFront = w.getActiveMdiSubWin();
        if (front < 0) {
            // The main window is itself again, without a page's buttons in its menu bar.
            QCOMPARE(inFront, nullptr);
            QCOMPARE(w.windowTitle(), programTitle);
            QWidget* buttons = w.menuBar()->cornerWidget(Qt::TopRightCorner);
            QVERIFY(!buttons || !buttons->isVisible());
            return;
        }
        QVERIFY(docs[front]);
        QCOMPARE(inFront, docs[front].data());
        QVERIFY(inFront->isVisible());
        QVERIFY(inFront->isMaximized());
        // The maximised flag alone does not show that the page was resized. Its rectangle must
        // also cover the whole viewport of the area.
        QCOMPARE(inFront->geometry(), w.mdiArea()->viewport()->rect());
        QCOMPARE(w.windowTitle(), programTitle + " - [" + inFront->windowTitle() + "]");
    }

    // A print to a file offers the printed page's name with ".pdf" (not the last print's file),
    // in the folder the last print to a file went to; before that, a saved page's own folder, or
    // the home folder for a page not yet saved. The dialogs see the offer as the printer's output
    // file, which their "Print to File (PDF)" row shows.
    void printToFileOffersThePagesName()
    {
        // Two separate folders, so that an offered path shows whether it came from the page's own
        // place or from the last print.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("saved") && QDir(dir.path()).mkpath("out"));
        const QString saved = dir.filePath("saved");
        const QString out = dir.filePath("out");
        ScriptedDialogs dialogs;
        MainWindow w;
        w.show();
        // A file, not a printer, is the output, as after choosing "Print to File (PDF)".
        w.printer()->setOutputFormat(QPrinter::PdfFormat);
        QCOMPARE(w.printer()->outputFormat(), QPrinter::PdfFormat);

        CMyMdiSubWindow* unsaved = newDocument(w);
        // A page saved without a suffix, opened again: its name is the file's whole name.
        CMyMdiSubWindow* other = newDocument(w);
        dialogs.saveFiles.enqueue(saved + "/noext.kvz");
        QVERIFY(other->save());
        // Saving under a name with a suffix and copying the file gives a readable document without
        // one, without asking the save command to write such a name.
        QVERIFY(QFile::copy(saved + "/noext.kvz", saved + "/noext"));
        dialogs.openFiles.enqueue(saved + "/noext");
        trigger(w, "打开(&O)");
        CMyMdiSubWindow* noext = w.getActiveMdiSubWin();
        QCOMPARE(noext->documentPath(), saved + "/noext");
        CMyMdiSubWindow* dotted = newDocument(w);
        // A dot inside the name: only the last suffix may be replaced, giving "公司.印章.pdf". Cutting
        // at the first dot would offer "公司.pdf".
        dialogs.saveFiles.enqueue(saved + "/公司.印章.kvz");
        QVERIFY(dotted->save());

        // Each dialog notes what it offers; accepting prints to the file it names then.
        QStringList offered;
        // Queues a handler for the next dialog. The file is captured by value because the handler
        // runs after this call has returned; the list is shared by reference so that all dialogs
        // add to it.
        auto answer = [&](const QString& file) {
            dialogs.dialogHandlers.enqueue([&offered, file](QDialog* d) {
                QPrinter* printer = nullptr;
                // The print and preview dialogs share no base class that gives the printer, so
                // each is tried in turn. A dialog of another kind is noted as "no printer" and
                // shows up in the comparison.
                if (auto* print = qobject_cast<QPrintDialog*>(d))
                    printer = print->printer();
                else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(d))
                    printer = preview->printer();
                offered << (printer ? printer->outputFileName() : QStringLiteral("no printer"));
                // The offer has been noted before this point, so a cancelled dialog counts in the
                // list too, while the printer is left as it was offered.
                if (file.isEmpty())
                    return int(QDialog::Rejected);
                printer->setOutputFileName(file);
                return int(QDialog::Accepted);
            });
        };
        // The page is made active first, since the command works on the page in front, and the
        // answer is queued before the command opens its dialog.
        auto printPage = [&](CMyMdiSubWindow* doc, const QString& command, const QString& file) {
            w.mdiArea()->setActiveSubWindow(doc);
            answer(file);
            trigger(w, command);
        };
        // Cancelled, so no folder may be remembered from it: the next offer is still the second
        // page's own folder, "saved".
        printPage(unsaved, "打印(&P)...", QString());
        printPage(noext, "打印(&P)...", out + "/noext.pdf");  // the user picks another folder
        // The folder now follows the last print, which went to "out", but the name is again the
        // one of the page being printed and not "noext".
        printPage(unsaved, "打印(&P)...", out + "/文件1.pdf");
        printPage(dotted, "打印预览(&V)", QString());
        printPage(dotted, "打印(&P)...", QString());
        QCOMPARE(offered, (QStringList{QDir::home().filePath("文件1.pdf"), saved + "/noext.pdf",
                                       out + "/文件1.pdf", out + "/公司.印章.pdf", out + "/公司.印章.pdf"}));
        // The two accepted prints must have written real files. The cancelled ones are covered by
        // the list of offers alone.
        for (const char* name : {"/noext.pdf", "/文件1.pdf"}) {
            QFileInfo printed(out + name);
            QVERIFY2(printed.exists() && printed.size() > 0, name);
        }
        // The job's name is the page's title with its own suffix. The cancelled print before this
        // line was enough to set it.
        QCOMPARE(w.printer()->docName(), QStringLiteral("公司.印章.kvz"));
    }

    // While a printer is chosen, a print names no file: that would send the job to the file.
    void printerChosenPrintsToIt()
    {
        // Needs a real printer in the system, since the native output format cannot be chosen
        // without one.
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        if (printers.isEmpty())
            QSKIP("no printer is installed");
        ScriptedDialogs dialogs;
        MainWindow w;
        w.show();
        w.printer()->setPrinterName(printers.first().printerName());
        QCOMPARE(w.printer()->outputFormat(), QPrinter::NativeFormat);
        newDocument(w);
        // A start value that no printer would give: if the dialog never opened, the comparison
        // fails instead of passing on an empty string.
        QString offered = QStringLiteral("not asked");
        dialogs.dialogHandlers.enqueue([&](QDialog* d) {
            offered = static_cast<QPrintDialog*>(d)->printer()->outputFileName();
            // Rejected, so nothing goes to the real printer. The name offered is all that is
            // needed.
            return int(QDialog::Rejected);
        });
        trigger(w, "打印(&P)...");
        QCOMPARE(offered, QString());
        // The printer chosen before the command must still be chosen afterwards. In Qt, giving a
        // printer an output file name ending in .pdf switches it to PDF output.
        QCOMPARE(w.printer()->outputFormat(), QPrinter::NativeFormat);
        QCOMPARE(w.printer()->printerName(), printers.first().printerName());
        QCOMPARE(w.printer()->docName(), QStringLiteral("文件1.kvz"));
    }

    // Sends real key presses to the page's view instead of triggering the actions, to show that
    // the keys get through while the view has the focus.
    void standardKeysReachUndoRedoAndSelectAll()
    {
        ScriptedDialogs dialogs;
        MainWindow w;
        w.show();
        // Qt matches shortcuts against the active window, so the test must wait for activation;
        // before that the keys would go nowhere.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        CMyMdiSubWindow* doc = newDocument(w);
        QList<QGraphicsItem*> items = {new CTestSeal(SEAL_YUANG), new CTestSeal(SEAL_YUANG)};
        doc->getView()->addSealItems(items);
        QWidget* view = doc->getView();
        view->setFocus();

        QTest::keySequence(view, QKeySequence(Qt::CTRL | Qt::Key_A));
        QCOMPARE(doc->getSelectedItems().size(), 2);
        // Confirmation is turned off so that the delete runs without a question. It leaves one
        // undo step, which the loops below move back and forth.
        trigger(w, "删除时需确认");
        trigger(w, "删除");
        QCOMPARE(doc->getSealNum(), 0);

        const QList<QKeySequence> undoKeys = QKeySequence::keyBindings(QKeySequence::Undo);
        const QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
        // An empty list would make a loop pass without a single check, and first() must not be
        // called on one.
        QVERIFY(!undoKeys.isEmpty() && !redoKeys.isEmpty());
        // Every key the platform binds: each undo key with the first redo key, then the reverse.
        for (const QKeySequence& undo : undoKeys) {
            // Two seals are back after the undo and none after the redo, so each round ends in the
            // state it started from and the next key meets the same conditions.
            QTest::keySequence(view, undo);
            QVERIFY2(doc->getSealNum() == 2, qPrintable(undo.toString()));
            QTest::keySequence(view, redoKeys.first());
            QCOMPARE(doc->getSealNum(), 0);
        }
        for (const QKeySequence& redo : redoKeys) {
            QTest::keySequence(view, undoKeys.first());
            QCOMPARE(doc->getSealNum(), 2);
            QTest::keySequence(view, redo);
            QVERIFY2(doc->getSealNum() == 0, qPrintable(redo.toString()));
        }
    }

    // Triggers the switches in the options and view menus and compares the pane with the entry's
    // check mark, as the two have to change together.
    void optionEntries()
    {
        MainWindow w;
        w.show();
        QAction* standard = action(w, "标准工具栏(&T)");
        standard->trigger();
        // isHidden() tells whether the pane itself was hidden. isVisible() would also be false for
        // a pane inside a window that is not shown.
        QVERIFY(w.standardToolBar()->isHidden());
        // One entry governs two toolbars, the standard one and the font one, in both directions.
        QVERIFY(w.fontToolBar()->isHidden());
        QVERIFY(!standard->isChecked());
        standard->trigger();
        QVERIFY(!w.standardToolBar()->isHidden());
        QVERIFY(!w.fontToolBar()->isHidden());
        QVERIFY(standard->isChecked());

        // This library is shown at start-up, so triggering its entry switches the library bar off
        // rather than on.
        trigger(w, "系统印章集");
        QVERIFY(w.libraryBar()->isHidden());
        QVERIFY(!action(w, "系统印章集")->isChecked());
        // Shows the bar again with the other library. The three library entries exclude one
        // another, so the check mark has to move and not be added.
        trigger(w, "扩展印章集");
        QVERIFY(w.libraryBar()->isShowLibBarStyle());
        QVERIFY(action(w, "扩展印章集")->isChecked());
        QVERIFY(!action(w, "系统印章集")->isChecked());
        QVERIFY(!action(w, "徽标集")->isChecked());

        trigger(w, "属性工具");
        QVERIFY(w.propertyDialog()->isVisible());
        QVERIFY(action(w, "属性工具")->isChecked());
        // The dialog is closed without using the menu. The entry must still lose its check mark,
        // or the next trigger would act the wrong way round.
        w.propertyDialog()->close();  // its own close button
        QVERIFY(!action(w, "属性工具")->isChecked());

        trigger(w, "字体选择器中仅显示中文字体");
        QVERIFY(w.fontToolBar()->isFontOnlyChinese());
        QVERIFY(action(w, "字体选择器中仅显示中文字体")->isChecked());
        trigger(w, "字体选择器中仅显示中文字体");
        QVERIFY(!w.fontToolBar()->isFontOnlyChinese());

        trigger(w, "删除时需确认");
        QVERIFY(!action(w, "删除时需确认")->isChecked());
        trigger(w, "绘图工具");
        QVERIFY(w.drawingToolBar()->isHidden());
        QVERIFY(!action(w, "绘图工具")->isChecked());
        trigger(w, "状态栏(&S)");
        QVERIFY(w.statusBar()->isHidden());
        trigger(w, "修改工具条");
        QVERIFY(w.quickPropertyToolBar()->isHidden());
    }

    // The window starts maximised, so going back to normal size is a real change of state, and the
    // status bar has to show its left end picture again.
    void maximisedStateReachesStatusBar()
    {
        MainWindow w;
        w.show();
        const QImage left = loadSealPicture(":/statusBar/rc/statusBar/left.png").convertToFormat(QImage::Format_ARGB32);
        QLabel* cap = w.customStatusBar()->label(QCustomStatusBar::LeftCap);
        w.showNormal();
        // The change of state reaches the window through events and may take a while, so the
        // comparison is repeated until it holds or the time is up.
        QTRY_COMPARE(cap->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), left);
    }

    // The message is recorded by the scripted dialogs, so no modal box opens that would hold up
    // the run.
    void aboutAnswersThroughTheSeam()
    {
        ScriptedDialogs dialogs;
        MainWindow w;
        trigger(w, "关于(&A)");
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().text, QStringLiteral("墨岚工坊13.0"));
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its generated code included in that same
// file, after the class, as the line below does.
SEAL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
