/*
 * Drives a LabelGraphicsView through CanvasDriver with synthetic mouse and drag events, then
 * checks what stands on the page. Items get there in two ways: CreateSeal, InsertTemSeal and
 * pasteSeals fill a pending list that a click puts down, while a drop decodes its bytes and acts
 * at once. Seal centres are in millimetres and scene points in hundredths of one, hence the
 * division by 100 wherever the two are compared. Test functions build their own canvas, so no page
 * state passes from one to the next.
 */
#include <QtTest>

#include <QApplication>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>

#include <cmath>
#include <memory>

#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "model/SealItemList.h"
#include "model/SealPlatform.h"
#include "support/CTestSeal.h"
#include "support/CanvasDriver.h"
#include "support/SealTestMain.h"
#include "support/TestPictures.h"

// Lets the signal argument recorded by QSignalSpy be read back with value<OPerateOb>(). It has to
// stand at global scope, before the first such use.
Q_DECLARE_METATYPE(OPerateOb)

// New, pasted and dropped items: the placement list that follows the pointer, centring on the
// mean of the centres, copies that are independent of their originals, and "LibItem" drops,
// whose bytes come from outside and must read cleanly before anything changes.
class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    // The spies store signal arguments by their registered type, so the registration has to run
    // before the first test creates one.
    void initTestCase() { qRegisterMetaType<OPerateOb>(); }

    void centresMeanOnClickPoint();
    void placingOneSelectsItSeveralNone();
    void templateWithGroupKeepsDistances();
    void producersReplacePendingItems();
    void createSealTakesOnlyItemKinds_data();
    void createSealTakesOnlyItemKinds();
    void pastingTwiceGivesIndependentCopies();
    void droppedPictureOnSealSetsItsIcon();
    void droppedPictureElsewhereIsPlaced_data();
    void droppedPictureElsewhereIsPlaced();
    void foreignDragIsRefused();
    void dragMoveAcceptedOverPageOnly();
    void badLibItemDataChangesNothing_data();
    void badLibItemDataChangesNothing();
};

namespace {

// Absolute tolerance on both axes, in the unit of the points given. It is used where a position
// went through snapping, a division by 100 or a sum, so that exact equality could fail on rounding
// alone.
bool near(const QPointF& a, const QPointF& b, double eps = 1e-6)
{
    return std::fabs(a.x() - b.x()) < eps && std::fabs(a.y() - b.y()) < eps;
}

// The caller owns the seal until a view takes it. Tests that only need its bytes delete it
// themselves or hold it in a unique_ptr.
CSealBase* roundSeal(const QPointF& centreMm)
{
    auto* seal = dynamic_cast<CSealBase*>(createSeal(SEAL_YUANG));
    seal->SetCenterPt(centreMm);
    return seal;
}

// An image element carrying a picture, as the icon list drags it (a test seal stands in for the
// element's class under its kind).
QByteArray imageElementBytes(const QImage& picture)
{
    // Lives on the stack: the bytes are written before the function returns, so the element is
    // gone again by the time a test compares instance counts.
    CTestSeal image(SEAL_IMAGE);
    image.sealIcon.image = picture;
    return sealItemListBytes({&image});
}

// Sends a drag enter, a move and a drop of the data at the scene point; returns whether the
// drop was accepted.
struct DragResult
{
    bool enterAccepted = false;
    bool moveAccepted = false;
    bool dropAccepted = false;
};

// The three events go out whatever the earlier ones answered, unlike a real drag, where a refused
// enter is followed by no drop. That way the drop handler's own refusal is tested too. sendEvent
// returns after handling, so the data and the events can live on the stack.
DragResult dragAndDrop(CanvasDriver& c, const QString& format, const QByteArray& bytes, const QPointF& pt)
{
    QMimeData data;
    data.setData(format, bytes);
    const QPointF pos(c.toViewport(pt));
    DragResult r;
    QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c.view.viewport(), &enter);
    r.enterAccepted = enter.isAccepted();
    QDragMoveEvent move(pos.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c.view.viewport(), &move);
    r.moveAccepted = move.isAccepted();
    QDropEvent drop(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c.view.viewport(), &drop);
    // Accepting is not enough: the action must still be a copy, so a handler that turned the drop
    // into a move would count as refusing it.
    r.dropAccepted = drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    return r;
}

} // namespace

void TestPlacement::centresMeanOnClickPoint()
{
    CanvasDriver c;
    // The third seal lies off the line on purpose. The mean of the centres is (20, 20), but the
    // middle of the box round them is (20, 25), so centring on the box would fail the checks
    // below.
    QList<CSealBase*> seals{roundSeal(QPointF(10, 10)), roundSeal(QPointF(20, 10)), roundSeal(QPointF(30, 40))};
    QList<QGraphicsItem*> items(seals.begin(), seals.end());

    // Centring alone: the mean (20, 20) goes to (50, 50), the distances stay.
    QPointF target(50, 50);
    c.view.setCenterPoint(items, target);
    // The offset is (50, 50) - (20, 20) = (30, 30) for all three, so (30, 40) ends at (60, 70).
    QCOMPARE(seals[0]->GetCenterPt(), QPointF(40, 40));
    QCOMPARE(seals[1]->GetCenterPt(), QPointF(50, 40));
    QCOMPARE(seals[2]->GetCenterPt(), QPointF(60, 70));

    // Placed by a click: the pending frame follows the pointer, the click puts the mean on the
    // click point, all three enter the page.
    for (CSealBase* s : seals)
        s->SetCenterPt(s->GetCenterPt() - QPointF(30, 30));
    // Created only now, so that the single signal expected later can come only from the placing.
    QSignalSpy finished(&c.view, &LabelGraphicsView::OperateFinish);
    c.view.InsertTemSeal(items);
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_PLACE);
    c.moveTo(QPointF(9000, 12000));
    // Compared with the items' own bound, not with a fixed point, so the check holds wherever
    // snapping puts the pointer.
    QVERIFY(near(c.view.getScene()->getSelectRcKuang().center(), getBround(items).center()));
    QCOMPARE(c.view.getGraphicsItemNum(), 0); // pending items are not on the page

    c.click(QPointF(5000, 5000));
    // With the mean on (50, 50) the seals would stand at (40, 40), (50, 40) and (60, 70); d is
    // what snapping adds to that. If the click point is already on the grid, d is (0, 0).
    const QPointF d = c.snapped(QPointF(5000, 5000)) / 100 - QPointF(50, 50);
    QVERIFY(near(seals[0]->GetCenterPt(), QPointF(40, 40) + d));
    QVERIFY(near(seals[1]->GetCenterPt(), QPointF(50, 40) + d));
    QVERIFY(near(seals[2]->GetCenterPt(), QPointF(60, 70) + d));
    // The list is in layer order (paste list, template, drag data): its first item stays on top.
    QCOMPARE(c.view.getLayerItems(), (QList<QGraphicsItem*>{seals[0], seals[1], seals[2]}));
    QVERIFY(c.view.getCreatObjLst().isEmpty());
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_SELECT);
    QVERIFY(c.view.docIsModify());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().value<OPerateOb>(), OP_DOC_CHANGED);
    QVERIFY(!c.view.EnableUndo()); // placing is not undoable
    for (CSealBase* s : seals)
        QVERIFY(s->flags() & QGraphicsItem::ItemIsSelectable);
}

void TestPlacement::placingOneSelectsItSeveralNone()
{
    CanvasDriver c;
    c.view.CreateSeal(SEAL_YUANG, Qt::blue);
    c.click(QPointF(6000, 6000));
    QCOMPARE(c.view.getSelectedItems().size(), 1);
    QVERIFY(c.view.getScene()->getSelectRcKuang().isEmpty()); // so the handles show

    QList<QGraphicsItem*> two{roundSeal(QPointF(0, 0)), roundSeal(QPointF(50, 0))};
    c.view.InsertTemSeal(two);
    c.moveTo(QPointF(10000, 16000));
    c.click(QPointF(10000, 16000));
    // Empty, not just free of the two new seals: placing several also drops the selection that the
    // first click left on the single seal.
    QVERIFY(c.view.getSelectedItems().isEmpty());
    QVERIFY(c.view.getScene()->getSelectRcKuang().isEmpty());
    QCOMPARE(c.view.getGraphicsItemNum(), 3);
}

void TestPlacement::templateWithGroupKeepsDistances()
{
    CanvasDriver c;
    auto* group = new CZhuHeSeal;
    group->addToGroup({roundSeal(QPointF(10, 10)), roundSeal(QPointF(60, 10))});
    CSealBase* seal = roundSeal(QPointF(35, 70));
    // Taken before the placing, because the expected positions are these centres plus one common
    // offset.
    const QList<CSealBase*> members = group->members();
    const QPointF m0 = members[0]->GetCenterPt(), m1 = members[1]->GetCenterPt(), s0 = seal->GetCenterPt();

    // The group counts once in the mean. Counting its members singly would give (35, 30) instead
    // of (35, 40), and the checks below would be 10 mm off in y.
    c.view.InsertTemSeal({group, seal});
    c.click(QPointF(10000, 15000));

    // The group's centre is (35, 10); the mean of (35, 10) and (35, 70) is (35, 40).
    const QPointF d = c.snapped(QPointF(10000, 15000)) / 100 - QPointF(35, 40);
    QVERIFY(near(members[0]->GetCenterPt(), m0 + d));
    QVERIFY(near(members[1]->GetCenterPt(), m1 + d));
    QVERIFY(near(seal->GetCenterPt(), s0 + d));
    QCOMPARE(c.view.getGraphicsItemNum(), 2);
    // The group was moved as a whole, not dissolved and rebuilt: its members are still its
    // children.
    QCOMPARE(members[0]->parentItem(), group);
}

void TestPlacement::producersReplacePendingItems()
{
    // While this is in scope, seals made for the kind are counted by CTestSeal::instances(), which
    // is how the test sees pending items being deleted.
    ScopedTestSealKind kind(SEAL_STARX);
    CanvasDriver c;
    const int before = CTestSeal::instances();
    c.view.CreateSeal(SEAL_STARX, Qt::green);
    c.view.CreateSeal(SEAL_STARX, Qt::green); // the first pending item is deleted
    QCOMPARE(CTestSeal::instances(), before + 1);
    c.click(QPointF(6000, 6000));
    QCOMPARE(c.view.getGraphicsItemNum(), 1);
    auto* placed = dynamic_cast<CSealBase*>(c.view.getLayerItems().first());
    QCOMPARE(placed->color, QColor(Qt::green));

    // A paste of nothing usable ends placing.
    c.view.CreateSeal(SEAL_STARX, Qt::green);
    QList<QGraphicsItem*> nothing;
    // The empty list still replaces what was pending: the third seal is deleted, so only the
    // placed one is left in the count, and the next click has nothing to put down.
    c.view.pasteSeals(nothing);
    QCOMPARE(CTestSeal::instances(), before + 1);
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_SELECT);
    c.click(QPointF(12000, 12000));
    QCOMPARE(c.view.getGraphicsItemNum(), 1);
}

void TestPlacement::createSealTakesOnlyItemKinds_data()
{
    // An int rather than SEAL_TYPE, so that rows can carry numbers that are no kind at all; the
    // test casts just before the call.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("made");
    QTest::newRow("group") << int(SEAL_ZHUHE) << false;
    QTest::newRow("round company seal") << int(SEAL_YUANG) << true;
    QTest::newRow("beyond the last kind") << 41 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestPlacement::createSealTakesOnlyItemKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, made);
    CanvasDriver c;
    c.view.CreateSeal(SEAL_TYPE(kind), Qt::blue);
    QCOMPARE(c.view.getCreatObjLst().size(), made ? 1 : 0);
    // A refused kind must not leave the view in placing mode with nothing to place.
    QCOMPARE(c.view.getViewOp(), made ? LabelGraphicsView::PM_PLACE : LabelGraphicsView::PM_SELECT);
    if (made)
        QCOMPARE(dynamic_cast<CSealBase*>(c.view.getCreatObjLst().first())->color, QColor(Qt::blue));
}

void TestPlacement::pastingTwiceGivesIndependentCopies()
{
    CanvasDriver c;
    CSealBase* seal = c.addSeal(QPointF(40, 40));
    CZhuHeSeal* group = c.addGroup({QPointF(40, 120), QPointF(100, 120)});
    QList<QGraphicsItem*> pasteList{seal, group};

    // The same list goes in twice, so pasteSeals must place copies and leave the list naming the
    // originals, which is checked after the second click.
    c.view.pasteSeals(pasteList);
    c.click(QPointF(10000, 20000));
    c.view.pasteSeals(pasteList);
    c.click(QPointF(12000, 24000));

    QCOMPARE(pasteList, (QList<QGraphicsItem*>{seal, group}));
    const QList<QGraphicsItem*> layers = c.view.getLayerItems();
    // Two originals and two pastes of two items: 2 + 2 * 2 = 6, that is three seals and three
    // groups. Members are not counted.
    QCOMPARE(layers.size(), 6);
    QList<CSealBase*> seals;
    QList<CZhuHeSeal*> groups;
    for (QGraphicsItem* item : layers) {
        if (auto* s = dynamic_cast<CSealBase*>(item))
            seals << s;
        else if (auto* g = dynamic_cast<CZhuHeSeal*>(item))
            groups << g;
    }
    QCOMPARE(seals.size(), 3);
    QCOMPARE(groups.size(), 3);
    for (CZhuHeSeal* g : groups)
        QCOMPARE(g->members().size(), 2);
    // Every copy is its own item with its own members.
    QSet<QGraphicsItem*> distinct;
    for (CZhuHeSeal* g : groups)
        for (CSealBase* m : g->members())
            distinct.insert(m);
    // Three groups with two members each. A member shared between groups would enter the set once
    // and bring the number below 6.
    QCOMPARE(distinct.size(), 6);

    // Moving one copy leaves the other copy and the original where they are.
    const QPointF original = seal->GetCenterPt();
    // Picks the two copies wherever the original stands among the three. With the original last,
    // copy1 is at 0 and copy2 at 1; with it first, they are at 1 and 2; with it in the middle, at
    // 0 and 2.
    CSealBase* copy1 = seals.at(0) == seal ? seals.at(1) : seals.at(0);
    CSealBase* copy2 = seals.at(2) == seal ? seals.at(1) : seals.at(2);
    const QPointF other = copy2->GetCenterPt();
    copy1->SetCenterPt(copy1->GetCenterPt() + QPointF(5, 5));
    QCOMPARE(seal->GetCenterPt(), original);
    QCOMPARE(copy2->GetCenterPt(), other);
    const QPointF firstMember = group->members().first()->GetCenterPt();
    CZhuHeSeal* groupCopy = groups.at(0) == group ? groups.at(1) : groups.at(0);
    // Moving a group moves its members, so a member shared with the original would show up in the
    // next check.
    groupCopy->SetCenterPt(QPointF(0, 0));
    QCOMPARE(group->members().first()->GetCenterPt(), firstMember);
}

void TestPlacement::droppedPictureOnSealSetsItsIcon()
{
    ScopedTestSealKind imageKind(SEAL_IMAGE);
    CanvasDriver c;
    CSealBase* seal = c.addSeal(QPointF(60, 60));
    // Adding the seal may have marked the document, so the mark is cleared to let the later check
    // speak for the drop alone.
    c.view.setDocModify(false);
    const int before = CTestSeal::instances();
    QSignalSpy finished(&c.view, &LabelGraphicsView::OperateFinish);

    // The drop point is (65, 62) mm, off the seal's centre at (60, 60) but still on it.
    const DragResult r = dragAndDrop(c, QStringLiteral("LibItem"), imageElementBytes(testDiscPicture()),
                                     QPointF(6500, 6200));
    QVERIFY(r.enterAccepted && r.moveAccepted && r.dropAccepted);
    QCOMPARE(c.view.getGraphicsItemNum(), 1); // nothing placed
    QCOMPARE(CTestSeal::instances(), before);  // the dropped element is gone
    QCOMPARE(seal->sealIcon.image.size(), testDiscPicture().size());
    // Both pictures are brought to one format first, since the stream may return the same pixels
    // in another one.
    QCOMPARE(seal->sealIcon.image.convertToFormat(QImage::Format_RGB32),
             testDiscPicture().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(seal->sealIcon.color, seal->color); // the icon takes the seal's ink
    QCOMPARE(c.view.getSelectedItems(), QList<QGraphicsItem*>{seal});
    QVERIFY(c.view.docIsModify());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_SELECT);
}

void TestPlacement::droppedPictureElsewhereIsPlaced_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::newRow("empty page") << QPointF(15000, 25000);
    QTest::newRow("onto a group") << QPointF(8000, 16000); // between the members
}

void TestPlacement::droppedPictureElsewhereIsPlaced()
{
    QFETCH(QPointF, at);
    ScopedTestSealKind imageKind(SEAL_IMAGE);
    CanvasDriver c;
    CZhuHeSeal* group = c.addGroup({QPointF(40, 160), QPointF(120, 160)});
    // QImage shares its pixels until one side is written, so this keeps the old icon even if the
    // member's is changed later.
    const QImage before = group->members().first()->sealIcon.image;

    const DragResult r = dragAndDrop(c, QStringLiteral("LibItem"), imageElementBytes(testDiscPicture()), at);
    QVERIFY(r.dropAccepted);
    QCOMPARE(c.view.getGraphicsItemNum(), 2);
    // The newest item stands at layer 0, so the dropped element comes first and the group second.
    auto* placed = dynamic_cast<CSealBase*>(c.view.getLayerItems().first());
    QVERIFY(placed);
    QCOMPARE(placed->sealType, int(SEAL_IMAGE));
    QVERIFY(near(placed->GetCenterPt(), c.snapped(at) / 100));
    QCOMPARE(c.view.getSelectedItems(), QList<QGraphicsItem*>{placed});
    QCOMPARE(group->members().first()->sealIcon.image, before);
    QVERIFY(c.view.docIsModify());
}

void TestPlacement::foreignDragIsRefused()
{
    CanvasDriver c;
    const std::unique_ptr<CSealBase> source(roundSeal(QPointF(0, 0)));
    // The same bytes are dropped under both formats, so the format name alone decides between
    // refusal and placing.
    const QByteArray bytes = sealItemListBytes({source.get()});
    const DragResult r = dragAndDrop(c, QStringLiteral("text/plain"), bytes, QPointF(5000, 5000));
    QVERIFY(!r.enterAccepted);
    QVERIFY(!r.dropAccepted);
    QCOMPARE(c.view.getGraphicsItemNum(), 0);
    QVERIFY(!c.view.docIsModify());

    // A seal from the system list lands in its default red, centred on the drop point.
    const DragResult ok = dragAndDrop(c, QStringLiteral("LibItem"), bytes, QPointF(5000, 5000));
    QVERIFY(ok.enterAccepted && ok.dropAccepted);
    QCOMPARE(c.view.getGraphicsItemNum(), 1);
    auto* seal = dynamic_cast<CSealBase*>(c.view.getLayerItems().first());
    QCOMPARE(seal->color, QColor(Qt::red));
    QVERIFY(near(seal->GetCenterPt(), c.snapped(QPointF(5000, 5000)) / 100));
}

void TestPlacement::dragMoveAcceptedOverPageOnly()
{
    CanvasDriver c;
    QMimeData data;
    // Not a readable item list, yet enter and move accept it: the bytes matter only at the drop.
    data.setData(QStringLiteral("LibItem"), QByteArray("x"));
    QDragEnterEvent enter(c.toViewport(QPointF(10000, 10000)), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(c.view.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    // Sends a new event for each point, because the answer is kept in the event itself.
    auto accepted = [&](const QPointF& pt) {
        QDragMoveEvent move(c.toViewport(pt), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c.view.viewport(), &move);
        return move.isAccepted();
    };
    QVERIFY(accepted(QPointF(10000, 10000)));
    QVERIFY(!accepted(QPointF(-1500, 10000)));
    QVERIFY(!accepted(QPointF(10000, 31000)));
    // Outside page view mode the page's edge no longer limits the drop: the point refused above is
    // now accepted.
    c.view.setPageViewMode(false);
    QVERIFY(accepted(QPointF(-1500, 10000)));
}

void TestPlacement::badLibItemDataChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    CSealBase* seal = roundSeal(QPointF(10, 10));
    const QByteArray good = sealItemListBytes({seal});
    // The rows below need only the bytes, and the seal never enters a page that would delete it.
    delete seal;

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << good.left(good.size() / 2);
    // The list itself reads well here, so the reader also has to check that it ended where the
    // data ends.
    QTest::newRow("trailing bytes") << good + QByteArray("xyz");
    QTest::newRow("empty list") << sealItemListBytes({});
    QByteArray huge;
    {
        QDataStream s(&huge, QIODevice::WriteOnly);
        s.setVersion(kSealStreamVersion);
        // Announces 2147483647 items but holds only the first one's kind. The count cannot be
        // believed before the items are read, least of all to reserve room for them.
        s << qint16(kItemListVersion) << qint32(0x7fffffff) << qint32(SEAL_YUANG);
    }
    QTest::newRow("huge count") << huge;
    QByteArray unknown;
    {
        QDataStream s(&unknown, QIODevice::WriteOnly);
        s.setVersion(kSealStreamVersion);
        // A believable count of one, followed by a number that is no item kind.
        s << qint16(kItemListVersion) << qint32(1) << qint32(99);
    }
    QTest::newRow("unknown kind") << unknown;
    // The leading 16-bit version reads as -1 here.
    QTest::newRow("garbage") << QByteArray(64, '\xff');
}

void TestPlacement::badLibItemDataChangesNothing()
{
    QFETCH(QByteArray, bytes);
    CanvasDriver c;
    CSealBase* seal = c.addSeal(QPointF(60, 60));
    // Selected beforehand, so the last check can tell that a failed drop leaves the selection
    // alone as well as the page.
    seal->setSelected(true);
    c.view.setDocModify(false);
    QSignalSpy finished(&c.view, &LabelGraphicsView::OperateFinish);

    const DragResult r = dragAndDrop(c, QStringLiteral("LibItem"), bytes, QPointF(15000, 15000));
    // Only the drop must be refused; the enter and move answers are left open, as they do not
    // depend on the bytes being readable.
    QVERIFY(!r.dropAccepted);
    QCOMPARE(c.view.getGraphicsItemNum(), 1);
    QVERIFY(!c.view.docIsModify());
    QVERIFY(finished.isEmpty());
    QCOMPARE(c.view.getSelectedItems(), QList<QGraphicsItem*>{seal});
}

// The class is declared in a source file, so its moc output has to be included after it, at the
// end.
SEAL_TEST_MAIN(TestPlacement)
#include "tst_placement.moc"
