#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>

#include "document/CMyMdiSubWindow.h"
#include "document/CRecordCtrl.h"
#include "document/CustomRulerWidget.h"
#include "document/CanvasGeometry.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "support/CanvasDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/SealTestMain.h"

// Needed so that the enum can be stored in a QVariant, which is how QSignalSpy hands out signal
// arguments and how value<OPerateOb>() reads them back.
Q_DECLARE_METATYPE(OPerateOb)

// The select tool, the handles and the other mouse tools, driven with real mouse events on a
// shown canvas. Seals are 42 mm round company seals: a seal centred at (50, 50) mm has the
// bounding rectangle (2850, 2850, 4300, 4300) in scene units.
class TestCanvas : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests. The type has to be registered by the time a spy records
    // OperateFinish, or its argument could not be kept.
    void initTestCase() { qRegisterMetaType<OPerateOb>(); }

    void clickSelectsTopmostAndEmptyClickClears();
    void rubberBand_data();
    void rubberBand();
    void pressBetweenGroupMembersMovesGroup();
    void dragMovesAtReleaseAsOneRecord();
    void clickWithoutMotionRecordsZeroMove();
    void handleDragResizes_data();
    void handleDragResizes();
    void hoverCursors_data();
    void hoverCursors();
    void doubleClickDragMovesNothing();
    void pointerReportedOverThePage();
    void zoomStaysInRange();
    void panScrollsAndRightClickLeavesTool();
    void contextMenus();
    void scriptedSession();
    void documentWindowDrivesTheTools();
    void repaintRectanglesStayWithinIntegers_data();
    void repaintRectanglesStayWithinIntegers();
    void viewRepaintsHugeSceneRectangles();
    void dashesKeepTheirPlaceWhateverIsRepainted_data();
    void dashesKeepTheirPlaceWhateverIsRepainted();
};

namespace {

// Seals and groups both have a centre but are reached here through separate casts. The item must
// be one of the two, since the result of the second cast is used directly.
QPointF centre(QGraphicsItem* item)
{
    if (auto* seal = dynamic_cast<CSealBase*>(item))
        return seal->GetCenterPt();
    return dynamic_cast<CZhuHeSeal*>(item)->GetCenterPt();
}

// The tolerance is absolute and in the unit of its arguments: mm for centres, scene units for
// frames. It absorbs the rounding that comes from adding snapped offsets and dividing by 100.
bool near(const QPointF& a, const QPointF& b, double eps = 1e-6)
{
    return std::fabs(a.x() - b.x()) < eps && std::fabs(a.y() - b.y()) < eps;
}

} // namespace

void TestCanvas::clickSelectsTopmostAndEmptyClickClears()
{
    CanvasDriver c;
    CSealBase* older = c.addSeal(QPointF(50, 50));
    // Its rectangle covers x 4850 to 9150 and the older one's 2850 to 7150, so x = 3500 hits only
    // the older seal and x = 6000 hits both.
    CSealBase* newer = c.addSeal(QPointF(70, 50)); // at layer 0, on top
    QSignalSpy selection(&c.view, &LabelGraphicsView::selectionChanged);

    c.click(QPointF(3500, 5000)); // the older seal alone
    QCOMPARE(c.view.getSelectedItems(), QList<QGraphicsItem*>{older});
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_SELECT);

    // Drops the selection first. Otherwise the next press would land inside the rectangle of the
    // selected older seal and would not test which of the two is picked.
    c.click(QPointF(15000, 20000));
    c.click(QPointF(6000, 5000)); // where both lie: the one on top
    QCOMPARE(c.view.getSelectedItems(), QList<QGraphicsItem*>{newer});
    // Only a lower bound, because the number of signals for one click is not part of what is
    // tested.
    QVERIFY(selection.count() >= 2);

    c.click(QPointF(15000, 20000)); // empty page
    QVERIFY(c.view.getSelectedItems().isEmpty());
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_SELECT);
    // A press on empty page starts a rubber band, so a click there must also take the band's frame
    // away again on release.
    QVERIFY(c.view.getScene()->getSelectRcKuang().isEmpty());
    // A click on a seal counts as a move by (0, 0) and makes a record, while the two clicks on
    // empty page add none.
    QCOMPARE(c.view.getRecordCtrl()->recordList.size(), 2); // two clicks on seals, no band
}

void TestCanvas::rubberBand_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QList<int>>("selected"); // indexes into: seal, group

    // The seal's rectangle is (2850..7150) on both axes; the group's members stand at
    // (50, 150) and (130, 150) mm, so the group spans x 2850..15150, y 12850..17150.
    QTest::newRow("holds the seal whole") << QPointF(2000, 2000) << QPointF(8000, 8000) << QList<int>{0};
    // Dragged up and to the left, so the band has to be normalised. Its corner (6000, 6000) lies
    // within 2850 to 7150 on both axes, which is enough to select although the seal is not
    // enclosed.
    QTest::newRow("a band corner inside the seal") << QPointF(9000, 9000) << QPointF(6000, 6000)
                                                   << QList<int>{0};
    // The band overlaps the seal, but its corners have x = 2000 or 8000, outside 2850 to 7150, and
    // its height of 1000 cannot hold the seal. Overlap alone does not select.
    QTest::newRow("crosses the seal's middle") << QPointF(2000, 4500) << QPointF(8000, 5500) << QList<int>{};
    // The band ends at x = 8000, far short of the group's right edge at 15150, and has no corner
    // inside the group. Enclosing a single member whole is what selects the group.
    QTest::newRow("holds one group member") << QPointF(2000, 12000) << QPointF(8000, 18000) << QList<int>{1};
    // The corner (10000, 13000) lies in the gap between the members, x 7150 to 10850, yet within
    // the group's own rectangle. It touches no member and still selects the group.
    QTest::newRow("corner between members") << QPointF(9000, 11000) << QPointF(10000, 13000)
                                            << QList<int>{1};
    QTest::newRow("both") << QPointF(1000, 1000) << QPointF(16000, 18000) << QList<int>{0, 1};
}

void TestCanvas::rubberBand()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QList<int>, selected);

    CanvasDriver c;
    QList<QGraphicsItem*> items;
    items << c.addSeal(QPointF(50, 50)) << c.addGroup({QPointF(50, 150), QPointF(130, 150)});
    c.click(QPointF(6000, 6000)); // a selection the band's press must clear

    // The start points of all rows lie outside the seal and the group. A press on an item would
    // begin a move instead of a band.
    c.press(from);
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_RUBBER_BAND);
    c.moveTo((from + to) / 2);
    c.moveTo(to);
    QCOMPARE(c.view.getScene()->getSelectRcKuang(), spannedRect(c.snapped(from), c.snapped(to)));
    c.release(to);

    // Compared as sets, because the order in which a band selects its items is not fixed here.
    QSet<QGraphicsItem*> expected;
    for (int i : selected)
        expected << items.at(i);
    const QList<QGraphicsItem*> got = c.view.getSelectedItems();
    QCOMPARE(QSet<QGraphicsItem*>(got.begin(), got.end()), expected);
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_SELECT);
    QCOMPARE(c.view.getRecordCtrl()->recordList.size(), 1); // only the first click: a band moves nothing
}

void TestCanvas::pressBetweenGroupMembersMovesGroup()
{
    CanvasDriver c;
    CZhuHeSeal* group = c.addGroup({QPointF(50, 50), QPointF(130, 50)});
    const QList<CSealBase*> members = group->members();
    const QPointF a = members.at(0)->GetCenterPt(), b = members.at(1)->GetCenterPt();

    const QPointF from(9000, 5000), to(11000, 6000); // between the members: x 7150..10850
    c.drag(from, to);
    // About (20, 10) mm. Taken from the snapped points, because the raw ones may differ from what
    // the view receives by a fraction of a pixel.
    const QPointF offset = (c.snapped(to) - c.snapped(from)) / 100;

    QCOMPARE(c.view.getSelectedItems(), QList<QGraphicsItem*>{group});
    // The members' own centres are checked, not just the group's, since moving the group has to
    // carry them along and undo has to bring them back.
    QVERIFY(near(members.at(0)->GetCenterPt(), a + offset));
    QVERIFY(near(members.at(1)->GetCenterPt(), b + offset));
    QVERIFY(c.view.Undo());
    QVERIFY(near(members.at(0)->GetCenterPt(), a));
    QVERIFY(near(members.at(1)->GetCenterPt(), b));
}

void TestCanvas::dragMovesAtReleaseAsOneRecord()
{
    CanvasDriver c;
    CSealBase* seal = c.addSeal(QPointF(50, 50));
    CSealBase* other = c.addSeal(QPointF(150, 150));
    QSignalSpy finished(&c.view, &LabelGraphicsView::OperateFinish);

    const QPointF from(5000, 5000), to(8000, 9000);
    c.press(from);
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_MOVE);
    // An intermediate stop. If the view applied moves on the way, the seal would have left (50,
    // 50) or there would be more than one record.
    c.moveTo(QPointF(6000, 7000));
    c.moveTo(to);
    // Only the frame follows the pointer while dragging.
    QCOMPARE(seal->GetCenterPt(), QPointF(50, 50));
    // The frame keeps its distance to the pointer: its corner starts at (2850, 2850) and, with a
    // drag of about (3000, 4000), ends near (5850, 6850).
    const QRectF frame = c.view.getScene()->getSelectRcKuang();
    QVERIFY(near(frame.topLeft(), seal->boundingRect().topLeft() + c.snapped(to) - c.snapped(from)));
    c.release(to);

    const QPointF offset = (c.snapped(to) - c.snapped(from)) / 100;
    QVERIFY(near(seal->GetCenterPt(), QPointF(50, 50) + offset));
    QCOMPARE(other->GetCenterPt(), QPointF(150, 150));
    QCOMPARE(c.view.getRecordCtrl()->recordList.size(), 1);
    QVERIFY(c.view.docIsModify());
    // Without this check the loop below would pass on an empty list and prove nothing about the
    // signal.
    QVERIFY(!finished.isEmpty());
    for (const QList<QVariant>& args : finished)
        QCOMPARE(args.first().value<OPerateOb>(), OP_DOC_CHANGED);
    // A single seal shows its handles again.
    QVERIFY(c.view.getScene()->getSelectRcKuang().isEmpty());

    QVERIFY(c.view.Undo());
    QVERIFY(near(seal->GetCenterPt(), QPointF(50, 50)));
}

void TestCanvas::clickWithoutMotionRecordsZeroMove()
{
    CanvasDriver c;
    CSealBase* seal = c.addSeal(QPointF(50, 50));
    // Selected in code, so the click changes neither the selection nor the position. What remains
    // to be seen is the record and the modified flag.
    seal->setSelected(true);
    c.view.setDocModify(false);

    c.click(QPointF(5000, 5000));
    QCOMPARE(seal->GetCenterPt(), QPointF(50, 50));
    QCOMPARE(c.view.getRecordCtrl()->recordList.size(), 1);
    QVERIFY(c.view.EnableUndo());
    QVERIFY(c.view.docIsModify());
}

// Handles are numbered clockwise from the top-left corner, 0 to 7, with even numbers at corners
// and odd ones at edge middles. The steps of the edge handles also have a part along the edge,
// such as the 700 in x for the top middle, which must have no effect.
void TestCanvas::handleDragResizes_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("step");
    // The edges that follow the pointer: left, top, right, bottom.
    QTest::addColumn<QList<int>>("edges");

    QTest::newRow("top-left") << 0 << QPointF(-1000, -500) << QList<int>{1, 1, 0, 0};
    QTest::newRow("top middle") << 1 << QPointF(700, -800) << QList<int>{0, 1, 0, 0};
    QTest::newRow("right middle") << 3 << QPointF(1200, 300) << QList<int>{0, 0, 1, 0};
    QTest::newRow("bottom-right") << 4 << QPointF(1000, 600) << QList<int>{0, 0, 1, 1};
    QTest::newRow("bottom-left") << 6 << QPointF(800, -900) << QList<int>{1, 0, 0, 1};
}

void TestCanvas::handleDragResizes()
{
    QFETCH(int, handle);
    QFETCH(QPointF, step);
    QFETCH(QList<int>, edges);

    CanvasDriver c;
    CSealBase* seal = c.addSeal(QPointF(60, 60));
    seal->setSelected(true);
    const QRectF before = seal->GetSealRect();
    // The handles sit on the bounding rectangle, but the size is compared on the seal's own
    // rectangle. The margin between the two is constant, so both shift by the same amount.
    const QPointF grip = selectionHandlePoints(seal->boundingRect())[handle];

    c.press(grip);
    // Relies on the eight resize modes following one another in the enum in the same order as the
    // handles. Reordering either one breaks this sum.
    QCOMPARE(int(c.view.getViewOp()), LabelGraphicsView::PM_SIZE_LU + handle);
    c.moveTo(grip + step / 2);
    c.moveTo(grip + step);
    c.release(grip + step);

    // The seal gets the item rectangle of the dragged frame: its centre lands on the frame's
    // centre and its kind sizes it from the frame's width and height.
    const QPointF d = c.snapped(grip + step) - c.snapped(grip);
    // For the bottom-right row, snapping aside, a 4200 × 4200 frame becomes 5200 × 4800. The
    // top-left corner stays, so the centre moves by half the step, from (60, 60) to (65, 63) mm.
    QRectF expected = before;
    if (edges[0])
        expected.setLeft(before.left() + d.x());
    if (edges[1])
        expected.setTop(before.top() + d.y());
    if (edges[2])
        expected.setRight(before.right() + d.x());
    if (edges[3])
        expected.setBottom(before.bottom() + d.y());
    QVERIFY(near(seal->GetCenterPt(), expected.center() / 100));
    // The kind decides what size it really takes, so the expected frame is read from a fresh seal
    // of the same kind given the same request. It is in no scene, hence the unique_ptr that
    // deletes it.
    std::unique_ptr<CSealBase> reference(dynamic_cast<CSealBase*>(createSeal(SEAL_YUANG)));
    reference->SetSize(expected.width() / 100, expected.height() / 100);
    QCOMPARE(seal->mainKuang.dWidth, reference->mainKuang.dWidth);
    QCOMPARE(seal->mainKuang.dHeight, reference->mainKuang.dHeight);
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_SELECT);
    QCOMPARE(c.view.getRecordCtrl()->recordList.size(), 1);
    QVERIFY(c.view.getScene()->getSelectRcKuang().isEmpty());

    // Undo asks the kind for the old size again, which its resizing meets only roughly.
    QVERIFY(c.view.Undo());
    // The centre must return exactly, while width and height may be off by up to 3 %, which is 126
    // units for a 4200 wide seal.
    const QRectF undone = seal->GetSealRect();
    QVERIFY(near(undone.center(), before.center()));
    QVERIFY(std::fabs(undone.width() - before.width()) < 0.03 * before.width());
    QVERIFY(std::fabs(undone.height() - before.height()) < 0.03 * before.height());
}

void TestCanvas::hoverCursors_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("shape");
    // Handles that face each other, i and i + 4, share a cursor, as both resize along the same
    // line.
    const Qt::CursorShape shapes[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                       Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                       Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    for (int i = 0; i < 8; ++i)
        QTest::addRow("handle %d", i) << i << int(shapes[i]);
}

void TestCanvas::hoverCursors()
{
    QFETCH(int, handle);
    QFETCH(int, shape);

    CanvasDriver c;
    CSealBase* seal = c.addSeal(QPointF(60, 60));
    CSealBase* other = c.addSeal(QPointF(150, 60));
    const QPointF grip = selectionHandlePoints(seal->boundingRect())[handle];

    c.moveTo(grip);
    QCOMPARE(c.view.viewport()->cursor().shape(), Qt::ArrowCursor); // nothing selected

    seal->setSelected(true);
    // Repeated at the same place because selecting in code sends no mouse event, and the cursor is
    // checked in answer to a move.
    c.moveTo(grip);
    QCOMPARE(int(c.view.viewport()->cursor().shape()), shape);
    // The centre of the selected seal: inside the selection but on no handle, so the resize cursor
    // has to go away again.
    c.moveTo(QPointF(6000, 6000));
    QCOMPARE(c.view.viewport()->cursor().shape(), Qt::ArrowCursor);

    other->setSelected(true); // two selected: no handles
    c.moveTo(grip);
    QCOMPARE(c.view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

void TestCanvas::doubleClickDragMovesNothing()
{
    CanvasDriver c;
    CSealBase* seal = c.addSeal(QPointF(50, 50));
    const QPoint at = c.toViewport(QPointF(5000, 5000));
    const QPoint away = c.toViewport(QPointF(9000, 8000));

    // Sent by hand to get the order of a fast double click followed by a drag. The double-click
    // event takes the place of the second press, and the moves come before the button is let go.
    QTest::mousePress(c.view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(c.view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(c.view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(c.view.viewport(), (at + away) / 2);
    QTest::mouseMove(c.view.viewport(), away);
    QTest::mouseRelease(c.view.viewport(), Qt::LeftButton, {}, away);

    // Had the moves been taken as a drag, the seal would be about (40, 30) mm away. It stays, and
    // the selection made by the first click stays too.
    QCOMPARE(seal->GetCenterPt(), QPointF(50, 50));
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_SELECT);
    QCOMPARE(c.view.getSelectedItems(), QList<QGraphicsItem*>{seal});
}

void TestCanvas::pointerReportedOverThePage()
{
    CanvasDriver c;
    QSignalSpy moved(&c.view, &LabelGraphicsView::MouseAtPageMove);
    c.moveTo(QPointF(8000, 9000));
    QCOMPARE(moved.size(), 1);
    // The signal carries the scene position of the pixel hit, in scene units and not in mm.
    QCOMPARE(moved.last().first().toPointF(), c.snapped(QPointF(8000, 9000)));
    c.moveTo(QPointF(-2000, 9000)); // over the surround
    // The count stands still because x = -2000 is left of the page. With the page view mode off,
    // the same position is reported.
    QCOMPARE(moved.size(), 1);
    c.view.setPageViewMode(false);
    c.moveTo(QPointF(-2000, 9000));
    QCOMPARE(moved.size(), 2);
}

void TestCanvas::zoomStaysInRange()
{
    CanvasDriver c(1.0f);
    QSignalSpy scaled(&c.view, &LabelGraphicsView::ScaleChanged);
    QSignalSpy finished(&c.view, &LabelGraphicsView::OperateFinish);
    // Scene units are hundredths of a mm, 2540 to the inch, so at scale 1 a unit is dpi / 2540
    // pixels. At 96 dpi and scale 0.5 that is about 0.019.
    const double dpi = c.view.logicalDpiX();

    c.view.setViewOp(LabelGraphicsView::PM_ZOOM_OUT);
    c.click(QPointF(10000, 10000));
    c.click(QPointF(10000, 10000));
    QCOMPARE(c.view.getScale(), 0.5f);
    QCOMPARE(c.view.transform().m11(), 0.5 * dpi / 2540);
    // More clicks than the range has room for: the scale must stop at the lower limit, and the
    // last signal must carry the limited value and not the one asked for.
    for (int i = 0; i < 5; ++i)
        c.click(QPointF(10000, 10000));
    QCOMPARE(c.view.getScale(), LabelGraphicsView::kMinScale);
    QCOMPARE(scaled.last().first().toFloat(), LabelGraphicsView::kMinScale);
    // Zooming reports a view change, not a document change, so it does not count as an edit.
    QCOMPARE(finished.last().first().value<OPerateOb>(), OP_VIEW_ONLY);

    c.view.setViewOp(LabelGraphicsView::PM_ZOOM_IN);
    for (int i = 0; i < 50; ++i)
        c.click(QPointF(10000, 10000));
    QCOMPARE(c.view.getScale(), LabelGraphicsView::kMaxScale);
    // A zoom tool stays active after its clicks, unlike a drag or a band, which return to the
    // select tool.
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_ZOOM_IN);

    // The box and the menu use the same setter.
    c.view.setScale(0.0f);
    QCOMPARE(c.view.getScale(), LabelGraphicsView::kMinScale);
    c.view.setScale(-3.0f);
    QCOMPARE(c.view.getScale(), LabelGraphicsView::kMinScale);
    // Comparisons with NaN are false, so a limit made of less-than and greater-than tests alone
    // would let it through to the transform.
    c.view.setScale(std::nanf(""));
    QCOMPARE(c.view.getScale(), LabelGraphicsView::kMinScale);
    c.view.setScale(1e9f);
    QCOMPARE(c.view.getScale(), LabelGraphicsView::kMaxScale);
    QCOMPARE(c.view.transform().m22(), 10.0 * dpi / 2540);
    QCOMPARE(scaled.last().first().toFloat(), LabelGraphicsView::kMaxScale);
}

void TestCanvas::panScrollsAndRightClickLeavesTool()
{
    CanvasDriver c(2.0f); // the page is larger than the viewport
    QSignalSpy finished(&c.view, &LabelGraphicsView::OperateFinish);
    QScrollBar* h = c.view.horizontalScrollBar();
    QScrollBar* v = c.view.verticalScrollBar();
    // Starts in the middle of both ranges, so the scroll bars have room in each direction and the
    // pan is not cut short at an end.
    h->setValue(h->maximum() / 2);
    v->setValue(v->maximum() / 2);
    const int h0 = h->value(), v0 = v->value();

    c.view.setViewOp(LabelGraphicsView::PM_PAN);
    QCOMPARE(c.view.viewport()->cursor().shape(), Qt::OpenHandCursor);
    // In viewport pixels, not scene units, since panning is measured in pixels on the scroll bars.
    const QPoint p0(400, 300);
    QTest::mousePress(c.view.viewport(), Qt::LeftButton, {}, p0);
    QCOMPARE(c.view.viewport()->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(c.view.viewport(), p0 + QPoint(30, 20));
    QTest::mouseMove(c.view.viewport(), p0 + QPoint(50, 40));
    QTest::mouseRelease(c.view.viewport(), Qt::LeftButton, {}, p0 + QPoint(50, 40));
    // The page follows the hand: moving right by 50 pixels lowers the scroll value by 50. The two
    // moves of (30, 20) and (20, 20) add up without being counted twice.
    QCOMPARE(h->value(), h0 - 50);
    QCOMPARE(v->value(), v0 - 40);
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_PAN);
    // Panning itself sends no OperateFinish, so the single signal counted below belongs to the
    // right click that leaves the tool.
    QVERIFY(finished.isEmpty());

    QTest::mouseClick(c.view.viewport(), Qt::RightButton, {}, p0);
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_SELECT);
    QCOMPARE(c.view.viewport()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().value<OPerateOb>(), OP_VIEW_ONLY);
}

void TestCanvas::contextMenus()
{
    ScriptedDialogs dialogs;
    CanvasDriver c;
    QMenu itemMenu, pageMenu;
    QAction* del = itemMenu.addAction(QStringLiteral("删除"));
    pageMenu.addAction(QStringLiteral("粘贴"));
    c.view.setContextMenu(&itemMenu, &pageMenu);
    QSignalSpy triggered(del, &QAction::triggered);

    CSealBase* a = c.addSeal(QPointF(50, 50));
    CSealBase* b = c.addSeal(QPointF(150, 50));
    a->setSelected(true);
    b->setSelected(true);

    // Inside the selection bound, also between the two seals: the item menu, selection kept.
    dialogs.menuChoices.enqueue(QStringLiteral("删除"));
    // The seals cover x 2850 to 7150 and 12850 to 17150. The point at 10000 is on neither of them
    // but inside the rectangle that spans both.
    c.click(QPointF(10000, 5000), Qt::RightButton);
    QCOMPARE(dialogs.menusShown.size(), 1);
    QCOMPARE(dialogs.menusShown.last(), QStringList{QStringLiteral("删除")});
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(c.view.getSelectedItems().size(), 2);

    // On an item outside the selection: the page menu, and the selection is gone.
    CSealBase* d = c.addSeal(QPointF(100, 150));
    c.click(QPointF(10000, 15000), Qt::RightButton);
    QCOMPARE(dialogs.menusShown.last(), QStringList{QStringLiteral("粘贴")});
    QVERIFY(c.view.getSelectedItems().isEmpty());
    QVERIFY(!d->isSelected());

    // Without menus nothing opens; while placing a right click leaves the items pending.
    c.view.setContextMenu(nullptr, nullptr);
    c.click(QPointF(10000, 15000), Qt::RightButton);
    // Still two menus, one for items and one for the page: the last click opened nothing.
    QCOMPARE(dialogs.menusShown.size(), 2);
    c.view.CreateSeal(SEAL_YUANG, Qt::blue);
    c.moveTo(QPointF(12000, 20000));
    c.click(QPointF(12000, 20000), Qt::RightButton);
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_PLACE);
    QCOMPARE(c.view.getCreatObjLst().size(), 1);
    // Three seals are in the document. The one waiting to be placed is in the creation list and
    // does not count yet.
    QCOMPARE(c.view.getGraphicsItemNum(), 3);
}

void TestCanvas::scriptedSession()
{
    CanvasDriver c;
    // Starts the placement, brings the pointer over in two moves so the frame has to follow, and
    // clicks to drop. The seal's centre ends up at the snapped click point.
    auto placeAt = [&](const QPointF& pt) {
        c.view.CreateSeal(SEAL_YUANG, Qt::red);
        c.moveTo(pt - QPointF(1500, 700));
        c.moveTo(pt);
        QVERIFY(!c.view.getScene()->getSelectRcKuang().isEmpty()); // the frame follows
        c.click(pt);
    };

    // Place two seals.
    placeAt(QPointF(5000, 5000));
    placeAt(QPointF(12000, 6000));
    QCOMPARE(c.view.getGraphicsItemNum(), 2);
    // New seals go on top at layer 0, so the one placed first has moved down to layer 1.
    auto* first = dynamic_cast<CSealBase*>(c.view.getLayerItems().at(1));
    auto* second = dynamic_cast<CSealBase*>(c.view.getLayerItems().at(0));
    const QPointF p1 = c.snapped(QPointF(5000, 5000)) / 100, p2 = c.snapped(QPointF(12000, 6000)) / 100;
    QVERIFY(near(first->GetCenterPt(), p1));
    QVERIFY(near(second->GetCenterPt(), p2));
    QCOMPARE(c.view.getSelectedItems(), QList<QGraphicsItem*>{second});

    // Select both with a band from an empty spot.
    c.drag(QPointF(1000, 1000), QPointF(16000, 10000));
    QCOMPARE(c.view.getSelectedItems().size(), 2);

    // Move them together.
    c.drag(QPointF(5000, 5000), QPointF(7000, 8000));
    const QPointF move = (c.snapped(QPointF(7000, 8000)) - c.snapped(QPointF(5000, 5000))) / 100;
    QVERIFY(near(first->GetCenterPt(), p1 + move));
    QVERIFY(near(second->GetCenterPt(), p2 + move));

    // Take the second one alone with a band (a click would add a (0, 0) move), and resize it
    // by its bottom-right handle, which the single selection shows.
    c.drag(QPointF(17000, 5000), QPointF(11000, 12000)); // from outside the selection
    QCOMPARE(c.view.getSelectedItems(), QList<QGraphicsItem*>{second});
    QVERIFY(c.view.getScene()->getSelectRcKuang().isEmpty());
    const QRectF sizeBefore = second->GetSealRect();
    const QPointF grip = selectionHandlePoints(second->boundingRect())[4];
    c.drag(grip, grip + QPointF(1000, 1000));
    // The handle moves by about 1000, and the margin of 100 leaves room for pixel snapping and for
    // the way the kind takes its size.
    QVERIFY(second->GetSealRect().width() > sizeBefore.width() + 900);

    // Undo twice: the resize, then the move of both.
    QVERIFY(c.view.Undo());
    QVERIFY(std::fabs(second->GetSealRect().width() - sizeBefore.width()) < 0.03 * sizeBefore.width());
    QVERIFY(c.view.Undo());
    // Two undos use up everything, which shows that placing seals and selecting with a band made
    // no records.
    QVERIFY(!c.view.EnableUndo());
    QVERIFY(near(first->GetCenterPt(), p1));
    QVERIFY(near(second->GetCenterPt(), p2));

    // Paste a copy of both and place it.
    // The paste list is in layer order, as copying makes it; the copies keep that stacking.
    QList<QGraphicsItem*> pasteList = c.view.getLayerItems();
    QCOMPARE(pasteList, (QList<QGraphicsItem*>{second, first}));
    c.view.pasteSeals(pasteList);
    QCOMPARE(c.view.getViewOp(), LabelGraphicsView::PM_PLACE);
    const QPointF drop(10000, 20000);
    c.moveTo(drop);
    c.click(drop);
    QCOMPARE(c.view.getGraphicsItemNum(), 4);
    const QList<QGraphicsItem*> layers = c.view.getLayerItems();
    // The two top layers are the copies. The centres are about (70, 10) mm apart, so around the
    // drop point (100, 200) they land near (65, 195) and (135, 205), with their mean on the click.
    const QPointF mean = (centre(layers.at(0)) + centre(layers.at(1))) / 2;
    QVERIFY(near(mean, c.snapped(drop) / 100));
    QVERIFY(near(centre(layers.at(0)) - centre(layers.at(1)), p2 - p1));
    // The originals must not move: pasting works on copies and leaves the items of the list where
    // they are.
    QVERIFY(near(first->GetCenterPt(), p1));
    QVERIFY(near(second->GetCenterPt(), p2));
}

void TestCanvas::documentWindowDrivesTheTools()
{
    CMyMdiSubWindow win;
    win.resize(900, 700);
    win.setPageSize(QSizeF(21000, 29700));
    win.show();
    // The view must be laid out and on screen before scene points are mapped to viewport pixels
    // and events are sent there.
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    LabelGraphicsView* view = win.getView();
    QSignalSpy modified(&win, &CMyMdiSubWindow::docModied);
    QSignalSpy viewOnly(&win, &CMyMdiSubWindow::ViewOperateFinish);
    auto clickAt = [&](const QPointF& pt) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(pt));
    };

    // A drawing element from the toolbar is placed by the next click.
    win.OnCreateObject(SEAL_YUANG, Qt::darkGreen);
    // No move comes before this click, so placing has to work from the click position alone.
    clickAt(QPointF(6000, 6000));
    QCOMPARE(win.getSealNum(), 1);
    QVERIFY(win.docIsModify());
    QVERIFY(!modified.isEmpty());

    // A click of the zoom tool is seen alike by the view, the rulers and the zoom box's source.
    win.OnPressViewCmd(VC_ZOOM_IN);
    QCOMPARE(view->getViewOp(), LabelGraphicsView::PM_ZOOM_IN);
    clickAt(QPointF(6000, 6000));
    QCOMPARE(view->getScale(), 1.25f);
    // One click takes the scale from 1 to 1.25. The value is read at four places because view,
    // window and rulers would drift apart if one of them missed the change.
    QCOMPARE(win.getViewScale(), 1.25f);
    QCOMPARE(win.horizontalRuler()->getScale(), 1.25f);
    QCOMPARE(win.verticalRuler()->getScale(), 1.25f);
    QVERIFY(!viewOnly.isEmpty());
    // Above the upper limit. The window must report the limited value that the view took, not the
    // 40 it passed on.
    win.setViewScale(40.0f);
    QCOMPARE(view->getScale(), LabelGraphicsView::kMaxScale);
    QCOMPARE(win.getViewScale(), LabelGraphicsView::kMaxScale);
    win.OnPressViewCmd(VC_NORMAL);
    QCOMPARE(view->getScale(), 1.0f);
    win.OnPressViewCmd(VC_PAN);
    QCOMPARE(view->getViewOp(), LabelGraphicsView::PM_PAN);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(100, 100));
    QCOMPARE(view->getViewOp(), LabelGraphicsView::PM_SELECT);

    // Library items and the paste list go to the placement list.
    auto* fromLibrary = dynamic_cast<CSealBase*>(createSeal(SEAL_YUANG));
    win.OnInsertTemSeal({fromLibrary});
    QCOMPARE(view->getCreatObjLst(), QList<QGraphicsItem*>{fromLibrary});
    QList<QGraphicsItem*> pasteList = win.getAllSeals();
    win.pasteSeals(pasteList);
    // One and not two: the paste replaces the library item that was waiting. The pointer differs
    // from the one in the list, as a copy is placed and not the seal already in the document.
    QCOMPARE(view->getCreatObjLst().size(), 1);
    QVERIFY(view->getCreatObjLst().first() != pasteList.first());
    clickAt(QPointF(15000, 20000));
    QCOMPARE(win.getSealNum(), 2);
}

// The pixels a repaint covers, as much of them as an 800 x 600 viewport shows: exact for what
// lies on the screen, the whole screen or none of it for rectangles past any integer.
void TestCanvas::repaintRectanglesStayWithinIntegers_data()
{
    QTest::addColumn<QRectF>("device");
    QTest::addColumn<QRect>("onScreen");
    const double inf = std::numeric_limits<double>::infinity();
    const QRect screen(0, 0, 800, 600);
    QTest::newRow("on the screen") << QRectF(10.5, 20.25, 100, 50) << QRect(8, 18, 105, 55);
    QTest::newRow("negative size") << QRectF(110.5, 70.25, -100, -50) << QRect(8, 18, 105, 55);
    QTest::newRow("1e300 square round the screen") << QRectF(-1e300, -1e300, 2e300, 2e300) << screen;
    QTest::newRow("1e10 wide strip") << QRectF(0, 0, 1e10, 10) << QRect(0, 0, 800, 12);
    QTest::newRow("1e9 to the right") << QRectF(1e9, 0, 10, 10) << QRect();
    QTest::newRow("-1e300 above") << QRectF(0, -1e300, 10, 10) << QRect();
    QTest::newRow("int's edge") << QRectF(-2147483648.0, 0, 2147483647.0 * 2, 5) << QRect(0, 0, 800, 7);
    QTest::newRow("infinite") << QRectF(QPointF(-inf, -inf), QPointF(inf, inf)) << screen;
}

void TestCanvas::repaintRectanglesStayWithinIntegers()
{
    QFETCH(QRectF, device);
    QFETCH(QRect, onScreen);
    const QRect pixels = devicePixelsAround(device, 2);
    QVERIFY(pixels.isValid());
    QCOMPARE(pixels & QRect(0, 0, 800, 600), onScreen);
}

// Whatever rectangle the scene reports as changed, the shown view repaints it and goes on
// painting: a seal far off the page, a rectangle that is not a number.
void TestCanvas::viewRepaintsHugeSceneRectangles()
{
    CanvasDriver c;
    c.addSeal(QPointF(50, 50));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const QRectF& r : {QRectF(1e11, 0, 4200, 4200), QRectF(-1e302, -1e302, 2e302, 2e302),
                            QRectF(0, 0, 1e11, 1e11), QRectF(nan, 0, 1, 1)}) {
        emit c.view.getScene()->pageChanged(r);
        emit c.view.getScene()->markingChanged(r);
        QApplication::processEvents();
    }
    QVERIFY(!c.view.viewport()->grab().isNull());
}

void TestCanvas::dashesKeepTheirPlaceWhateverIsRepainted_data()
{
    QTest::addColumn<QRectF>("outline");
    QTest::addColumn<double>("on");
    QTest::addColumn<double>("off");
    QTest::newRow("selection frame") << QRectF(1234.5, 987.25, 4300, 2710.75) << 40.0 << 20.0;
    // The perimeter is 101400 and a dash with its gap takes 79.5, so the outline has 1276 dashes,
    // the last gap being cut short.
    QTest::newRow("page border in dots") << QRectF(0, 0, 21000, 29700) << 26.5 << 53.0;
    // The perimeter is 44, so a single dash of 40 runs along the top, right and bottom sides and 3
    // units up the left one. A dash can therefore have several corners.
    QTest::newRow("a frame smaller than a dash") << QRectF(10, 10, 15, 7) << 40.0 << 20.0;
}

void TestCanvas::dashesKeepTheirPlaceWhateverIsRepainted()
{
    // A repaint of any part of a dashed outline draws there the very dashes that a repaint of all
    // of it draws: the dashes are laid out from the outline's own corner.
    QFETCH(QRectF, outline);
    QFETCH(double, on);
    QFETCH(double, off);
    // Reaches well past the outline on all sides, so nothing is left out and the result can serve
    // as the reference for the partial repaints.
    const QRectF everywhere = outline.adjusted(-1000, -1000, 1000, 1000);
    const QList<QPolygonF> all = outlineDashes(outline, on, off, everywhere, 0);
    QVERIFY(!all.isEmpty());
    // From the top-left corner, clockwise, on and off in turn; the last one ends at the corner.
    QCOMPARE(all.first().first(), outline.topLeft());
    const double perimeter = 2 * (outline.width() + outline.height());
    // Rounded up because a period that is begun still draws its dash: for the selection frame
    // 14021.5 / 60 = 233.7, hence 234.
    QCOMPARE(all.size(), int(std::ceil(perimeter / (on + off))));
    // Parts of the outline as repaints take them: strips, tiles and odd rectangles.
    const double w = outline.width(), h = outline.height();
    QList<QRectF> parts;
    // Seven upright strips, each 1.1 wider than the step between them so that neighbours overlap.
    // The odd offsets make the strip edges cut dashes at arbitrary places.
    for (int i = 0; i < 7; ++i)
        parts << QRectF(outline.left() + w * i / 7 - 3.3, outline.top() - 20, w / 7 + 1.1, h + 40);
    // One rectangle starts at the centre and runs past the bottom-right corner, the other is a
    // small tile at the bottom-left corner, where a dash may bend.
    parts << QRectF(outline.center(), QSizeF(w, h)) << QRectF(outline.left() - 5, outline.bottom() - 2, 13, 4);
    for (const QRectF& part : std::as_const(parts)) {
        const QList<QPolygonF> some = outlineDashes(outline, on, off, part, 6);
        // First direction: a partial repaint adds nothing of its own. A dash clipped to the part,
        // or counted from the part's edge, would equal none of the full set and fail here.
        for (const QPolygonF& dash : some)
            QVERIFY2(all.contains(dash), qPrintable(QString("dash at %1, %2").arg(dash.first().x()).arg(dash.first().y())));
        // Every dash that comes near the part is there.
        for (const QPolygonF& dash : all) {
            bool near = false;
            // Taken segment by segment, since the bounding rectangle of a dash that bends would
            // also cover the empty inside of the outline. A straight segment has no width or no
            // height and QRectF::intersects would reject it; growing it by 6, the margin passed to
            // outlineDashes, gives it an area.
            for (int i = 0; i + 1 < dash.size(); ++i)
                near |= QRectF(dash.at(i), dash.at(i + 1)).normalized().adjusted(-6, -6, 6, 6).intersects(part);
            if (near)
                QVERIFY(some.contains(dash));
        }
    }
}

SEAL_TEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
