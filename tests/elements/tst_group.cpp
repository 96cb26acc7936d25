// The group item: members, rectangle and centre, moving, colour, drawing, release, and its
// record inside an item list.

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

#include "elements/CZhuHeSeal.h"
#include "model/SealItemList.h"
#include "tests/support/CTestSeal.h"
#include "tests/support/SealTestMain.h"
#include "tests/support/StreamBytes.h"

namespace {
// The test kind borrows a kind number; the scoped registration puts the program's own entry back.
constexpr int kKind = SEAL_YUANG;

// The frame is 20 by 20 mm around a centre given in mm, while bounding rectangles count in
// hundredths of a mm. The caller owns the seal until a group or scene takes it over.
CTestSeal* squareSeal(QPointF centre, QColor colour = Qt::red)
{
    auto* s = new CTestSeal(kKind);
    s->mainKuang = CKuang(20, 20, 1, KUANG_RECT, 0);
    s->setPos(centre);
    s->SetColor(colour);
    return s;
}
}  // namespace

// The tests hand heap-made seals to a group and follow them through the group's answers, the
// seals' own fields, their draw counters and the instance count of CTestSeal.
class TestGroup : public QObject
{
    Q_OBJECT

private slots:
    void rectangleCentreAndMove();
    void adoptsOnlySeals();
    void colourIsFirstMembersAndGoesToAll();
    void emptyGroup();
    void drawsEveryMemberOnce();
    void releaseKeepsMembersInScene();
    void containsOnlyDirectMembers();
    void ownsItsMembers();
    void roundTripThroughItemList();

private:
    // Made with the test object, so the registration is in place before the first test and lasts
    // past the last one.
    ScopedTestSealKind m_kind{kKind};
};

void TestGroup::rectangleCentreAndMove()
{
    CZhuHeSeal group(nullptr);
    CTestSeal* a = squareSeal(QPointF(10, 10));
    CTestSeal* b = squareSeal(QPointF(30, 10));
    group.addToGroup({a, b});
    // The members cover 0 to 20 and 20 to 40 mm across and 0 to 20 mm down, which is 4000 by 2000
    // units, plus 50 on each side.
    QCOMPARE(group.boundingRect(), QRectF(-50, -50, 4100, 2100));
    QCOMPARE(group.GetCenterPt(), QPointF(20, 10));

    // The centre goes from (20, 10) to (25, 0), so both members shift by (5, -10) while the group
    // itself stays at the origin.
    group.SetCenterPt(QPointF(25, 0));
    QCOMPARE(a->pos(), QPointF(15, 0));
    QCOMPARE(b->pos(), QPointF(35, 0));
    QCOMPARE(group.pos(), QPointF(0, 0));
    QCOMPARE(group.GetCenterPt(), QPointF(25, 0));

    // On the group, setPos places the centre too: from (25, 0) to the origin is -25, which takes a
    // from 15 to -10. A plain item move to (0, 0) would leave a where it was.
    group.setPos(0.0, 0.0);
    QCOMPARE(a->pos(), QPointF(-10, 0));
    QCOMPARE(group.pos(), QPointF(0, 0));
    QCOMPARE(group.transform(), QTransform());
}

void TestGroup::adoptsOnlySeals()
{
    CZhuHeSeal group(nullptr);
    auto* inner = new CZhuHeSeal(nullptr);
    CTestSeal* a = squareSeal(QPointF(0, 0));
    CTestSeal* b = squareSeal(QPointF(40, 0));
    QGraphicsRectItem foreign(0, 0, 5, 5);
    // The nested group, the null, the foreign item and the group itself must be skipped, and the
    // two seals kept in the order given.
    group.addToGroup({inner, a, nullptr, &foreign, b, &group});
    QCOMPARE(group.members(), QList<CSealBase*>({a, b}));
    QCOMPARE(group.childItems().size(), 2);
    QVERIFY(!inner->parentItem());
    QVERIFY(!foreign.parentItem());
    QCOMPARE(a->pos(), QPointF(0, 0));  // adopting keeps the member's place on the page
    QCOMPARE(b->pos(), QPointF(40, 0));
    // The group did not take it, so the test has to delete it.
    delete inner;
}

void TestGroup::colourIsFirstMembersAndGoesToAll()
{
    CZhuHeSeal group(nullptr);
    CTestSeal* a = squareSeal(QPointF(0, 0), Qt::red);
    CTestSeal* b = squareSeal(QPointF(30, 0), Qt::blue);
    group.addToGroup({a, b});
    QCOMPARE(group.getColor(), QColor(Qt::red));
    // Gives the seal a picture to lose; otherwise the null check below could pass without
    // SetColor() clearing anything.
    a->sealImg = QImage(4, 4, QImage::Format_ARGB32);
    group.SetColor(Qt::green);
    QCOMPARE(a->color, QColor(Qt::green));
    QCOMPARE(b->color, QColor(Qt::green));
    QCOMPARE(b->sealIcon.color, QColor(Qt::green));
    QVERIFY(a->sealImg.isNull());
}

void TestGroup::emptyGroup()
{
    CZhuHeSeal group(nullptr);
    QCOMPARE(group.boundingRect(), QRectF(0, 0, 0, 0));
    QCOMPARE(group.GetCenterPt(), QPointF(0, 0));
    QVERIFY(!group.getColor().isValid());
    // Without members these setters have nothing to change and must not give the group a
    // rectangle.
    group.SetColor(Qt::green);
    group.SetCenterPt(QPointF(5, 5));
    QCOMPARE(group.boundingRect(), QRectF(0, 0, 0, 0));
    QImage img(10, 10, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    group.drawObject(&p);
    group.paint(&p, nullptr, nullptr);
    p.end();
    QCOMPARE(img.pixel(5, 5), qRgb(255, 255, 255));
    // Its entry in a list is the kind 0 and a nested empty list.
    QCOMPARE(itemListBytes({&group}).toHex(' '), QByteArray("00 03 00 00 00 01 00 00 00 00 00 03 00 00 00 00"));
}

// A second draw from paint() would raise the counters to 2. In a scene the members are child items
// that the scene paints itself, so the group must add nothing.
void TestGroup::drawsEveryMemberOnce()
{
    CZhuHeSeal group(nullptr);
    CTestSeal* a = squareSeal(QPointF(0, 0));
    CTestSeal* b = squareSeal(QPointF(30, 0));
    group.addToGroup({a, b});
    QImage img(10, 10, QImage::Format_ARGB32);
    QPainter p(&img);
    group.drawObject(&p);
    group.paint(&p, nullptr, nullptr);  // the group's own paint draws nothing
    p.end();
    QCOMPARE(a->drawShiJiCalls, 1);
    QCOMPARE(b->drawShiJiCalls, 1);
}

void TestGroup::releaseKeepsMembersInScene()
{
    QGraphicsScene scene;
    auto* group = new CZhuHeSeal(nullptr);
    CTestSeal* a = squareSeal(QPointF(10, 10));
    CTestSeal* b = squareSeal(QPointF(30, 10));
    scene.addItem(a);
    scene.addItem(b);
    group->addToGroup({a, b});
    // Adding the parent brings its children into the scene with it.
    scene.addItem(group);
    QCOMPARE(a->parentItem(), group);

    // Releasing must undo the parent link without moving the members or taking them out of the
    // scene; the group stays there too, empty.
    group->clearContain();
    QVERIFY(group->childItems().isEmpty());
    QCOMPARE(group->scene(), &scene);
    for (CTestSeal* s : {a, b}) {
        QVERIFY(!s->parentItem());
        QCOMPARE(s->scene(), &scene);
    }
    QCOMPARE(a->pos(), QPointF(10, 10));
    QCOMPARE(b->pos(), QPointF(30, 10));
    QCOMPARE(group->boundingRect(), QRectF(0, 0, 0, 0));
}

void TestGroup::containsOnlyDirectMembers()
{
    CZhuHeSeal one(nullptr), other(nullptr);
    CTestSeal* a = squareSeal(QPointF(0, 0));
    CTestSeal* b = squareSeal(QPointF(30, 0));
    one.addToGroup({a});
    other.addToGroup({b});
    QVERIFY(one.bContain(a));
    QVERIFY(!one.bContain(b));
    QVERIFY(!one.bContain(&one));
    QVERIFY(!one.bContain(nullptr));
}

void TestGroup::ownsItsMembers()
{
    // The test compares against this starting count, so seals alive elsewhere do not matter.
    const int alive = CTestSeal::instances();
    {
        // The block ends the group's life before the last count; a leaked member would leave that
        // count above alive.
        CZhuHeSeal group(nullptr);
        group.addToGroup({squareSeal(QPointF(0, 0)), squareSeal(QPointF(1, 1))});
        QCOMPARE(CTestSeal::instances(), alive + 2);
    }
    QCOMPARE(CTestSeal::instances(), alive);
}

void TestGroup::roundTripThroughItemList()
{
    CZhuHeSeal group(nullptr);
    group.addToGroup({squareSeal(QPointF(10, 10), Qt::red), squareSeal(QPointF(30, 10), Qt::blue),
                      squareSeal(QPointF(-5, 70), Qt::green)});
    const QByteArray bytes = itemListBytes({&group});
    // The group's entry: kind 0, then a nested list of version 3 holding three members.
    QCOMPARE(bytes.mid(6, 10).toHex(' '), QByteArray("00 00 00 00 00 03 00 00 00 03"));
    // The outer list takes 2 bytes of version and 4 of count, the group 4 of kind, and the nested
    // list 6 more: 16 bytes. The first member's kind follows, 0x18 or 24, the number of kKind.
    QCOMPARE(bytes.mid(16, 4).toHex(), QByteArray("00000018"));

    // Counted while the three original members live, so just the seals read back make a
    // difference.
    const int alive = CTestSeal::instances();
    QDataStream::Status status;
    const QList<QGraphicsItem*> items = readItemList(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(items.size(), 1);
    // Deletes the group even if a later check fails and returns; read merely borrows it.
    std::unique_ptr<QGraphicsItem> owner(items.first());
    auto* read = dynamic_cast<CZhuHeSeal*>(items.first());
    QVERIFY(read);
    const QList<CSealBase*> members = read->members();
    QCOMPARE(members.size(), 3);
    QCOMPARE(members[0]->pos(), QPointF(10, 10));
    QCOMPARE(members[1]->pos(), QPointF(30, 10));
    QCOMPARE(members[2]->pos(), QPointF(-5, 70));
    QCOMPARE(members[1]->color, QColor(Qt::blue));
    QCOMPARE(read->pos(), QPointF(0, 0));
    QCOMPARE(read->boundingRect(), group.boundingRect());
    // Writing the group again also covers stored fields that are not compared one by one.
    QCOMPARE(itemListBytes({read}), bytes);
    // Deleting the group must take its three members along; read and members dangle from here on.
    owner.reset();
    QCOMPARE(CTestSeal::instances(), alive);
}

SEAL_TEST_MAIN(TestGroup)
#include "tst_group.moc"
