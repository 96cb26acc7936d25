#include <QtTest>

#include <cmath>

#include "model/CIcon.h"
#include "model/CKuang.h"
#include "model/SealPlatform.h"
#include "model/TextureLineGeometry.h"
#include "support/RecordingPaintEngine.h"
#include "support/SealTestMain.h"

// Texture lines of frames and icons under a seeded generator: where each line starts and
// ends, how many draws it takes, and when the lines are kept or made anew.

namespace {

struct Line
{
    QPointF start, c1, c2, end;
    bool curved = false;
};

// Each line is a move followed by one segment or one cubic.
QList<Line> linesOf(const QPainterPath& path)
{
    QList<Line> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            out.append(Line{QPointF(e.x, e.y), {}, {}, QPointF(e.x, e.y)});
        } else if (e.type == QPainterPath::LineToElement) {
            out.last().end = QPointF(e.x, e.y);
        } else if (e.type == QPainterPath::CurveToElement) {
            Line& l = out.last();
            l.curved = true;
            l.c1 = QPointF(e.x, e.y);
            l.c2 = path.elementAt(i + 1);
            l.end = path.elementAt(i + 2);
            i += 2;
        }
    }
    return out;
}

bool near(const QPointF& a, const QPointF& b, double tol = 0.01)
{
    return std::fabs(a.x() - b.x()) <= tol && std::fabs(a.y() - b.y()) <= tol;
}

QString show(const QList<Line>& lines)
{
    QStringList s;
    for (const Line& l : lines)
        s << QStringLiteral("(%1,%2)>(%3,%4)").arg(l.start.x()).arg(l.start.y()).arg(l.end.x()).arg(l.end.y());
    return s.join(' ');
}

CKuang frame(KUANG_TYPE type, double h, double w, double t, double c, int n, bool straight, bool random,
             bool poWai = true, bool poNei = true)
{
    CKuang k(h, w, t, type, c);
    k.wenLine.iLineNum = n;
    k.wenLine.bZhiXian = straight;
    k.wenLine.bRandom = random;
    k.wenLine.bPoWai = poWai;
    k.wenLine.bPoNei = poNei;
    return k;
}

}  // namespace

class TestTextureLines : public QObject
{
    Q_OBJECT

private slots:
    void init() { sealSrand(1); }
    void rectangleLines_data();
    void rectangleLines();
    void circleLinesCrossTheBand();
    void triangleUpMirrorsTriangleDown();
    void curvesBendAboutTheirChord();
    void lineSettingsKeepOrRenewLines();
    void frameDrawingStrokesInColour();
    void iconLines_data();
    void iconLines();
    void iconDrawingClipsToItsBox();
};

void TestTextureLines::rectangleLines_data()
{
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("breakOut");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QPointF>>("ends");  // start, end, start, end ...
    QTest::addColumn<int>("draws");

    QTest::newRow("corners") << false << true << 4
        << QList<QPointF>{{-1000, 1000}, {-900, 900}, {1000, 1000}, {900, 900}, {1000, -1000}, {900, -900}, {-1000, -1000}, {-900, -900}}
        << 0;
    QTest::newRow("edges kept whole") << false << false << 4
        << QList<QPointF>{{-980, 980}, {-920, 920}, {980, 980}, {920, 920}, {980, -980}, {920, -920}, {-980, -980}, {-920, -920}}
        << 0;
    // Seed 1 gives the position draws 5, 1, 3, 5: lines 1 and 2 move 0.4 and 0.2 steps on.
    QTest::newRow("seeded") << true << true << 4
        << QList<QPointF>{{-1000, 1000}, {-900, 900}, {1000, 200}, {900, 180}, {600, -1000}, {540, -900}, {-1000, -1000}, {-900, -900}}
        << 4;
    QTest::newRow("no lines") << true << true << 0 << QList<QPointF>{} << 0;
}

void TestTextureLines::rectangleLines()
{
    QFETCH(bool, random);
    QFETCH(bool, breakOut);
    QFETCH(int, count);
    QFETCH(QList<QPointF>, ends);
    QFETCH(int, draws);

    // 20 × 20 mm, band 1 mm; chamfered and rounded frames walk the same box.
    for (KUANG_TYPE type : {KUANG_RECT, KUANG_QIE_RECT, KUANG_YUAN_RECT}) {
        sealSrand(1);
        CKuang k = frame(type, 20, 20, 1, 3, count, true, random, breakOut, breakOut);
        k.InitWenXian();
        QVERIFY(k.wenLine.bCreated);
        QCOMPARE(sealRandDraws(), quint64(draws));
        const QList<Line> lines = linesOf(k.wenLine.path);
        QVERIFY2(lines.size() * 2 == ends.size(), qPrintable(show(lines)));
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(near(lines[i].start, ends[2 * i]) && near(lines[i].end, ends[2 * i + 1]), qPrintable(show(lines)));
            QVERIFY(!lines[i].curved);
        }
    }
}

void TestTextureLines::circleLinesCrossTheBand()
{
    CKuang k = frame(KUANG_ELLIPSE, 20, 20, 1, 0, 12, true, true);
    k.InitWenXian();
    QCOMPARE(sealRandDraws(), quint64(12));
    const QList<Line> lines = linesOf(k.wenLine.path);
    QCOMPARE(lines.size(), 12);
    for (const Line& l : lines) {
        QVERIFY(std::fabs(std::hypot(l.start.x(), l.start.y()) - 1000) < 1e-6);
        QVERIFY(std::fabs(std::hypot(l.end.x(), l.end.y()) - 900) < 1e-6);
        // Start and end sit at the same fraction of their circles: on one ray from the centre.
        const double cross = l.start.x() * l.end.y() - l.start.y() * l.end.x();
        const double dot = l.start.x() * l.end.x() + l.start.y() * l.end.y();
        QVERIFY(std::fabs(cross) / (1000 * 900) < 1e-3 && dot > 0);
    }

    // On an ellipse the lines go round the whole band: evenly spread, the first at the right
    // end of the long axis and the last in the quarter before it, above that end.
    CKuang e = frame(KUANG_ELLIPSE, 20, 30, 1, 0, 8, true, false);
    e.InitWenXian();
    const QList<Line> spread = linesOf(e.wenLine.path);
    QCOMPARE(spread.size(), 8);
    QVERIFY(near(spread.first().start, QPointF(1500, 0)));
    QVERIFY(spread.last().start.x() > 0 && spread.last().start.y() < 0);
}

void TestTextureLines::triangleUpMirrorsTriangleDown()
{
    CKuang down = frame(KUANG_SANJIAO, 38.97, 45, 1, 0, 6, false, false);
    CKuang up = frame(KUANG_SANJIAO, 38.97, 45, 1, 1, 6, false, false);
    down.InitWenXian();
    up.InitWenXian();
    QCOMPARE(sealRandDraws(), quint64(0));
    const QPainterPath a = down.wenLine.path, b = up.wenLine.path;
    QVERIFY(a.elementCount() > 0);
    QCOMPARE(a.elementCount(), b.elementCount());
    for (int i = 0; i < a.elementCount(); ++i) {
        QCOMPARE(b.elementAt(i).x, a.elementAt(i).x);
        QCOMPARE(b.elementAt(i).y, -a.elementAt(i).y);
    }
    // Laid out pointing down, the first line starts half a step along the top base.
    const Line first = linesOf(a).first();
    QVERIFY(std::fabs(first.start.y() + 1948.5) < 1e-9);
}

void TestTextureLines::curvesBendAboutTheirChord()
{
    QPointF pts[4] = {QPointF(0, 0), {}, {}, QPointF(100, 0)};
    CReateBezer(pts, 0);
    // Half the chord's length from each end, on opposite sides: an S about the middle.
    QVERIFY(near(pts[1], QPointF(0, 50)));
    QVERIFY(near(pts[2], QPointF(100, -50)));
    CReateBezer(pts, 3.1415926 / 2);
    QVERIFY(near(pts[1], QPointF(50, 0), 1e-4));
    QVERIFY(near(pts[2], QPointF(50, 0), 1e-4));

    QPointF same[4] = {QPointF(5, 5), {}, {}, QPointF(5, 5)};
    CReateBezer(same, 1);
    QVERIFY(std::isfinite(same[1].x()) && std::isfinite(same[2].y()));

    CKuang k = frame(KUANG_LINGXING, 30, 40, 1, 0, 5, false, true);
    k.InitWenXian();
    QCOMPARE(sealRandDraws(), quint64(5));
    const QList<Line> lines = linesOf(k.wenLine.path);
    QCOMPARE(lines.size(), 5);
    for (const Line& l : lines)
        QVERIFY(l.curved);
}

void TestTextureLines::lineSettingsKeepOrRenewLines()
{
    CKuang k = frame(KUANG_RECT, 20, 20, 1, 0, 6, false, true);
    k.InitWenXian();
    const QPainterPath first = k.wenLine.path;
    QCOMPARE(sealRandDraws(), quint64(6));

    CWenLine wider;
    wider = k.wenLine;
    wider.dLineWidth = 0.5;
    k.wenLine = wider;  // the width alone keeps the lines
    QVERIFY(k.wenLine.bCreated);
    QImage img(10, 10, QImage::Format_ARGB32);
    QPainter p(&img);
    QColor white(Qt::white);
    k.DrawWenXian(&p, white);
    QCOMPARE(sealRandDraws(), quint64(6));
    QCOMPARE(k.wenLine.path, first);

    CWenLine straight;
    straight = k.wenLine;
    straight.bZhiXian = true;
    k.wenLine = straight;  // a flag makes new ones at the next drawing
    QVERIFY(!k.wenLine.bCreated);
    k.DrawWenXian(&p, white);
    QVERIFY(k.wenLine.bCreated);
    QCOMPARE(sealRandDraws(), quint64(12));
    QVERIFY(k.wenLine.path != first);
    QVERIFY(!linesOf(k.wenLine.path).first().curved);
}

void TestTextureLines::frameDrawingStrokesInColour()
{
    CKuang k = frame(KUANG_RECT, 20, 20, 1, 0, 4, true, false);
    k.wenLine.dLineWidth = 0.2;
    RecordingDevice dev;
    QPainter p(&dev);
    QColor white(Qt::white);
    k.DrawWenXian(&p, white);
    p.end();
    const QList<RecordedCall> calls = dev.calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].pen.color(), QColor(Qt::white));
    QCOMPARE(calls[0].pen.widthF(), 20.0);
    QCOMPARE(calls[0].pen.capStyle(), Qt::RoundCap);
    QVERIFY(!calls[0].fills());

    // An unknown shape generates nothing and is tried again next time.
    CKuang odd = frame(static_cast<KUANG_TYPE>(6), 20, 20, 1, 0, 4, true, true);
    odd.InitWenXian();
    QVERIFY(!odd.wenLine.bCreated);
    QVERIFY(odd.wenLine.path.isEmpty());
    QCOMPARE(sealRandDraws(), quint64(0));
}

void TestTextureLines::iconLines_data()
{
    QTest::addColumn<bool>("straight");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lines");
    QTest::newRow("curved") << false << 3 << 3;
    QTest::newRow("straight") << true << 3 << 3;
    QTest::newRow("curved, none") << false << 0 << 0;
    QTest::newRow("straight, none") << true << 0 << 0;
}

void TestTextureLines::iconLines()
{
    QFETCH(bool, straight);
    QFETCH(int, count);
    QFETCH(int, lines);

    CIcon icon{QString()};
    icon.iWenXianNum = count;
    icon.bWenXianZhiXian = straight;
    sealSrand(1);
    straight ? icon.AddZhiWenXian() : icon.AddQuWenXian();
    // One draw for the slope, even without lines, then one per line.
    QCOMPARE(sealRandDraws(), quint64(1 + count));

    const QList<Line> got = linesOf(icon.wenXianPath);
    QCOMPARE(got.size(), lines);
    // Seed 1: the slope draw is 4, so every line has the slope tan(4π/7).
    const double m = std::tan(4 * 3.1415926 / 7);
    for (const Line& l : got) {
        QCOMPARE(l.curved, !straight);
        if (straight) {
            QVERIFY(std::fabs((l.end.y() - l.start.y()) / (l.end.x() - l.start.x()) - m) < 1e-9);
            continue;
        }
        // A 5 × 5 mm icon: each wave spans the box, its controls on the middle line.
        QCOMPARE(l.start.x(), -250.0);
        QCOMPARE(l.end.x(), 250.0);
        QCOMPARE(l.c1.x(), 0.0);
        QCOMPARE(l.c2.x(), 0.0);
        QVERIFY(std::fabs((l.end.y() - l.start.y()) / 500 - m) < 1e-9);
    }
}

void TestTextureLines::iconDrawingClipsToItsBox()
{
    CIcon icon{QString()};
    icon.iWenXianNum = 3;
    RecordingDevice dev;
    QPainter p(&dev);
    icon.DrawWenXian(&p, Qt::white);  // the path is empty: generated here
    QCOMPARE(sealRandDraws(), quint64(4));
    QVERIFY(!p.hasClipping());
    // A clip the caller set stays in force afterwards, and the lines stay inside it.
    p.setClipRect(QRect(0, 0, 10, 10));
    icon.DrawWenXian(&p, Qt::white);
    QVERIFY(p.hasClipping());
    QCOMPARE(p.clipBoundingRect(), QRectF(0, 0, 10, 10));
    icon.dWenXianWidth = 0;
    icon.DrawWenXian(&p, Qt::white);  // generated, but too thin to draw
    p.end();

    const QList<RecordedCall> calls = dev.calls();
    QCOMPARE(calls.size(), 2);
    QVERIFY(calls[0].clipping);
    QCOMPARE(calls[0].clipPath.boundingRect(), QRectF(-250, -250, 500, 500));
    QVERIFY(calls[1].clipping);
    QCOMPARE(calls[1].clipPath.boundingRect(), QRectF(0, 0, 10, 10));
    QCOMPARE(calls[0].pen.widthF(), 8.0);
    QCOMPARE(calls[0].pen.capStyle(), Qt::SquareCap);
    QCOMPARE(calls[0].pen.color(), QColor(Qt::white));
    QCOMPARE(sealRandDraws(), quint64(4));
    QVERIFY(!icon.wenXianPath.isEmpty());
}

SEAL_TEST_MAIN(TestTextureLines)
#include "tst_texturelines.moc"
