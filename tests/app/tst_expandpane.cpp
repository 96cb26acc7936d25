// The drawing toolbar: sixteen buttons in order, each with its picture and tip, each asking for
// one kind of element (or for a picture file) and nothing else.

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <QMenuBar>
#include <typeinfo>

#include "app/CToolBar2.h"
#include "app/ExpandPane1.h"
#include "app/MainWindow.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "elements/CTableSeal.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SealTestMain.h"

// Lets a SEAL_TYPE travel inside a QVariant. QSignalSpy keeps signal arguments that way, and
// buttons() reads the kind back with value<SEAL_TYPE>().
Q_DECLARE_METATYPE(SEAL_TYPE)

class TestExpandPane : public QObject
{
    Q_OBJECT

private slots:
    void buttons_data();
    void buttons();
    void toolbarCanMoveAndFloat();
    void buttonMakesAnElementToPlace();
};

void TestExpandPane::buttons_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("kind"); // -1: the picture request
    const struct
    {
        const char* picture;
        const char* tip;
        int kind;
    } rows[] = {
        {"shuipingxianA.png", "水平线", SEAL_SHUIPX},
        {"chuizhixianA.png", "垂直线", SEAL_SHUZX},
        {"xiexianAct.png", "斜线", SEAL_RENYX},
        {"huxianAct.png", "弧线", SEAL_HUX},
        {"yuanXAct.png", "圆", SEAL_ELLIPSEX},
        {"juXAct.png", "矩形", SEAL_JUXINX},
        {"yuanJXAct.png", "圆角矩形", SEAL_YUANJX},
        {"qieJXAct.png", "切角矩形", SEAL_QIEJX},
        {"sanJXAct.png", "三角形", SEAL_SANJX},
        {"lengXXAct.png", "棱形", SEAL_LINGXX},
        {"shuiPWenZiAct.png", "水平文字", SEAL_SHUPWENZI},
        {"huanPaiWZAct.png", "环排文字", SEAL_HUANPWENZI},
        {"renYiWZAct.png", "任意文字", SEAL_RENYWENZI},
        {"wuStarAct.png", "五星", SEAL_STARX},
        {"tableAct.png", "表格", SEAL_TABLE},
        {"importImgAct.png", "从文件导入图像", -1},
    };
    // The row number is also the button's place in the toolbar, so the rows must stand in toolbar
    // order. The table row is the fifteenth, index 14, which buttonMakesAnElementToPlace() uses as
    // a bare number: a button inserted before it shifts both.
    int i = 0;
    for (const auto& r : rows) {
        QTest::newRow(r.tip) << i << QString::fromLatin1(r.picture) << QString::fromUtf8(r.tip) << r.kind;
        ++i;
    }
}

void TestExpandPane::buttons()
{
    QFETCH(int, index);
    QFETCH(QString, picture);
    QFETCH(QString, tip);
    QFETCH(int, kind);

    // Must come before the spies are built, because QSignalSpy looks up the types of a signal's
    // arguments in its constructor.
    qRegisterMetaType<SEAL_TYPE>();
    ExpandPane1 pane;
    const QList<QAction*> actions = pane.actions();
    // Also guards at(index) below, which must not be given an index past the end of the list.
    QCOMPARE(actions.size(), 16);
    for (QAction* a : actions)
        QVERIFY(!a->isSeparator());
    QAction* a = actions.at(index);
    QCOMPARE(a->toolTip(), tip);
    QVERIFY(QFile::exists(QStringLiteral(":/toolpane/rc/toolpane/") + picture));
    QVERIFY(!a->icon().isNull());
    // An icon that is not null can still give a null pixmap, so a real 16 x 16 picture is asked
    // for too.
    QVERIFY(!a->icon().pixmap(16, 16).isNull());

    QSignalSpy create(&pane, &ExpandPane1::CreateObject);
    QSignalSpy asked(&pane, &ExpandPane1::loadImgForSeal);
    a->trigger();
    // Both spies are checked in either case, so a button that sends both signals, or the same one
    // twice, fails.
    if (kind < 0) {
        QCOMPARE(asked.count(), 1);
        QCOMPARE(create.count(), 0);
    } else {
        QCOMPARE(asked.count(), 0);
        QCOMPARE(create.count(), 1);
        QCOMPARE(int(create.first().first().value<SEAL_TYPE>()), kind);
    }
}

void TestExpandPane::toolbarCanMoveAndFloat()
{
    ExpandPane1 pane;
    QVERIFY(pane.isFloatable());
    QVERIFY(pane.isMovable());
    pane.setOrientation(Qt::Vertical);
    pane.adjustSize();
    // The grab must make a picture that can be written, in a folder of this test's own.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // grab() paints the toolbar without it being shown, so adjustSize() has to give it its
    // vertical size first.
    QVERIFY(pane.grab().save(dir.filePath(QStringLiteral("expandpane.png"))));
}

// In the program: the table button gives the active document a table to place, in the colour
// of the toolbar's swatch.
void TestExpandPane::buttonMakesAnElementToPlace()
{
    // Declared before the window, so it outlives the window when the test ends.
    ScriptedDialogs dialogs;
    MainWindow w;
    w.show();
    // Makes a new document through the menu. Matching only the start of the text ignores what may
    // follow it, such as a shortcut.
    for (QAction* menu : w.menuBar()->actions())
        for (QAction* a : menu->menu()->actions())
            if (a->text().startsWith(QStringLiteral("新建(&N)")))
                a->trigger();
    CMyMdiSubWindow* doc = w.getActiveMdiSubWin();
    QVERIFY(doc);
    // The colour has to be set before the button is triggered, since the table takes it when it is
    // made.
    w.fontToolBar()->setColor(QColor(0, 0, 160));
    w.drawingToolBar()->actions().at(14)->trigger();

    LabelGraphicsView* view = doc->getView();
    QCOMPARE(view->getViewOp(), LabelGraphicsView::PM_PLACE);
    // Checked before first(), which needs a list that is not empty.
    QCOMPARE(view->getCreatObjLst().size(), 1);
    auto* table = dynamic_cast<CTableSeal*>(view->getCreatObjLst().first());
    QVERIFY(table);
    QCOMPARE(table->color, QColor(0, 0, 160));
    // Nothing here chooses a row count, so three is what a new table starts with.
    QCOMPARE(table->iRowNum, 3);
}

SEAL_TEST_MAIN(TestExpandPane)
#include "tst_expandpane.moc"
