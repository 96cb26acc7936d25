// A new colour for the selection and a handle resize of one seal, each one undo step.

#include <QtTest>

#include "document/CRecordCtrl.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "tests/support/CTestSeal.h"
#include "tests/support/SealTestMain.h"
#include "tests/support/StreamBytes.h"

namespace {

CTestSeal* sealAt(double x, double y, QColor c)
{
    auto* seal = new CTestSeal(SEAL_YUANG);
    seal->SetMainKuang(CKuang(20, 20, 1, KUANG_RECT, 0));
    seal->SetCenterPt(QPointF(x, y));
    seal->SetColor(c);
    return seal;
}

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 160, 0), kBlack(0, 0, 0);

} // namespace

class TestColorResize : public QObject
{
    Q_OBJECT

    LabelGraphicsView* view = nullptr;

    void add(QList<QGraphicsItem*> items) { view->addSealItems(items); }

private slots:
    void init() { view = new LabelGraphicsView; }

    void cleanup()
    {
        delete view;
        QCOMPARE(CTestSeal::instances(), 0);
    }

    // Undo gives every member of a group its own colour back, not the first member's.
    void colourOnGroupUndoesPerMember()
    {
        CTestSeal* red = sealAt(20, 20, kRed);
        CTestSeal* blue = sealAt(50, 20, kBlue);
        CTestSeal* alone = sealAt(80, 20, kBlack);
        auto* group = new CZhuHeSeal;
        group->addToGroup({red, blue});
        add({alone});
        view->addZuHeSeal(group);
        alone->setSelected(true);

        view->setSelectedItemColor(kGreen);
        QCOMPARE(red->color, kGreen);
        QCOMPARE(blue->color, kGreen);
        QCOMPARE(alone->color, kGreen);
        QCOMPARE(blue->sealIcon.color, kGreen);

        QVERIFY(view->Undo());
        QCOMPARE(red->color, kRed);
        QCOMPARE(blue->color, kBlue);
        QCOMPARE(alone->color, kBlack);
        QVERIFY(view->Redo());
        QCOMPARE(red->color, kGreen);
        QCOMPARE(blue->color, kGreen);

        // The group dissolved after the change: its former members still get their colours back.
        view->removeItem(group);
        group->clearContain();
        QList<QGraphicsItem*> members{red, blue};
        view->addSealItems(members);
        view->retireItem(group);
        QVERIFY(view->Undo());
        QCOMPARE(red->color, kRed);
        QCOMPARE(blue->color, kBlue);
    }

    void colourWithoutSelectionOrValidColourMakesNoRecord()
    {
        CTestSeal* seal = sealAt(20, 20, kRed);
        add({seal});
        view->setSelectedItemColor(kGreen);
        seal->setSelected(true);
        view->setSelectedItemColor(QColor());
        QVERIFY(!view->EnableUndo());
        QCOMPARE(seal->color, kRed);
    }

    void resize_data()
    {
        // The seal stands at (30, 30) mm, 20 × 20 mm: item rectangle (2000, 2000, 2000, 2000) and
        // bounding rectangle (1950, 1950, 2100, 2100), the frame the handles start from.
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QRectF>("result"); // the item rectangle after; null: no record
        QTest::newRow("click without motion")
            << QRectF(1950, 1950, 2100, 2100) << QRectF(2000, 2000, 2000, 2000);
        QTest::newRow("right edge dragged")
            << QRectF(1950, 1950, 3100, 2100) << QRectF(2000, 2000, 3000, 2000);
        QTest::newRow("left edge dragged") << QRectF(950, 1950, 3100, 2100) << QRectF(1000, 2000, 3000, 2000);
        QTest::newRow("dragged past the opposite edge")
            << QRectF(1950, 1950, -2600, 2100) << QRectF(-600, 2000, 2500, 2000);
        QTest::newRow("narrower than 1 mm") << QRectF(1950, 1950, 199, 2100) << QRectF();
        QTest::newRow("lower than 1 mm") << QRectF(1950, 1950, 2100, 150) << QRectF();
        QTest::newRow("exactly 1 mm") << QRectF(1950, 1950, 200, 2100) << QRectF(2000, 2000, 100, 2000);
    }

    // A change of height is solved only approximately by the kind's resize; undo must still give
    // back the seal exactly as it was, and redo exactly the resized one.
    void resizeUndoIsExact()
    {
        CTestSeal* seal = sealAt(30, 30, kRed);
        add({seal});
        seal->setSelected(true);
        seal->getDiYiWenZi()->text = QStringLiteral("印章");
        const QByteArray before = recordBytes(*seal);
        const QRectF rectBefore = seal->GetSealRect();

        QRectF frame(1950, 1950, 2100, 3100); // bottom edge dragged down 10 mm
        view->setSelectedItemSize(frame);
        QVERIFY(seal->GetSealRect() != rectBefore);
        const QByteArray after = recordBytes(*seal);
        const QRectF rectAfter = seal->GetSealRect();

        QVERIFY(view->Undo());
        QCOMPARE(seal->GetSealRect(), rectBefore);
        QCOMPARE(recordBytes(*seal), before);
        QVERIFY(view->Redo());
        QCOMPARE(seal->GetSealRect(), rectAfter);
        QCOMPARE(recordBytes(*seal), after);
    }

    void resize()
    {
        QFETCH(QRectF, frame);
        QFETCH(QRectF, result);
        CTestSeal* seal = sealAt(30, 30, kRed);
        add({seal});
        seal->setSelected(true);
        const QRectF before = seal->GetSealRect();

        view->setSelectedItemSize(frame);
        if (result.isNull()) {
            QVERIFY(!view->EnableUndo());
            QCOMPARE(seal->GetSealRect(), before);
            return;
        }
        QCOMPARE(view->getRecordCtrl()->recordList.size(), 1);
        QCOMPARE(seal->GetSealRect(), result);
        QVERIFY(view->Undo());
        QCOMPARE(seal->GetSealRect(), before);
        QVERIFY(view->Redo());
        QCOMPARE(seal->GetSealRect(), result);
    }

    void resizeOfGroupOrNothingMakesNoRecord()
    {
        QRectF frame(0, 0, 5000, 5000);
        view->setSelectedItemSize(frame);
        auto* group = new CZhuHeSeal;
        group->addToGroup({sealAt(20, 20, kRed), sealAt(50, 20, kRed)});
        view->addZuHeSeal(group);
        const QRectF before = group->boundingRect();
        view->setSelectedItemSize(frame);
        QVERIFY(!view->EnableUndo());
        QCOMPARE(group->boundingRect(), before);
    }
};

SEAL_TEST_MAIN(TestColorResize)
#include "tst_colorresize.moc"
