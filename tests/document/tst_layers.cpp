// Layer order, adding and removing items and groups, and deleting with undo: the items come
// back at their layers and groups with their members, items added since stay, and every item
// is deleted exactly once.

#include <QSignalSpy>
#include <QtTest>

#include "document/CRecordCtrl.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "tests/support/CTestSeal.h"
#include "tests/support/SealTestMain.h"

namespace {

CTestSeal* sealAt(double x, double y)
{
    auto* seal = new CTestSeal(SEAL_YUANG);
    seal->SetMainKuang(CKuang(20, 20, 1, KUANG_RECT, 0));
    seal->SetCenterPt(QPointF(x, y));
    return seal;
}

// A group that counts its deletions, to see a retired group go exactly once.
class CountedGroup : public CZhuHeSeal
{
public:
    ~CountedGroup() override { ++deleted; }
    static int deleted;
};
int CountedGroup::deleted = 0;

using Items = QList<QGraphicsItem*>;

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

    LabelGraphicsView* view = nullptr;
    Items seals; // s0 .. s3, added in that order: s3 stands at layer 0

    void selectOnly(const Items& items)
    {
        view->getScene()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
    }

    // s0 and s1 grouped; the group entered last and stands at layer 0.
    CZhuHeSeal* groupFirstTwo()
    {
        selectOnly({seals[0], seals[1]});
        view->removeSelectedItems();
        auto* group = new CZhuHeSeal;
        group->addToGroup({seals[0], seals[1]});
        view->addZuHeSeal(group);
        return group;
    }

private slots:
    void init()
    {
        view = new LabelGraphicsView;
        seals = {sealAt(20, 20), sealAt(50, 20), sealAt(80, 20), sealAt(110, 20)};
        Items list = seals;
        view->addSealItems(list);
    }

    void cleanup()
    {
        delete view;
        QCOMPARE(CTestSeal::instances(), 0);
    }

    void layerOrderIsNewestFirst()
    {
        QCOMPARE(view->getLayerItems(), (Items{seals[3], seals[2], seals[1], seals[0]}));
        QCOMPARE(view->getGraphicsItemNum(), 4);
        QCOMPARE(view->getItemLayer(seals[3]), 0);
        QCOMPARE(view->getItemLayer(seals[0]), 3);
        QCOMPARE(view->getItemLayer(nullptr), -1);
        CTestSeal outside(SEAL_YUANG);
        QCOMPARE(view->getItemLayer(&outside), -1);
        QCOMPARE(view->setItemLayer(&outside, 0), -1);
        QCOMPARE(view->setItemLayer(seals[0], 4), -1);
        QCOMPARE(view->setItemLayer(seals[0], -1), -1);
        QCOMPARE(view->getLayerItems(), (Items{seals[3], seals[2], seals[1], seals[0]}));
    }

    // Exchanging two items leaves the ones between them in place, and keeps the selection.
    void setItemLayerExchanges()
    {
        seals[0]->setSelected(true);
        QCOMPARE(view->setItemLayer(seals[0], 0), 0);
        QCOMPARE(view->getLayerItems(), (Items{seals[0], seals[2], seals[1], seals[3]}));
        QVERIFY(seals[0]->isSelected());
        QCOMPARE(view->getSelectedItems(), Items{seals[0]});
    }

    void topAndBottom_data()
    {
        QTest::addColumn<int>("selected"); // index into seals
        QTest::addColumn<bool>("toTop");
        QTest::addColumn<QList<int>>("expected"); // seal indexes in layer order; empty: no record
        QTest::newRow("top from layer 2") << 1 << true << QList<int>{1, 2, 3, 0};
        QTest::newRow("bottom from layer 1") << 2 << false << QList<int>{3, 0, 1, 2};
        QTest::newRow("top from the last layer") << 0 << true << QList<int>{0, 2, 1, 3};
        QTest::newRow("top when already on top") << 3 << true << QList<int>{};
        QTest::newRow("bottom when already at the bottom") << 0 << false << QList<int>{};
    }

    void topAndBottom()
    {
        QFETCH(int, selected);
        QFETCH(bool, toTop);
        QFETCH(QList<int>, expected);
        const Items before = view->getLayerItems();
        selectOnly({seals[selected]});
        if (toTop)
            view->selectedItemToTop();
        else
            view->selectedToBottom();
        if (expected.isEmpty()) {
            QVERIFY(!view->EnableUndo());
            QCOMPARE(view->getLayerItems(), before);
            return;
        }
        Items after;
        for (int i : expected)
            after.append(seals[i]);
        QCOMPARE(view->getLayerItems(), after);
        QVERIFY(view->Undo());
        QCOMPARE(view->getLayerItems(), before);
        QVERIFY(view->Redo());
        QCOMPARE(view->getLayerItems(), after);
    }

    // Members a group releases in the page entered it other than through the view: they are the
    // newest items and stand in front, the others keeping their order.
    void releasedMembersStandInFront()
    {
        CZhuHeSeal* group = groupFirstTwo();
        group->clearContain();
        const Items order = view->getLayerItems();
        QCOMPARE(order.size(), 5);
        QCOMPARE(order.mid(2), (Items{group, seals[3], seals[2]}));
        QVERIFY(order.mid(0, 2).contains(seals[0]) && order.mid(0, 2).contains(seals[1]));
        view->removeItem(group);
        view->retireItem(group);
        QCOMPARE(view->getLayerItems(), (Items{order[0], order[1], seals[3], seals[2]}));
    }

    void removeAllAndAddBackKeepsLayersAndGroups()
    {
        CZhuHeSeal* group = groupFirstTwo();
        const Items order = view->getLayerItems();
        QCOMPARE(order, (Items{group, seals[3], seals[2]}));
        view->removeAllItems();
        QCOMPARE(view->getGraphicsItemNum(), 0);
        QVERIFY(view->getScene()->items().isEmpty());
        Items back(order.crbegin(), order.crend());
        QSignalSpy finished(view, &LabelGraphicsView::OperateFinish);
        view->addSealItems(back);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(view->getLayerItems(), order);
        QCOMPARE(group->members(),
                 (QList<CSealBase*>{static_cast<CSealBase*>(seals[0]), static_cast<CSealBase*>(seals[1])}));
    }

    void deleteSelectionWithGroupAndUndo()
    {
        CZhuHeSeal* group = groupFirstTwo(); // layers: group, s3, s2
        selectOnly({group, seals[2]});
        view->delSelectedSeal();
        QCOMPARE(view->getLayerItems(), Items{seals[3]});
        QVERIFY(!group->scene());
        QVERIFY(!seals[0]->scene());
        QCOMPARE(view->getScene()->items().size(), 1);

        QVERIFY(view->Undo());
        QCOMPARE(view->getLayerItems(), (Items{group, seals[3], seals[2]}));
        QCOMPARE(group->members().size(), 2);
        QCOMPARE(seals[0]->parentItem(), group);
        QVERIFY(view->Redo());
        QCOMPARE(view->getLayerItems(), Items{seals[3]});
    }

    void deleteAllAndUndo()
    {
        CZhuHeSeal* group = groupFirstTwo();
        const Items order = view->getLayerItems();
        view->delAllSeal();
        QCOMPARE(view->getGraphicsItemNum(), 0);
        QVERIFY(view->Undo());
        QCOMPARE(view->getLayerItems(), order);
        QCOMPARE(group->members().size(), 2);

        view->delAllSeal(); // a fresh delete of the same items, after the undo
        view->delAllSeal(); // nothing left: no record
        QCOMPARE(view->getRecordCtrl()->recordList.size(), 2);
    }

    // Undoing a delete puts back exactly the deleted items; what was placed since stays.
    void deleteThenPlaceThenUndo()
    {
        selectOnly({seals[2]}); // layer 1
        view->delSelectedSeal();
        CTestSeal* placed = sealAt(140, 20);
        Items list{placed};
        view->addSealItems(list);
        QCOMPARE(view->getLayerItems(), (Items{placed, seals[3], seals[1], seals[0]}));

        QVERIFY(view->Undo());
        QCOMPARE(view->getLayerItems(), (Items{placed, seals[2], seals[3], seals[1], seals[0]}));
        QVERIFY(view->Redo());
        QCOMPARE(view->getLayerItems(), (Items{placed, seals[3], seals[1], seals[0]}));
    }

    void deleteThenGroupOthersThenUndo()
    {
        selectOnly({seals[3]});
        view->delSelectedSeal();
        CZhuHeSeal* group = groupFirstTwo();
        QVERIFY(view->Undo());
        QCOMPARE(view->getLayerItems(), (Items{seals[3], group, seals[2]})); // s3 back at layer 0
        QCOMPARE(group->members().size(), 2);
    }

    // Every item goes exactly once, whether the page, an applied delete or the view's end holds
    // it last (the address sanitizer or valgrind catch a second free; the counter a leak).
    void itemsDeletedExactlyOnce()
    {
        CZhuHeSeal* group = groupFirstTwo();
        selectOnly({group});
        view->delSelectedSeal(); // stays applied: the record owns the group and its members
        selectOnly({seals[2]});
        view->delSelectedSeal();
        QVERIFY(view->Undo()); // s2 back on the page
        selectOnly({seals[2]});
        view->delSelectedSeal(); // inserted before the undone delete of s2
        QVERIFY(view->Redo());   // the older delete finds s2 gone and claims nothing
        QCOMPARE(view->getLayerItems(), Items{seals[3]});

        auto* emptied = new CountedGroup;
        emptied->addToGroup({sealAt(0, 0)});
        view->addZuHeSeal(emptied);
        const Items members = emptied->childItems();
        view->removeItem(emptied);
        emptied->clearContain();
        Items back = members;
        view->addSealItems(back);
        view->retireItem(emptied);
        view->retireItem(emptied); // retiring twice still deletes once

        CountedGroup::deleted = 0;
        delete view;
        view = nullptr;
        QCOMPARE(CTestSeal::instances(), 0);
        QCOMPARE(CountedGroup::deleted, 1);
        view = new LabelGraphicsView;
    }
};

SEAL_TEST_MAIN(TestLayers)
#include "tst_layers.moc"
