/*
 * Paints the two rulers of a document window into a recording device instead of onto the screen,
 * then checks the recorded calls. Each test shows a window with an A4 page and, where needed, sets
 * a zoom, a selection or a pointer position. It then passes a ruler to paintScale, which sorts the
 * calls into ticks, numbers, markers and fills. Positions are compared in scene units, at 100
 * units to the millimetre, or in device pixels where the ruler has to line up with the view.
 */
#include <QtTest>

#include "document/CMyMdiSubWindow.h"
#include "document/CustomRulerWidget.h"
#include "document/LabelGraphicsView.h"
#include "support/CTestSeal.h"
#include "support/RecordingPaintEngine.h"
#include "support/SealTestMain.h"

// The rulers are read against the page: every millimetre a tick, every centimetre a number,
// at the place where the view shows that part of the page, with numbers whose size on screen
// does not change with the zoom.
class TestRuler : public QObject
{
    Q_OBJECT

private slots:
    void a4PageTicksAndNumbers_data();
    void a4PageTicksAndNumbers();
    void numberSizeFollowsZoom_data();
    void numberSizeFollowsZoom();
    void bandAndMarkerFollowSelectionAndPointer();
};

namespace {

// The three tick lists run in parallel: index n in each describes the same tick, in the order
// painted. The other lists keep whole recorded calls, so their transform, font, pen and brush can
// still be read.
struct Scale
{
    QList<double> tickPositions;  // along the ruler, logical (scene units)
    QList<double> tickLengths;    // across the ruler, pixels
    QList<double> tickDevice;     // along the ruler, device pixels
    QList<RecordedCall> numbers;
    QList<RecordedCall> markers;
    QList<RecordedCall> fills;
};

Scale paintScale(CustomRulerWidget* ruler)
{
    // The device has the ruler's own size, so recorded device positions can be compared with the
    // ruler's widget coordinates.
    RecordingDevice dev(ruler->size());
    QPainter p(&dev);
    ruler->paintRuler(&p);
    p.end();
    Scale s;
    const bool horizontal = ruler->orientation() == Qt::Horizontal;
    for (const RecordedCall& c : dev.calls(RecordedCall::Lines)) {
        // Pen colour alone separates ticks from markers. A tick drawn in another colour would land
        // among the markers and make the tick count fall short.
        if (c.pen.color() != QColor(Qt::black)) {
            s.markers << c;
            continue;
        }
        for (const QLineF& l : c.lines) {
            const QPointF d = c.deviceTransform.map(l.p1());
            s.tickPositions << (horizontal ? l.x1() : l.y1());
            s.tickLengths << qAbs(horizontal ? l.dy() : l.dx());
            s.tickDevice << (horizontal ? d.x() : d.y());
        }
    }
    s.numbers = dev.calls(RecordedCall::Text);
    s.fills = dev.calls(RecordedCall::Rects);
    return s;
}

void showWindow(CMyMdiSubWindow& win)
{
    win.resize(900, 700);
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    // Page size in hundredths of a millimetre: 210 by 297 mm.
    win.setPageSize(QSizeF(21000, 29700));
}

}  // namespace

// Both ends of the page get a tick, so 210 mm give 211 ticks. The last number is the last whole
// centimetre: 297 mm end at 29, whose tick is number 290.
void TestRuler::a4PageTicksAndNumbers_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("lastNumber");
    QTest::newRow("horizontal, 210 mm") << int(Qt::Horizontal) << 211 << 21;
    QTest::newRow("vertical, 297 mm") << int(Qt::Vertical) << 298 << 29;
}

void TestRuler::a4PageTicksAndNumbers()
{
    QFETCH(int, orientation);
    QFETCH(int, ticks);
    QFETCH(int, lastNumber);
    CMyMdiSubWindow win;
    showWindow(win);
    CustomRulerWidget* ruler = orientation == Qt::Horizontal ? win.horizontalRuler() : win.verticalRuler();

    const Scale s = paintScale(ruler);
    QCOMPARE(s.tickPositions.size(), ticks);
    for (int n = 0; n < ticks; ++n) {
        QCOMPARE(s.tickPositions[n], 100.0 * n);
        // Tick 20 is 7 long, tick 25 is 5 and tick 23 is 3. The test for ten comes first because
        // multiples of ten also divide by five.
        const double expectedLength = n % 10 == 0 ? 7 : n % 5 == 0 ? 5 : 3;
        QCOMPARE(s.tickLengths[n], expectedLength);
    }

    QStringList numbers;
    for (const RecordedCall& c : s.numbers)
        numbers << c.text;
    QStringList expected;
    for (int n = 0; n <= lastNumber; ++n)
        expected << QString::number(n);
    QCOMPARE(numbers, expected);

    // Each number stands at its centimetre tick where the view shows that point of the page.
    LabelGraphicsView* view = win.getView();
    for (int cm = 0; cm <= lastNumber; ++cm) {
        // A point on the diagonal serves both rulers, since x and y are the same. It goes from
        // viewport to window to ruler coordinates.
        const QPoint inView = view->mapFromScene(QPointF(1000.0 * cm, 1000.0 * cm));
        const QPoint onRuler =
            ruler->mapFrom(&win, view->viewport()->mapTo(&win, inView));
        const double tick = s.tickDevice[10 * cm];
        // mapFromScene rounds to whole pixels, hence the tolerance of one pixel.
        QVERIFY2(qAbs(tick - (orientation == Qt::Horizontal ? onRuler.x() : onRuler.y())) <= 1.0,
                 qPrintable(QStringLiteral("tick %1 at %2").arg(cm).arg(tick)));
        const QPointF at = s.numbers[cm].deviceTransform.map(s.numbers[cm].textPos);
        QVERIFY(qAbs((orientation == Qt::Horizontal ? at.x() : at.y()) - tick) < 10);
    }
}

// The expected size is 150 divided by the zoom: 150 / 0.25 = 600 and 150 / 2 = 75.
void TestRuler::numberSizeFollowsZoom_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("0.25") << 0.25f << 600;
    QTest::newRow("1") << 1.0f << 150;
    QTest::newRow("2") << 2.0f << 75;
}

void TestRuler::numberSizeFollowsZoom()
{
    QFETCH(float, zoom);
    QFETCH(int, pointSize);
    CMyMdiSubWindow win;
    showWindow(win);
    win.setViewScale(zoom);
    QCOMPARE(win.getViewScale(), zoom);
    QCOMPARE(win.getView()->getScale(), zoom);

    const double dpi = win.getView()->logicalDpiX();
    for (CustomRulerWidget* ruler : {win.horizontalRuler(), win.verticalRuler()}) {
        const Scale s = paintScale(ruler);
        QVERIFY(!s.numbers.isEmpty());
        for (const RecordedCall& c : s.numbers) {
            QCOMPARE(c.font.pointSize(), pointSize);
            // Drawn under the zoom's scale, so on screen the numbers keep one size.
            QCOMPARE(qRound(c.font.pointSize() * c.deviceTransform.m22() * 1000),
                     qRound(150 * dpi / 2540 * 1000));
        }
    }
}

void TestRuler::bandAndMarkerFollowSelectionAndPointer()
{
    const ScopedTestSealKind kind(20);
    CMyMdiSubWindow win;
    showWindow(win);
    auto* seal = new CTestSeal(20);
    seal->SetCenterPt(QPointF(60, 80));  // mm; bound (3950, 5950)..(8050, 10050)
    QList<QGraphicsItem*> items{seal};
    win.getView()->addSealItems(items);
    seal->setSelected(true);
    const QRectF bound = win.getSelectedBround();
    QCOMPARE(bound, QRectF(3950, 5950, 4100, 4100));
    win.OnMouseMove(QPointF(12345, 23456));

    const QColor band(255, 128, 192);
    for (CustomRulerWidget* ruler : {win.horizontalRuler(), win.verticalRuler()}) {
        const bool horizontal = ruler->orientation() == Qt::Horizontal;
        const Scale s = paintScale(ruler);
        QList<QRectF> bands;
        for (const RecordedCall& c : s.fills) {
            // Other fills may be recorded too, so the band is picked out by its colour.
            if (c.brush.color() == band) {
                for (const QRectF& r : c.rects)
                    bands << r;
            }
        }
        QCOMPARE(bands.size(), 1);
        const QRectF b = bands.first();
        if (horizontal) {
            // Along the ruler the band spans exactly the selection's bound. Across it, it starts
            // at 3 and ends 4 short of the far edge: a height of 30 would give 3 to 26.
            QCOMPARE(b, QRectF(bound.x(), 3, bound.width(), ruler->height() - 7));
        } else {
            QCOMPARE(b, QRectF(3, bound.y(), ruler->width() - 7, bound.height()));
        }
        QCOMPARE(s.markers.size(), 1);
        const QLineF m = s.markers.first().lines.first();
        // The horizontal ruler follows the pointer's x, the vertical one its y. The two values
        // differ, so mixed-up axes would fail.
        QCOMPARE(horizontal ? m.x1() : m.y1(), horizontal ? 12345.0 : 23456.0);
        QCOMPARE(s.markers.first().pen.color(), QColor(0, 0, 255));
    }
}

SEAL_TEST_MAIN(TestRuler)
#include "tst_ruler.moc"
