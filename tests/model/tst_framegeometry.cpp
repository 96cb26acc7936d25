/*
 * Checks seal frames at three levels, each resting on the one before. Outline builders and
 * derivedFrameShape are called directly and their points, radii and sizes compared with worked
 * values. Then a CSealBase draws through a painter on a recording device; describe() turns each
 * recorded call into a short text line, and the list must match in content and order. Last, a
 * complete seal is painted on an image and sampled. Elements are set up in millimetres, while
 * geometry and drawing use scene units, 100 to the millimetre.
 */
#include <QtTest>

#include <cmath>
#include <functional>

#include "model/CSealBase.h"
#include "model/FrameGeometry.h"
#include "model/SealPlatform.h"
#include "support/RecordingPaintEngine.h"
#include "support/SealTestMain.h"

// Frame outlines, inner frames and rotary lines: the worked sizes first as plain geometry,
// then as what the drawing hands the painter, then as pixels.

using SealDraw = std::function<void(CSealBase&, QPainter*)>;
// Registers the function type with Qt's meta-type system so that a table row can carry a drawing
// closure as a column.
Q_DECLARE_METATYPE(SealDraw)

namespace {

// Rounds to two decimals so that expected values can be written out by hand: 1876.1663 becomes
// 1876.17.
double tidy(double v)
{
    v = std::round(v * 100) / 100;
    // Negative zero compares equal to 0 and is replaced by plain zero. Otherwise -0.004 would be
    // printed as "-0" and fail a text comparison.
    return v == 0 ? 0 : v;
}

// Seven significant digits are enough for the largest coordinates used here with two decimals, and
// the 'g' format drops trailing zeros, giving 1948.5 and not 1948.50.
QString num(double v)
{
    return QString::number(tidy(v), 'g', 7);
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()));
}

// A texture brush has no telling colour, so it is reported by kind. Other brushes yield #rrggbb,
// which leaves out any transparency.
QString inkText(const QBrush& b)
{
    return b.style() == Qt::TexturePattern ? QStringLiteral("tex") : b.color().name();
}

QString joinText(Qt::PenJoinStyle j)
{
    return j == Qt::MiterJoin ? QStringLiteral("miter") : j == Qt::BevelJoin ? QStringLiteral("bevel") : QStringLiteral("round");
}

// One recorded call as a short line: what it does, with which pen or ink, and where.
QString describe(const RecordedCall& c)
{
    // Line calls are described by their segments, with the direction kept: swapping the ends of a
    // segment changes the text and fails the row.
    if (c.kind == RecordedCall::Lines) {
        QStringList segs;
        for (const QLineF& l : c.lines)
            segs << QStringLiteral("%1,%2>%3,%4").arg(num(l.x1()), num(l.y1()), num(l.x2()), num(l.y2()));
        const QString cap = c.pen.capStyle() == Qt::RoundCap ? QStringLiteral("round") : QStringLiteral("square");
        return QStringLiteral("lines w%1 %2 %3 %4").arg(num(c.pen.widthF()), cap, inkText(c.pen.brush()), segs.join("; "));
    }
    // Only a call that fills without stroking becomes "fill". One that did both would be reported
    // by its pen alone, so the expected lists rely on outline and fill arriving as separate calls.
    if (c.fills() && !c.strokes())
        return QStringLiteral("fill %1 %2").arg(inkText(c.brush), rectText(c.logicalBounds()));
    // Width 0 is Qt's cosmetic pen, one pixel wide at any scale, and is printed as "hair" to set
    // it apart from a pen with a real width.
    const QString width = c.pen.widthF() == 0 ? QStringLiteral("hair") : QStringLiteral("stroke w") + num(c.pen.widthF());
    return QStringLiteral("%1 %2 %3 %4").arg(width, joinText(c.pen.joinStyle()), inkText(c.pen.brush()),
                                             rectText(c.logicalBounds()));
}

// Takes millimetres, height before width. Assigning the frame leaves the seal's texture-line
// settings untouched, so those have to be set through SetWenLine.
void setFrame(CSealBase& s, KUANG_TYPE type, double h, double w, double t, double c, bool yang)
{
    s.mainKuang = CKuang(h, w, t, type, c);
    s.bYangSeal = yang;
}

// The closure captures by value because the row runs it long after this function has returned;
// capturing references would leave them dangling.
SealDraw mainFrame(KUANG_TYPE type, double h, double w, double t, double c, bool yang)
{
    return [=](CSealBase& s, QPainter* p) {
        setFrame(s, type, h, w, t, c, yang);
        s.DrawMainKuang(p, nullptr);
    };
}

// Fixes the main line at 1 mm and the gap at 0.5 mm, so the inner frame starts 150 units inside
// the outer edge in each row that uses it.
SealDraw innerFrame(KUANG_TYPE type, double h, double w, bool yang, double lineWidth)
{
    return [=](CSealBase& s, QPainter* p) {
        setFrame(s, type, h, w, 1, 0, yang);
        s.DrawNeiKuang(p, CChenLine(lineWidth, 0.5), nullptr);
    };
}

// Copies the settings out as plain numbers and flags and builds a fresh CZhuanLun on each run. The
// frame around it is always 40 × 40 mm with a 1 mm line, which the run-out lengths depend on.
SealDraw rotary(KUANG_TYPE type, const CZhuanLun& z)
{
    const double lw = z.dLineWidth, w = z.dWidth, h = z.dHeight, g = z.dJianJu, x = z.dXoffset,
                 y = z.dYoffset;
    const bool centre = z.bCenterLine, toKuang = z.bToKuang;
    return [=](CSealBase& s, QPainter* p) {
        setFrame(s, type, 40, 40, 1, 0, true);
        s.DrawZhuanLun(p, CZhuanLun(lw, w, h, g, x, y, centre, toKuang), nullptr);
    };
}

// Uses an absolute tolerance of 0.01 units per axis. A relative one would be useless for the many
// coordinates expected to be 0.
bool near(const QPointF& a, const QPointF& b)
{
    return std::fabs(a.x() - b.x()) < 0.01 && std::fabs(a.y() - b.y()) < 0.01;
}

}  // namespace

// Four table-driven tests without data members; every row builds its own shape or seal, so rows
// can be added or run singly.
class TestFrameGeometry : public QObject
{
    Q_OBJECT

private slots:
    void polygonOutlines_data();
    void polygonOutlines();
    void roundedOutlines_data();
    void roundedOutlines();
    void derivedFrames_data();
    void derivedFrames();
    void recordedDrawing_data();
    void recordedDrawing();
    void sealOnImage_data();
    void sealOnImage();
};

// Sizes are in scene units and listed with the width first, whereas FrameShape takes the height
// first. Points must be given in the builder's own order, since they are compared index by index.
void TestFrameGeometry::polygonOutlines_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("line");
    QTest::addColumn<double>("corner");
    QTest::addColumn<QPolygonF>("outer");
    QTest::addColumn<QPolygonF>("inner");

    // Moving the edges in by t shortens a chamfer's leg by (2 - √2)·t. For 350 and a line of 100
    // that leaves 291.42, so the inner top edge starts at -900 + 291.42 = -608.58.
    const double k = 350 - 0.5857864376269049 * 100;  // 291.42
    QTest::newRow("chamfer 3.5 mm") << int(KUANG_QIE_RECT) << 2000.0 << 2000.0 << 100.0 << 350.0
        << QPolygonF({{-650, -1000}, {650, -1000}, {1000, -650}, {1000, 650}, {650, 1000}, {-650, 1000}, {-1000, 650}, {-1000, -650}})
        << QPolygonF({{-900 + k, -900}, {900 - k, -900}, {900, -900 + k}, {900, 900 - k}, {900 - k, 900}, {-900 + k, 900}, {-900, 900 - k}, {-900, -900 + k}});
    // Chamfers that meet turn the octagon into a diamond.
    QTest::newRow("chamfer 12 mm") << int(KUANG_QIE_RECT) << 2000.0 << 2000.0 << 100.0 << 1200.0
        << QPolygonF({{0, -1000}, {0, -1000}, {1000, 0}, {1000, 0}, {0, 1000}, {0, 1000}, {-1000, 0}, {-1000, 0}})
        << QPolygonF({{0, -900}, {0, -900}, {900, 0}, {900, 0}, {0, 900}, {0, 900}, {-900, 0}, {-900, 0}});
    // Half axes of 2000 and 1500 give sides of 2500. A band of 100 takes 100 · 2500 / 2000 = 125
    // off the vertical half axis and 100 · 2500 / 1500 = 166.67 off the horizontal one.
    QTest::newRow("diamond 40x30") << int(KUANG_LINGXING) << 4000.0 << 3000.0 << 100.0 << 0.0
        << QPolygonF({{0, 1500}, {2000, 0}, {0, -1500}, {-2000, 0}})
        << QPolygonF({{0, 1375}, {1833.333333, 0}, {0, -1375}, {-1833.333333, 0}});
    // With a tip of about 60° the inner tip retreats by twice the line, from 1948.5 to 1748.5,
    // while the base moves by 100. Each base corner comes in by about 100 · √3 = 173.2.
    QTest::newRow("triangle down") << int(KUANG_SANJIAO) << 4500.0 << 3897.0 << 100.0 << 0.0
        << QPolygonF({{0, 1948.5}, {2250, -1948.5}, {-2250, -1948.5}})
        << QPolygonF({{0, 1748.5}, {2076.79492, -1848.5}, {-2076.79492, -1848.5}});
    // For a triangle the corner value acts as a switch for the direction: 0 puts the tip at
    // positive y, which is down on screen, and 100 turns it up.
    QTest::newRow("triangle up") << int(KUANG_SANJIAO) << 4500.0 << 3897.0 << 100.0 << 100.0
        << QPolygonF({{0, -1948.5}, {-2250, 1948.5}, {2250, 1948.5}})
        << QPolygonF({{0, -1748.5}, {-2076.79492, 1848.5}, {2076.79492, 1848.5}});
    // A band wider than half the frame: the inner outline collapses onto the centre.
    QTest::newRow("diamond collapsed") << int(KUANG_LINGXING) << 4000.0 << 3000.0 << 2000.0 << 0.0
        << QPolygonF({{0, 1500}, {2000, 0}, {0, -1500}, {-2000, 0}})
        << QPolygonF({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
    // The base would move to 1051.5 and the tip to about -4051.37, past each other. All three
    // inner points then meet at the midpoint of these levels, -1499.934.
    QTest::newRow("triangle collapsed") << int(KUANG_SANJIAO) << 4500.0 << 3897.0 << 3000.0 << 0.0
        << QPolygonF({{0, 1948.5}, {2250, -1948.5}, {-2250, -1948.5}})
        << QPolygonF({{0, -1499.934}, {0, -1499.934}, {0, -1499.934}});
    // The axes collapse separately: 1000 - 800 leaves 200 horizontally, but 500 - 800 would be
    // negative and becomes 0. The inner outline shrinks to a flat segment that still has eight
    // points.
    QTest::newRow("chamfer collapsed") << int(KUANG_QIE_RECT) << 2000.0 << 1000.0 << 800.0 << 0.0
        << QPolygonF({{-1000, -500}, {1000, -500}, {1000, -500}, {1000, 500}, {1000, 500}, {-1000, 500}, {-1000, 500}, {-1000, -500}})
        << QPolygonF({{-200, 0}, {200, 0}, {200, 0}, {200, 0}, {200, 0}, {-200, 0}, {-200, 0}, {-200, 0}});
}

void TestFrameGeometry::polygonOutlines()
{
    QFETCH(int, type);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, line);
    QFETCH(double, corner);
    QFETCH(QPolygonF, outer);
    QFETCH(QPolygonF, inner);

    const FrameShape f{type, height, width, line, corner};
    // Types other than the chamfer and the diamond go to the triangle builder, so a row for a
    // further shape needs a branch here.
    const OutlineFrame o = type == KUANG_QIE_RECT ? qieRectangleFrame(f)
                           : type == KUANG_LINGXING ? lingXingFrame(f)
                                                    : sanJiaoFrame(f);
    // The sizes are checked first because the loops below index the result by the expected count;
    // a failed QCOMPARE returns before an index can run past the end.
    QCOMPARE(o.outer.size(), outer.size());
    QCOMPARE(o.inner.size(), inner.size());
    for (int i = 0; i < outer.size(); ++i)
        QVERIFY2(near(o.outer[i], outer[i]), qPrintable(QStringLiteral("outer %1").arg(i)));
    for (int i = 0; i < inner.size(); ++i)
        QVERIFY2(near(o.inner[i], inner[i]),
                 qPrintable(QStringLiteral("inner %1: %2,%3").arg(i).arg(o.inner[i].x()).arg(o.inner[i].y())));
}

void TestFrameGeometry::roundedOutlines_data()
{
    QTest::addColumn<double>("corner");
    QTest::addColumn<double>("line");
    QTest::addColumn<double>("outerRadius");
    QTest::addColumn<QRectF>("innerRect");
    QTest::addColumn<double>("innerRadius");

    // The inner radius is the outer one minus the line, and never below 0: 300 - 100 = 200, while
    // 50 - 100 gives 0.
    QTest::newRow("corner 3 mm") << 300.0 << 100.0 << 300.0 << QRectF(-900, -900, 1800, 1800) << 200.0;
    // A corner of 1500 exceeds half the 2000 side and is limited to 1000, which turns the square
    // into a circle; the inner radius follows from the limited value, 1000 - 100 = 900.
    QTest::newRow("corner 15 mm, half the side") << 1500.0 << 100.0 << 1000.0 << QRectF(-900, -900, 1800, 1800) << 900.0;
    QTest::newRow("corner below the line") << 50.0 << 100.0 << 50.0 << QRectF(-900, -900, 1800, 1800) << 0.0;
    QTest::newRow("no corner") << 0.0 << 100.0 << 0.0 << QRectF(-900, -900, 1800, 1800) << 0.0;
    // A line of 1500 is more than the half side of 1000, so the inner rectangle becomes an empty
    // one at the centre instead of one with negative size.
    QTest::newRow("band wider than half") << 300.0 << 1500.0 << 300.0 << QRectF(0, 0, 0, 0) << 0.0;
}

void TestFrameGeometry::roundedOutlines()
{
    QFETCH(double, corner);
    QFETCH(double, line);
    QFETCH(double, outerRadius);
    QFETCH(QRectF, innerRect);
    QFETCH(double, innerRadius);

    const OutlineFrame o = yuanRectangleFrame(FrameShape{KUANG_YUAN_RECT, 2000, 2000, line, corner});
    QCOMPARE(o.outerRect, QRectF(-1000, -1000, 2000, 2000));
    QCOMPARE(o.outerRadius, outerRadius);
    QCOMPARE(o.innerRect, innerRect);
    QCOMPARE(o.innerRadius, innerRadius);
}

// Input sizes are in millimetres and expected ones in scene units. The frame moves in by line plus
// gap, 150 units per side, so a rectangle 3000 high and 4000 wide becomes 2700 by 3700.
void TestFrameGeometry::derivedFrames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("lineWidth");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<double>("innerHeight");
    QTest::addColumn<double>("innerWidth");
    QTest::addColumn<double>("innerCorner");

    // Main line 1 mm, gap 0.5 mm throughout; the corner of the main frame is 3 mm.
    QTest::newRow("rectangle 40x30") << int(KUANG_RECT) << 30.0 << 40.0 << 0.3 << true << 2700.0 << 3700.0 << 300.0;
    // The chamfer shrinks by the same factor as in the outline table: 3 - 0.5858 · 1.5 = 2.1213
    // mm, or 212.13 units.
    QTest::newRow("chamfer") << int(KUANG_QIE_RECT) << 30.0 << 40.0 << 0.3 << true << 2700.0 << 3700.0
                             << 100 * (3 - 0.5857864454749484 * 1.5);
    // The rounded corner drops from 300 to 225, a reduction of 75 and thus half of the 150 by
    // which the sides move in.
    QTest::newRow("rounded") << int(KUANG_YUAN_RECT) << 30.0 << 40.0 << 0.3 << true << 2700.0 << 3700.0 << 225.0;
    // A triangle loses about three times the inset in height, 450 units, and 2 · √3 · 150 = 519.6
    // in width.
    QTest::newRow("triangle") << int(KUANG_SANJIAO) << 38.97 << 45.0 << 0.3 << true << 3447.01 << 3980.38 << 300.0;
    QTest::newRow("no width") << int(KUANG_RECT) << 30.0 << 40.0 << 0.0 << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("unknown shape") << 9 << 30.0 << 40.0 << 0.3 << false << 0.0 << 0.0 << 0.0;
}

void TestFrameGeometry::derivedFrames()
{
    QFETCH(int, type);
    QFETCH(double, height);
    QFETCH(double, width);
    QFETCH(double, lineWidth);
    QFETCH(bool, drawn);
    QFETCH(double, innerHeight);
    QFETCH(double, innerWidth);
    QFETCH(double, innerCorner);

    const CKuang main(height, width, 1, static_cast<KUANG_TYPE>(type), 3);
    FrameShape f;
    QCOMPARE(derivedFrameShape(main, lineWidth, 0.5, &f), drawn);
    // The shape is read only after a successful call; when no frame is to be drawn, the size
    // columns of the row have no meaning.
    if (!drawn)
        return;
    QCOMPARE(f.type, type);
    QCOMPARE(tidy(f.height), innerHeight);
    QCOMPARE(tidy(f.width), innerWidth);
    QCOMPARE(tidy(f.corner), tidy(innerCorner));
    QCOMPARE(f.lineWidth, 100 * lineWidth);
}

// Each row pairs a drawing closure with the exact list of painter calls it should cause. An empty
// list demands that nothing at all is drawn.
void TestFrameGeometry::recordedDrawing_data()
{
    QTest::addColumn<SealDraw>("draw");
    QTest::addColumn<QStringList>("expected");

    // A pen is centred on its path, so a 100-unit band inside a 2000 square is drawn along a 1900
    // square starting at -950.
    QTest::newRow("rectangle yang") << mainFrame(KUANG_RECT, 20, 20, 1, 0, true)
        << QStringList{"stroke w100 miter #ff0000 -950,-950,1900,1900"};
    QTest::newRow("rectangle yin") << mainFrame(KUANG_RECT, 20, 20, 1, 0, false)
        << QStringList{"fill #ff0000 -900,-900,1800,1800", "hair miter #ff0000 -1000,-1000,2000,2000"};
    QTest::newRow("rectangle line 0") << mainFrame(KUANG_RECT, 20, 20, 0, 0, true)
        << QStringList{"hair miter #ff0000 -1000,-1000,2000,2000"};
    QTest::newRow("ellipse yang") << mainFrame(KUANG_ELLIPSE, 20, 30, 1, 0, true)
        << QStringList{"stroke w100 bevel #ff0000 -1450,-950,2900,1900"};
    // The ellipse draws its hairline before the fill, the reverse of the rectangle; the comparison
    // depends on this order.
    QTest::newRow("ellipse yin") << mainFrame(KUANG_ELLIPSE, 20, 30, 1, 0, false)
        << QStringList{"hair bevel #ff0000 -1500,-1000,3000,2000", "fill #ff0000 -1400,-900,2800,1800"};
    // Unlike the rectangle, which falls back to a hairline, an ellipse with line width 0 draws
    // nothing.
    QTest::newRow("ellipse line 0") << mainFrame(KUANG_ELLIPSE, 20, 20, 0, 0, true) << QStringList{};
    QTest::newRow("rounded yang") << mainFrame(KUANG_YUAN_RECT, 20, 20, 1, 3, true)
        << QStringList{"stroke w1 bevel #ff0000 -1000,-1000,2000,2000", "fill #ff0000 -1000,-1000,2000,2000"};
    QTest::newRow("rounded yin") << mainFrame(KUANG_YUAN_RECT, 20, 20, 1, 3, false)
        << QStringList{"hair bevel #ff0000 -1000,-1000,2000,2000", "fill #ff0000 -900,-900,1800,1800"};
    QTest::newRow("chamfer yin") << mainFrame(KUANG_QIE_RECT, 20, 20, 1, 3.5, false)
        << QStringList{"hair bevel #ff0000 -1000,-1000,2000,2000", "fill #ff0000 -900,-900,1800,1800"};
    QTest::newRow("diamond yin") << mainFrame(KUANG_LINGXING, 30, 40, 1, 0, false)
        << QStringList{"hair bevel #ff0000 -2000,-1500,4000,3000", "fill #ff0000 -1833.33,-1375,3666.67,2750"};
    QTest::newRow("triangle 0 yin") << mainFrame(KUANG_SANJIAO, 38.97, 45, 1, 0, false)
        << QStringList{"hair bevel #ff0000 -2250,-1948.5,4500,3897", "fill #ff0000 -2076.79,-1848.5,4153.58,3597"};
    QTest::newRow("triangle 1 yin") << mainFrame(KUANG_SANJIAO, 38.97, 45, 1, 1, false)
        << QStringList{"hair bevel #ff0000 -2250,-1948.5,4500,3897", "fill #ff0000 -2076.79,-1748.5,4153.58,3597"};
    QTest::newRow("unknown shape") << mainFrame(static_cast<KUANG_TYPE>(7), 20, 20, 1, 0, true) << QStringList{};
    // A band wider than half the frame fills the frame instead of painting around it.
    QTest::newRow("rectangle band too wide yang") << mainFrame(KUANG_RECT, 10, 20, 15, 0, true)
        << QStringList{"fill #ff0000 -1000,-500,2000,1000"};
    // A band of 1500 on a half height of 500 leaves no face to ink, so only the outer hairline
    // remains.
    QTest::newRow("rectangle band too wide yin") << mainFrame(KUANG_RECT, 10, 20, 15, 0, false)
        << QStringList{"hair miter #ff0000 -1000,-500,2000,1000"};

    // The inner frame's outer edge lies at 2000 - 150 = 1850; its pen of 30 is centred 15 further
    // in, at 1835. The yin row below has the same geometry in the paper's colour.
    QTest::newRow("inner frame yang") << innerFrame(KUANG_RECT, 30, 40, true, 0.3)
        << QStringList{"stroke w30 miter #ff0000 -1835,-1335,3670,2670"};
    QTest::newRow("inner frame yin") << innerFrame(KUANG_RECT, 30, 40, false, 0.3)
        << QStringList{"stroke w30 miter #ffffff -1835,-1335,3670,2670"};
    QTest::newRow("inner frame triangle") << innerFrame(KUANG_SANJIAO, 38.97, 45, true, 0.3)
        << QStringList{"stroke w1 bevel #ff0000 -1990.19,-1723.5,3980.38,3447.01", "fill #ff0000 -1990.19,-1723.5,3980.38,3447.01"};
    QTest::newRow("inner frame width 0") << innerFrame(KUANG_RECT, 30, 40, true, 0) << QStringList{};

    // The long edges are drawn as halves meeting at x = 0, followed by the two sides, which makes
    // six segments for one box.
    QTest::newRow("rotary box") << rotary(KUANG_RECT, CZhuanLun(0.3, 20, 6, 0, 0, 0, false, false))
        << QStringList{"lines w30 round #ff0000 -1000,300>0,300; -1000,-300>0,-300; 1000,-300>0,-300; "
                       "0,300>1000,300; -1000,-300>-1000,300; 1000,-300>1000,300"};
    // Running out to the frame stretches the long edges to the band's inner side, 2000 - 100 =
    // 1900; the sides stay at ±1000.
    QTest::newRow("rotary run-out rectangle") << rotary(KUANG_RECT, CZhuanLun(0.3, 20, 6, 0, 0, 0, false, true))
        << QStringList{"lines w30 round #ff0000 -1900,300>0,300; -1900,-300>0,-300; 1900,-300>0,-300; "
                       "0,300>1900,300; -1000,-300>-1000,300; 1000,-300>1000,300"};
    // On a circle the edges stop where they meet the inner radius of 1900: at y = ±300 that is
    // √(1900² - 300²) = 1876.17.
    QTest::newRow("rotary run-out circle") << rotary(KUANG_ELLIPSE, CZhuanLun(0.3, 20, 6, 0, 0, 0, false, true))
        << QStringList{"lines w30 round #ff0000 -1876.17,300>0,300; -1876.17,-300>0,-300; 1876.17,-300>0,-300; "
                       "0,300>1876.17,300; -1000,-300>-1000,300; 1000,-300>1000,300"};
    // The window's lower edge misses the inner circle: the edges keep the window's sides.
    QTest::newRow("rotary run-out past the circle") << rotary(KUANG_ELLIPSE, CZhuanLun(0.3, 20, 6, 0, 0, -20, false, true))
        << QStringList{"lines w30 round #ff0000 -1000,2300>0,2300; -1000,1700>0,1700; 1000,1700>0,1700; "
                       "0,2300>1000,2300; -1000,1700>-1000,2300; 1000,1700>1000,2300"};
    // With the centre line on, a single broken line replaces the box. A gap of 4 mm opens from
    // -200 to 200, a positive vertical offset moves up to y = -200, and the run-out flag has no
    // effect on the length.
    QTest::newRow("rotary centre line") << rotary(KUANG_RECT, CZhuanLun(0.3, 20, 6, 4, 0, 2, true, true))
        << QStringList{"lines w30 round #ff0000 -1000,-200>-200,-200; 200,-200>1000,-200"};
    QTest::newRow("rotary width 0") << rotary(KUANG_RECT, CZhuanLun(0, 20, 6, 0, 0, 0, false, false)) << QStringList{};

    // Texture lines break the band in the paper's colour; a white seal shows none.
    const SealDraw textured = [](CSealBase& s, QPainter* p) {
        setFrame(s, KUANG_RECT, 20, 20, 1, 0, true);
        CWenLine l;
        l.iLineNum = 4;
        l.bZhiXian = true;
        // Random lines would differ from run to run; switching them off keeps the recorded bounds
        // repeatable.
        l.bRandom = false;
        l.dLineWidth = 0.2;
        s.SetWenLine(l);
        s.DrawMainKuang(p, nullptr);
    };
    QTest::newRow("texture lines") << textured
        << QStringList{"stroke w100 miter #ff0000 -950,-950,1900,1900", "stroke w20 bevel #ffffff -1000,-1000,2000,2000"};
    // The closure holds its own copy of the textured one, as both outlive this function. The seal
    // is coloured first, so the drawing already sees white ink and leaves the texture stroke out.
    QTest::newRow("white seal, no texture lines") << SealDraw([textured](CSealBase& s, QPainter* p) {
        s.SetColor(Qt::white);
        textured(s, p);
    }) << QStringList{"stroke w100 miter #ffffff -950,-950,1900,1900"};
    QTest::newRow("ink texture brush") << SealDraw([](CSealBase& s, QPainter* p) {
        setFrame(s, KUANG_LINGXING, 30, 40, 1, 0, true);
        QImage map(8, 8, QImage::Format_ARGB32);
        map.fill(Qt::darkRed);
        // The brush is local to the closure and passed by address, so it has to live through both
        // drawing calls.
        const QBrush b(map);
        s.DrawMainKuang(p, &b);
        s.DrawZhuanLun(p, CZhuanLun(0.3, 20, 6, 4, 0, 2, true, false), &b);
    }) << QStringList{"stroke w1 bevel tex -2000,-1500,4000,3000", "fill tex -2000,-1500,4000,3000",
                      "lines w30 round tex -1000,-200>-200,-200; 200,-200>1000,-200"};
}

void TestFrameGeometry::recordedDrawing()
{
    QFETCH(SealDraw, draw);
    QFETCH(QStringList, expected);

    CSealBase seal(QPointF(0, 0), QColor(255, 0, 0));
    RecordingDevice dev;
    QPainter p(&dev);
    draw(seal, &p);
    QCOMPARE(p.brush().style(), Qt::NoBrush);  // the frame never leaves a brush behind
    // Ends painting while the device still exists and before its recorded calls are read.
    p.end();

    QStringList got;
    for (const RecordedCall& c : dev.calls())
        got << describe(c);
    QCOMPARE(got, expected);
}

// The same sample points serve both seal kinds; only the expected colours change between the rows.
void TestFrameGeometry::sealOnImage_data()
{
    QTest::addColumn<bool>("yang");
    QTest::newRow("yang") << true;
    QTest::newRow("yin") << false;
}

// A 40 × 30 mm seal at 0.25 px per scene unit, 1 mm = 25 px, centre (600, 500).
void TestFrameGeometry::sealOnImage()
{
    QFETCH(bool, yang);
    CSealBase seal(QPointF(0, 0), QColor(255, 0, 0));
    setFrame(seal, KUANG_RECT, 30, 40, 1, 0, yang);
    CWenLine l;
    l.iLineNum = 4;
    l.bZhiXian = true;
    l.bRandom = false;
    l.dLineWidth = 0.3;
    seal.SetWenLine(l);

    QImage img(1200, 1000, QImage::Format_ARGB32);
    // White stands for the paper, so the background must be filled before painting; areas the seal
    // leaves alone are sampled too.
    img.fill(Qt::white);
    {
        // The inner scope destroys the painter before the image is read.
        QPainter p(&img);
        // Translating before scaling keeps the offset in pixels. In the reverse order the centre
        // would land at (150, 125).
        p.translate(600, 500);
        p.scale(0.25, 0.25);
        seal.DrawMainKuang(&p, nullptr);
        seal.DrawNeiKuang(&p, CChenLine(0.4, 0.6), nullptr);  // band from 1.6 to 2.0 mm in
        seal.DrawChenXian(&p, CChenLine(0.3, 3), nullptr);    // band from 4.0 to 4.3 mm in
        seal.DrawZhuanLun(&p, CZhuanLun(0.4, 20, 6, 0, 0, 0, false, false), nullptr);
    }
    const QRgb ink = qRgb(255, 0, 0), paper = qRgb(255, 255, 255);
    // A yin seal exchanges the roles: its face is inked and the inner lines are left in the
    // paper's colour.
    const QRgb face = yang ? paper : ink, line = yang ? ink : paper;
    // Converts millimetres from the seal's centre into a pixel and strips the alpha byte. The
    // point (-17, 5) becomes pixel (175, 625).
    auto at = [&](double mmX, double mmY) { return img.pixel(qRound(600 + 25 * mmX), qRound(500 + 25 * mmY)) & 0xFFFFFF; };
    auto rgb = [](QRgb c) { return c & 0xFFFFFF; };

    QCOMPARE(at(-19.5, 5), rgb(yang ? ink : paper));  // the band
    QCOMPARE(at(-21, 5), rgb(paper));                 // outside the frame
    // Chosen clear of other parts: outside the rotary window, which spans ±10 by ±3, and inside
    // the liner, whose inner edge lies at 15 - 4.3 = 10.7 vertically.
    QCOMPARE(at(-12, 10), rgb(face));                 // the face
    // The frame's left edge is at -20, so a band 1.6 to 2.0 mm in covers -18.4 to -18.0 and the
    // sample hits its middle.
    QCOMPARE(at(-18.2, 5), rgb(line));                // the inner frame
    QCOMPARE(at(-17, 5), rgb(face));                  // between inner frame and liner
    QCOMPARE(at(-15.85, 5), rgb(line));               // the liner
    // Sampled at x = -5, away from the centre where the two halves of the edge meet.
    QCOMPARE(at(-5, 3), rgb(line));                   // the rotary window's lower edge
    QCOMPARE(at(10, 0), rgb(line));                   // its right side
    QCOMPARE(at(-5, 0), rgb(face));                   // inside the window
    QCOMPARE(at(-19.7, 14.7), rgb(paper));            // a texture line breaks the corner
}

SEAL_TEST_MAIN(TestFrameGeometry)
#include "tst_framegeometry.moc"
