// The document window: the close question and what each answer does, grouping and
// ungrouping, and the relays and forwarders the main window relies on.

#include <QtTest>

#include "document/CMyMdiSubWindow.h"
#include "document/CustomRulerWidget.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "support/CRingTestSeal.h"
#include "support/ScriptedDialogs.h"
#include "support/SealTestMain.h"
#include "support/TempProgramDir.h"

namespace {

constexpr int kKind = SEAL_YUANG;

CRingTestSeal* ring(QPointF centreMm)
{
    auto* s = new CRingTestSeal(kKind);
    s->SetCenterPt(centreMm);
    return s;
}

void addItems(CMyMdiSubWindow& win, QList<QGraphicsItem*> items)
{
    win.getView()->addSealItems(items);
}

QList<CZhuHeSeal*> groupsOf(CMyMdiSubWindow& win)
{
    QList<CZhuHeSeal*> groups;
    for (QGraphicsItem* item : win.getAllSeals()) {
        if (auto* g = dynamic_cast<CZhuHeSeal*>(item))
            groups << g;
    }
    return groups;
}

}  // namespace

class TestDocWindow : public QObject
{
    Q_OBJECT

private slots:
    void closeAsksOnlyWhenModified_data();
    void closeAsksOnlyWhenModified();
    void groupingTwoSealsAndUngroupingThem();
    void groupingASelectionWithGroupsMakesOneFlatGroup();
    void groupCommandWithoutASelectionToGroupDoesNothing();
    void relaysAndZoomBounds();
    void closingIsAnnouncedWhileTheWindowIsWhole_data();
    void closingIsAnnouncedWhileTheWindowIsWhole();

private:
    const ScopedTestSealKind ringKind{kKind, ringTestSealKind(kKind)};
};

void TestDocWindow::closeAsksOnlyWhenModified_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");          // SealDialogs::Answer
    QTest::addColumn<QString>("saveAnswer");  // "" cancels the save dialog; "bad" names a folder that is not there
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    const int yes = SealDialogs::Yes;
    const int no = SealDialogs::No;
    QTest::newRow("unmodified closes") << false << no << "" << true << false;
    QTest::newRow("否 closes without writing") << true << no << "doc" << true << false;
    QTest::newRow("是 and saved closes") << true << yes << "doc" << true << true;
    QTest::newRow("是 and save cancelled stays open") << true << yes << "" << false << false;
    QTest::newRow("是 and save failed stays open") << true << yes << "bad" << false << false;
    // Escape and the box's own close button.
    QTest::newRow("cancelled question stays open") << true << int(SealDialogs::Cancel) << "doc" << false << false;
}

void TestDocWindow::closeAsksOnlyWhenModified()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QString, saveAnswer);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    TempProgramDir dir;
    ScriptedDialogs dialogs;
    dialogs.answers.enqueue(SealDialogs::Answer(answer));
    const QString path = saveAnswer == QLatin1String("bad") ? dir.filePath(QStringLiteral("no such folder/doc"))
                         : saveAnswer.isEmpty()             ? QString()
                                                            : dir.filePath(QStringLiteral("My Seals/doc"));
    dialogs.saveFiles.enqueue(path);

    auto* win = new CMyMdiSubWindow;
    win->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<CMyMdiSubWindow> alive(win);
    addItems(*win, {ring(QPointF(40, 40))});
    if (modified)
        win->setDocModidy(true);
    win->show();

    QCOMPARE(win->close(), closes);
    if (modified) {
        QCOMPARE(dialogs.questions.size(), 1);
        QCOMPARE(dialogs.questions[0].icon, QMessageBox::Question);
        QCOMPARE(dialogs.questions[0].title, QStringLiteral("询问"));
        QCOMPARE(dialogs.questions[0].text, QStringLiteral("文件尚未保存，是否要保存文件?"));
    } else {
        QVERIFY(dialogs.questions.isEmpty());
    }
    QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("My Seals/doc.kvz"))), written);
    if (closes) {
        QTRY_VERIFY(!alive);
    } else {
        QVERIFY(alive);
        QVERIFY(win->isVisible());
        QVERIFY(win->docIsModify());
        QCOMPARE(win->getSealNum(), 1);
        delete win;
    }
}

void TestDocWindow::groupingTwoSealsAndUngroupingThem()
{
    CMyMdiSubWindow win;
    CRingTestSeal* a = ring(QPointF(40, 40));
    CRingTestSeal* b = ring(QPointF(100, 70));
    CRingTestSeal* other = ring(QPointF(150, 150));
    addItems(win, {other, a, b});
    a->setSelected(true);
    b->setSelected(true);
    QSignalSpy modified(&win, &CMyMdiSubWindow::docModied);

    win.OnZuHeSeal();
    QCOMPARE(win.getSealNum(), 2);
    auto* group = dynamic_cast<CZhuHeSeal*>(win.getCurSelectSingleSeal());
    QVERIFY(group);
    QCOMPARE(group->members(), (QList<CSealBase*>{b, a}));
    // The seals keep their places; the group's centre is that of their common rectangle.
    QCOMPARE(a->GetCenterPt(), QPointF(40, 40));
    QCOMPARE(b->GetCenterPt(), QPointF(100, 70));
    QCOMPARE(group->GetCenterPt(), QPointF(70, 55));
    QVERIFY(!other->isSelected());
    QVERIFY(win.docIsModify());
    QVERIFY(!modified.isEmpty());
    QVERIFY(!win.EnableUndo());

    win.setDocModidy(false);
    modified.clear();
    win.OnZuHeSeal();
    QCOMPARE(win.getSealNum(), 3);
    QVERIFY(groupsOf(win).isEmpty());
    QVERIFY(win.getSelectedItems().isEmpty());
    QCOMPARE(a->GetCenterPt(), QPointF(40, 40));
    QCOMPARE(b->GetCenterPt(), QPointF(100, 70));
    QVERIFY(!a->parentItem() && !b->parentItem());
    QVERIFY(a->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(win.docIsModify());
    QVERIFY(!modified.isEmpty());
    QVERIFY(!win.EnableUndo());
}

void TestDocWindow::groupingASelectionWithGroupsMakesOneFlatGroup()
{
    CMyMdiSubWindow win;
    CRingTestSeal* m1 = ring(QPointF(30, 30));
    CRingTestSeal* m2 = ring(QPointF(60, 30));
    CRingTestSeal* loose = ring(QPointF(90, 90));
    auto* old = new CZhuHeSeal;
    old->addToGroup({m1, m2});
    addItems(win, {old, loose});
    old->setSelected(true);
    loose->setSelected(true);

    win.OnZuHeSeal();
    QCOMPARE(win.getSealNum(), 1);
    const QList<CZhuHeSeal*> groups = groupsOf(win);
    QCOMPARE(groups.size(), 1);
    QVERIFY(groups.first() != old);
    // Every member is a seal: no group inside the group, none left loose on the page.
    QCOMPARE(groups.first()->members(), (QList<CSealBase*>{loose, m1, m2}));
    QCOMPARE(groups.first()->childItems().size(), 3);
    QVERIFY(groups.first()->isSelected());
    QVERIFY(!old->scene());
    QVERIFY(old->childItems().isEmpty());
    QCOMPARE(m1->GetCenterPt(), QPointF(30, 30));
    QCOMPARE(loose->GetCenterPt(), QPointF(90, 90));
}

void TestDocWindow::groupCommandWithoutASelectionToGroupDoesNothing()
{
    CMyMdiSubWindow win;
    CRingTestSeal* a = ring(QPointF(40, 40));
    addItems(win, {a, ring(QPointF(80, 40))});
    QSignalSpy modified(&win, &CMyMdiSubWindow::docModied);
    win.OnZuHeSeal();
    a->setSelected(true);
    win.OnZuHeSeal();
    QCOMPARE(win.getSealNum(), 2);
    QVERIFY(groupsOf(win).isEmpty());
    QVERIFY(!win.docIsModify());
    QVERIFY(modified.isEmpty());
}

void TestDocWindow::relaysAndZoomBounds()
{
    CMyMdiSubWindow win;
    QSignalSpy docChanged(&win, &CMyMdiSubWindow::docModied);
    QSignalSpy viewChanged(&win, &CMyMdiSubWindow::ViewOperateFinish);
    QSignalSpy pointer(&win, &CMyMdiSubWindow::MouseAtPageMove);

    emit win.getView()->OperateFinish(OP_DOC_CHANGED);
    emit win.getView()->OperateFinish(OP_VIEW_ONLY);
    QCOMPARE(docChanged.size(), 1);
    QCOMPARE(viewChanged.size(), 1);
    QCOMPARE(docChanged.first().first().value<CMyMdiSubWindow*>(), &win);

    emit win.getView()->MouseAtPageMove(QPointF(1234, 567));
    QCOMPARE(pointer.size(), 1);
    QCOMPARE(win.horizontalRuler()->getMousePos(), QPointF(1234, 567));
    QCOMPARE(win.verticalRuler()->getMousePos(), QPointF(1234, 567));

    // Every zoom goes through one setter that keeps the canvas and both rulers within 0.25..10.
    const QList<std::pair<float, float>> zooms = {{0.1f, 0.25f}, {-3.0f, 0.25f}, {20.0f, 10.0f}, {2.5f, 2.5f}};
    for (const auto& [asked, kept] : zooms) {
        win.setViewScale(asked);
        QCOMPARE(win.getViewScale(), kept);
        QCOMPARE(win.getView()->getScale(), kept);
        QCOMPARE(win.verticalRuler()->getScale(), kept);
    }
    QCOMPARE(viewChanged.size(), 1 + zooms.size());
    // The click-zoom tools set the canvas directly; the document reads the zoom back from it.
    win.getView()->setScale(2.0f);
    QCOMPARE(win.getViewScale(), 2.0f);
    win.OnPressViewCmd(VC_NORMAL);
    QCOMPARE(win.getViewScale(), 1.0f);
    QCOMPARE(win.getView()->getScale(), 1.0f);

    // A colour applied with nothing selected only becomes the document's colour.
    QCOMPARE(win.curColor, QColor(Qt::red));
    win.setSelectedItemColor(QColor(0, 0, 255));
    QCOMPARE(win.curColor, QColor(0, 0, 255));
    QVERIFY(!win.EnableUndo());

    QVERIFY(win.isRulerShow());
    win.setRulerVisible(false);
    QVERIFY(!win.isRulerShow());
    QVERIFY(win.horizScrollBarVisible());
    win.setHorizScrollBarVisible(false);
    QVERIFY(!win.horizScrollBarVisible());
    QVERIFY(win.verizScrollBarVisible());
}

// Whoever holds the window or its items hears of its end first, while the view and every item
// are still whole (it is sent once: as a window that closing deletes is closed, or as a window
// is deleted without being closed), and hears nothing more from it once its parts go.
void TestDocWindow::closingIsAnnouncedWhileTheWindowIsWhole_data()
{
    QTest::addColumn<bool>("closed");
    QTest::newRow("deleted") << false;
    QTest::newRow("closed, deleted on close") << true;
}

void TestDocWindow::closingIsAnnouncedWhileTheWindowIsWhole()
{
    QFETCH(bool, closed);
    auto* win = new CMyMdiSubWindow;
    CRingTestSeal* seal = ring(QPointF(40, 40));
    addItems(*win, {seal});
    seal->setSelected(true);
    win->show();
    int announced = 0;
    int heardAfter = 0;
    QObject listener;
    connect(win, &CMyMdiSubWindow::closing, &listener, [&](CMyMdiSubWindow* closing) {
        ++announced;
        QCOMPARE(closing, win);
        QVERIFY(closing->getView());
        QCOMPARE(closing->getAllSeals(), QList<QGraphicsItem*>{seal});
        QCOMPARE(closing->getCurSelectSingleSeal(), seal);
        QCOMPARE(seal->GetCenterPt(), QPointF(40, 40));
        // The selected item goes with the view: that is no selection change of a live page.
        connect(closing, &CMyMdiSubWindow::selectionChanged, &listener, [&] { ++heardAfter; });
        connect(closing, &CMyMdiSubWindow::docModied, &listener, [&] { ++heardAfter; });
    });
    if (closed) {
        QPointer<CMyMdiSubWindow> guard(win);
        win->setAttribute(Qt::WA_DeleteOnClose);
        QVERIFY(win->close());
        QCOMPARE(announced, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    } else {
        delete win;
    }
    QCOMPARE(announced, 1);
    QCOMPARE(heardAfter, 0);
}

SEAL_TEST_MAIN(TestDocWindow)
#include "tst_docwindow.moc"
