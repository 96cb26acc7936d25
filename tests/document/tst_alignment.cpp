// The eleven alignments and the move of the selection, each one undo step.

#include <QtTest>

#include "document/CRecordCtrl.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "tests/support/CTestSeal.h"
#include "tests/support/SealTestMain.h"

namespace {

using Entry = void (LabelGraphicsView::*)();

// An unrotated 20 × 20 mm seal centred at (x, y) mm.
CTestSeal* squareSeal(double x, double y)
{
    // The centre is given in mm, while rectangles and the page size are in hundredths of a mm. A
    // seal centred at 30 mm has its frame at 20 to 40 mm, and its bounding rectangle, with the 0.5
    // mm margins, at 19.5 to 40.5 mm.
    auto* seal = new CTestSeal(SEAL_YUANG);
    seal->SetMainKuang(CKuang(20, 20, 1, KUANG_RECT, 0));
    seal->SetCenterPt(QPointF(x, y));
    return seal;
}

} // namespace

// Lets the data table hold pointers to member functions, so that a row can name the alignment it
// calls.
Q_DECLARE_METATYPE(Entry)

class TestAlignment : public QObject
{
    Q_OBJECT

    LabelGraphicsView* view = nullptr;

    // Stands outside the private slots, because QtTest would run a slot as a test. The items are
    // selected in list order, which lets a test choose an order that differs from the layers.
    void select(const QList<QGraphicsItem*>& items)
    {
        view->getScene()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
    }

    // Adds the items so that the list's first item ends at layer 0, the reference of the
    // relative alignments.
    void addTopFirst(QList<QGraphicsItem*> items)
    {
        // Works on the by-value copy, so the caller's list keeps its order. The reversal makes the
        // intended reference the last item handed over, which is the one that ends on top.
        std::reverse(items.begin(), items.end());
        view->addSealItems(items);
    }

private slots:
    // QtTest calls this before each test function and each data row, so no selection, record or
    // position carries over.
    void init()
    {
        view = new LabelGraphicsView;
        view->setPageSize(QSizeF(21000, 29700));
    }

    // Deleting the view must also delete the seals added to it, group members included. A seal
    // left over keeps the instance count above zero and fails the test that has just run.
    void cleanup()
    {
        delete view;
        QCOMPARE(CTestSeal::instances(), 0);
    }

    // The two seals are equally large, so aligning their left edges, right edges or centres gives
    // the same x, and likewise for y. With other sizes these rows would need different results.
    void alignTwoSeals_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::newRow("left") << &LabelGraphicsView::setSelectedSameLeft << QPointF(30, 30)
                              << QPointF(30, 50);
        QTest::newRow("right") << &LabelGraphicsView::setSelectedSameRight << QPointF(30, 30)
                               << QPointF(30, 50);
        QTest::newRow("top") << &LabelGraphicsView::setSelectedSameTop << QPointF(30, 30) << QPointF(60, 30);
        QTest::newRow("bottom") << &LabelGraphicsView::setSelectedSameBottom << QPointF(30, 30)
                                << QPointF(60, 30);
        QTest::newRow("x") << &LabelGraphicsView::setSelectedSameX << QPointF(30, 30) << QPointF(30, 50);
        QTest::newRow("y") << &LabelGraphicsView::setSelectedSameY << QPointF(30, 30) << QPointF(60, 30);
        QTest::newRow("xy") << &LabelGraphicsView::setSelectedSameXY << QPointF(30, 30) << QPointF(30, 30);
        // The block's bounding rectangle, 0.5 mm margins included, goes onto the page edge.
        QTest::newRow("page left") << &LabelGraphicsView::setSelectedSamePageLeft << QPointF(10.5, 30)
                                   << QPointF(40.5, 50);
        // The block moves as one: its right edge is at 60 + 10.5 = 70.5 mm and the page ends at
        // 210 mm, so both seals shift by 139.5 mm, from 30 to 169.5 and from 60 to 199.5.
        QTest::newRow("page right") << &LabelGraphicsView::setSelectedSamePageRight << QPointF(169.5, 30)
                                    << QPointF(199.5, 50);
        QTest::newRow("page top") << &LabelGraphicsView::setSelectedSamePageTop << QPointF(30, 10.5)
                                  << QPointF(60, 30.5);
        QTest::newRow("page bottom") << &LabelGraphicsView::setSelectedSamePageBottom << QPointF(30, 266.5)
                                     << QPointF(60, 286.5);
    }

    void alignTwoSeals()
    {
        QFETCH(Entry, entry);
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        CTestSeal* a = squareSeal(30, 30);
        CTestSeal* b = squareSeal(60, 50);
        addTopFirst({a, b});
        // Selected in the opposite order to the layers. The first seal still has to stay put in
        // the relative alignments, which shows that the layer and not the selection order picks
        // the reference.
        select({b, a});
        // Resets the flag after the setup, so that only the alignment can account for the modified
        // state checked below.
        view->setDocModify(false);

        (view->*entry)();
        QCOMPARE(a->GetCenterPt(), first);
        QCOMPARE(b->GetCenterPt(), second);
        QCOMPARE(view->getRecordCtrl()->recordList.size(), 1);
        QVERIFY(view->docIsModify());

        // One undo must bring back both seals, as the whole alignment is a single record.
        QVERIFY(view->Undo());
        QCOMPARE(a->GetCenterPt(), QPointF(30, 30));
        QCOMPARE(b->GetCenterPt(), QPointF(60, 50));
        QVERIFY(view->Redo());
        QCOMPARE(a->GetCenterPt(), first);
        QCOMPARE(b->GetCenterPt(), second);
    }

    // (0, 0) mm is a centre like any other, for the reference and for the item aligned.
    void referenceAtOrigin()
    {
        CTestSeal* a = squareSeal(0, 0);
        CTestSeal* b = squareSeal(40, 40);
        addTopFirst({a, b});
        select({a, b});
        // The reference frame starts at -10 mm. The other seal goes from a left edge of 30 mm to
        // -10 mm, so its centre x becomes 0 while y stays 40.
        view->setSelectedSameLeft();
        QCOMPARE(b->GetCenterPt(), QPointF(0, 40));
        view->setSelectedSameXY();
        QCOMPARE(b->GetCenterPt(), QPointF(0, 0));
        QVERIFY(view->Undo());
        QVERIFY(view->Undo());
        QCOMPARE(b->GetCenterPt(), QPointF(40, 40));
        QCOMPARE(a->GetCenterPt(), QPointF(0, 0));
    }

    void groupsOnFirstGroupsCentre()
    {
        auto* g1 = new CZhuHeSeal;
        g1->addToGroup({squareSeal(20, 20), squareSeal(60, 40)}); // centre (40, 30)
        auto* g2 = new CZhuHeSeal;
        // The centre is (110, 100), so reaching (40, 30) takes an offset of (-70, -70). Applied to
        // the first member it gives (30, 30).
        g2->addToGroup({squareSeal(100, 100), squareSeal(120, 100)});
        addTopFirst({g1, g2});
        select({g1, g2});
        view->setSelectedSameXY();
        QCOMPARE(g2->GetCenterPt(), QPointF(40, 30));
        QCOMPARE(g1->GetCenterPt(), QPointF(40, 30));
        QCOMPARE(g2->members().at(0)->GetCenterPt(), QPointF(30, 30)); // members keep their spacing
        QVERIFY(view->Undo());
        QCOMPARE(g2->members().at(0)->GetCenterPt(), QPointF(100, 100));
    }

    // A group's rectangle includes the members' 0.5 mm margins, a seal's does not.
    void sealAlignedToGroupStandsHalfMillimetreOut()
    {
        auto* group = new CZhuHeSeal;
        group->addToGroup({squareSeal(50, 50), squareSeal(50, 80)}); // frames start at 40 mm
        CTestSeal* seal = squareSeal(100, 20);
        addTopFirst({group, seal});
        select({seal, group});
        // The group is on top and therefore the reference. Its rectangle starts at 40 - 0.5 = 39.5
        // mm, and the seal's frame, without a margin, lands on 3950 scene units.
        view->setSelectedSameLeft();
        QCOMPARE(seal->GetSealRect().left(), 3950.0);
        QCOMPARE(group->members().at(0)->GetSealRect().left(), 4000.0);
    }

    void nothingToAlignMakesNoRecord()
    {
        CTestSeal* a = squareSeal(30, 30);
        addTopFirst({a});
        view->setSelectedSameLeft(); // nothing selected
        a->setSelected(true);
        view->setSelectedSameLeft(); // one item lines up with nothing
        view->setSelectedSameXY();
        // Adding the seal makes no record either, so an undo step here could only come from one of
        // the three calls above.
        QVERIFY(!view->EnableUndo());
        QCOMPARE(a->GetCenterPt(), QPointF(30, 30));

        view->setSelectedSamePageLeft(); // the page needs only one
        QCOMPARE(a->GetCenterPt(), QPointF(10.5, 30));
        QVERIFY(view->EnableUndo());
    }

    void moveSelection()
    {
        CTestSeal* a = squareSeal(30, 30);
        CTestSeal* b = squareSeal(60, 50);
        CTestSeal* still = squareSeal(90, 90);
        addTopFirst({a, b, still});
        select({a, b});
        QPointF offset(5.5, -2.25);
        // The offset is in mm and applies to the selected seals alone: 30 + 5.5 = 35.5 and 30 -
        // 2.25 = 27.75 for the first.
        view->selectedItemOffset(offset);
        QCOMPARE(a->GetCenterPt(), QPointF(35.5, 27.75));
        QCOMPARE(b->GetCenterPt(), QPointF(65.5, 47.75));
        QCOMPARE(still->GetCenterPt(), QPointF(90, 90));
        QVERIFY(view->Undo());
        QCOMPARE(a->GetCenterPt(), QPointF(30, 30));
        QCOMPARE(b->GetCenterPt(), QPointF(60, 50));

        // A click without motion is a step of its own that marks the document modified.
        view->setDocModify(false);
        QPointF none(0, 0);
        view->selectedItemOffset(none);
        QVERIFY(view->docIsModify());
        // The undo above had emptied the undo side, so a step available now is the one made by the
        // zero move.
        QVERIFY(view->EnableUndo());
        QCOMPARE(a->GetCenterPt(), QPointF(30, 30));
    }
};

// The moc output is included after it because the class with Q_OBJECT is declared in this source
// file and not in a header.
SEAL_TEST_MAIN(TestAlignment)
#include "tst_alignment.moc"
