/*
 * Checks CWenZi's glyph placement and the ellipse functions fx, CaculateEllipseArc and
 * CaculateArcToaf2 against fixed numbers. The layout tests build a text through makeText, trigger
 * the layout with InitWenZiPtArr or SetSize, then read positions and angles from wenZiPtArr. Sizes
 * and offsets go in as millimetres, while positions come out in hundredths of a millimetre from
 * the box centre, with y growing downwards. In the upright layouts a position is the glyph's lower
 * left corner. The arc rows call the functions while the table is being built, so their test body
 * only compares numbers.
 */
#include <QtTest>

#include <cmath>

#include "model/CWenZi.h"
#include "model/EllipseArc.h"
#include "support/SealTestMain.h"

// Where the glyphs of a text go: rows, columns and rings, and the ellipse arithmetic under
// the ring.

namespace {

// Bits that the data rows combine with |. A lone flag is wrapped in int() there because the column
// is declared as int and QTest checks the streamed type; Heng | Ltr is already an int.
enum Flags { Heng = 1, Zong = 2, Ltr = 4, Ring = 8, Top = 16 };

// The defaults suit the row and column cases: Chinese style and no offset. The 120 degree angle is
// what the ring tests rely on.
CWenZi makeText(const QString& text, double w, double h, double zw, double zh, int rows, int flags,
                STR_STYLE style = STR_CHN, double xo = 0, double yo = 0, double angle = 120)
{
    return CWenZi(QStringLiteral("宋体"), text, w, h, zw, zh, xo, yo, rows, angle, 10, flags & Heng, flags & Ltr,
                  flags & Ring, flags & Top, false, false, false, flags & Zong, 0, style);
}

QList<QPointF> placements(const CWenZi& z)
{
    QList<QPointF> pts;
    for (const CWenZiPt& p : z.wenZiPtArr)
        pts << p.pt;
    return pts;
}

// The tolerance applies to each axis separately and is in hundredths of a millimetre. A NaN
// coordinate fails the comparison.
bool near(const QPointF& a, const QPointF& b, double tol)
{
    return std::fabs(a.x() - b.x()) <= tol && std::fabs(a.y() - b.y()) <= tol;
}

QString show(const QList<QPointF>& pts)
{
    QStringList s;
    for (const QPointF& p : pts)
        s << QStringLiteral("(%1,%2)").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
    return s.join(' ');
}

}  // namespace

class TestTextLayout : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndColumns_data();
    void rowsAndColumns();
    void ring_data();
    void ring();
    void ringMiddleGlyphStandsUpright_data();
    void ringMiddleGlyphStandsUpright();
    void setSizeKeepsOffsets_data();
    void setSizeKeepsOffsets();
    void arcIdentities_data();
    void arcIdentities();
};

void TestTextLayout::rowsAndColumns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("glyphHeight");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<QPointF>>("expected");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<QPointF>("offset");

    // Box 20 mm wide, glyphs 4 mm wide; the first two rows are offset by (1, 2) mm.
    const QString four = QStringLiteral("一二三四");
    // The box spans -1000 to 1000 and a glyph is 400 wide, so the left corners run from -1000 to
    // 600 in steps of 1600 / 3 = 533.33; the 1 mm offset shifts them to -900 ... 700. Vertically
    // the 500 high glyph is centred, its lower edge at 250, and the 2 mm offset makes that 450.
    QTest::newRow("row left to right") << four << 10.0 << 5.0 << 1 << (Heng | Ltr) << int(STR_CHN)
        << QList<QPointF>{{-900, 450}, {-366.67, 450}, {166.67, 450}, {700, 450}} << 1 << QPointF(1, 2);
    QTest::newRow("row right to left") << four << 10.0 << 5.0 << 1 << int(Heng) << int(STR_CHN)
        << QList<QPointF>{{700, 450}, {166.67, 450}, {-366.67, 450}, {-900, 450}} << 1 << QPointF(1, 2);
    // Two rows: Chinese rows fill the top row first, Western rows the bottom one.
    QTest::newRow("two Chinese rows") << four << 10.0 << 4.0 << 2 << (Heng | Ltr) << int(STR_CHN)
        << QList<QPointF>{{-1000, -100}, {600, -100}, {-1000, 500}, {600, 500}} << 2 << QPointF();
    QTest::newRow("two Western rows") << four << 10.0 << 4.0 << 2 << (Heng | Ltr) << int(STR_ENG)
        << QList<QPointF>{{-1000, 500}, {600, 500}, {-1000, -100}, {600, -100}} << 2 << QPointF();
    // The list begins with the column holding one glyph, which stands at the lower edge, y = 500.
    // The column of two spreads over the height, from -500 + 400 = -100 to 500. Ltr in the next
    // row swaps the two sides.
    QTest::newRow("three in two columns") << QStringLiteral("一二三") << 10.0 << 4.0 << 2 << int(Zong) << int(STR_CHN)
        << QList<QPointF>{{-1000, 500}, {600, -100}, {600, 500}} << 2 << QPointF();
    QTest::newRow("three in two columns left to right") << QStringLiteral("一二三") << 10.0 << 4.0 << 2 << (Zong | Ltr)
        << int(STR_CHN) << QList<QPointF>{{600, 500}, {-1000, -100}, {-1000, 500}} << 2 << QPointF();
    // Without either direction flag the columns replace the rows.
    QTest::newRow("columns win") << QStringLiteral("一二三") << 10.0 << 4.0 << 2 << 0 << int(STR_CHN)
        << QList<QPointF>{{-1000, 500}, {600, -100}, {600, 500}} << 2 << QPointF();
    // A row count of 0 is laid out as one line and iRowNum is written back as 1, in both
    // directions.
    QTest::newRow("row count 0, rows") << QStringLiteral("一二") << 10.0 << 4.0 << 0 << (Heng | Ltr) << int(STR_CHN)
        << QList<QPointF>{{-1000, 200}, {600, 200}} << 1 << QPointF();
    QTest::newRow("row count 0, column") << QStringLiteral("一二") << 10.0 << 4.0 << 0 << int(Zong) << int(STR_CHN)
        << QList<QPointF>{{-200, -100}, {-200, 500}} << 1 << QPointF();
    // An unsupported combination gives an empty list, yet the layout still counts as valid.
    QTest::newRow("both directions, no ring") << four << 10.0 << 4.0 << 1 << (Heng | Zong) << int(STR_CHN)
        << QList<QPointF>{} << 1 << QPointF();
    QTest::newRow("unknown row style") << four << 10.0 << 4.0 << 1 << int(Heng) << 7 << QList<QPointF>{} << 1 << QPointF();
    // Three rows of 400 in a height of 1000 stand 300 apart, at -100, 200 and 500. Two glyphs fill
    // the first two, each alone in its row and so centred at x = -200.
    QTest::newRow("more rows than glyphs") << QStringLiteral("一二") << 10.0 << 4.0 << 3 << int(Heng) << int(STR_CHN)
        << QList<QPointF>{{-200, -100}, {-200, 200}} << 3 << QPointF();
}

void TestTextLayout::rowsAndColumns()
{
    QFETCH(QString, text);
    QFETCH(double, height);
    QFETCH(double, glyphHeight);
    QFETCH(int, rows);
    QFETCH(int, flags);
    QFETCH(int, style);
    QFETCH(QList<QPointF>, expected);
    QFETCH(int, rowsAfter);
    QFETCH(QPointF, offset);

    CWenZi z = makeText(text, 20, height, 4, glyphHeight, rows, flags, static_cast<STR_STYLE>(style), offset.x(),
                        offset.y());
    z.InitWenZiPtArr();
    QVERIFY(z.bPtArrValid);
    QCOMPARE(z.iRowNum, rowsAfter);
    const QList<QPointF> got = placements(z);
    // The sizes must match before the loop indexes both lists. Positions are compared by index, so
    // their order in wenZiPtArr is part of the expectation.
    QVERIFY2(got.size() == expected.size(), qPrintable(show(got)));
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(near(got[i], expected[i], 0.01), qPrintable(show(got)));
    for (const CWenZiPt& p : z.wenZiPtArr)
        QCOMPARE(p.dJiao, 0.0);
}

void TestTextLayout::ring_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QPointF>("pt");
    QTest::addColumn<double>("angle");

    // One glyph on a 40 mm circle over 120°: at the arc's start (lower right) or its end.
    QTest::newRow("start") << int(Ring) << QPointF(1506.77, 1330.28) << -54.27;
    // The arc reaches 60° to either side of the bottom. Half a glyph, 200 on a radius of 2000,
    // takes 0.1 rad = 5.73°, so the glyph's middle sits at 54.27° and it is turned by that much.
    // The end angle, -305.73°, is the same tilt the other way, 54.27° - 360°.
    QTest::newRow("end, left to right") << (Ring | Ltr) << QPointF(-1740.36, 1005.56) << -305.73;
}

void TestTextLayout::ring()
{
    QFETCH(int, flags);
    QFETCH(QPointF, pt);
    QFETCH(double, angle);

    CWenZi z = makeText(QStringLiteral("印"), 40, 40, 4, 4, 1, flags);
    z.InitWenZiPtArr();
    QCOMPARE(z.wenZiPtArr.size(), 1);
    const CWenZiPt& p = z.wenZiPtArr[0];
    QVERIFY2(near(p.pt, pt, 1.5), qPrintable(show({p.pt})));
    QVERIFY2(std::fabs(p.dJiao - angle) < 0.1, qPrintable(QString::number(p.dJiao)));
}

void TestTextLayout::ringMiddleGlyphStandsUpright_data()
{
    QTest::addColumn<bool>("top");
    QTest::addColumn<QPointF>("middle");
    // Ellipse 40 × 30 mm, glyphs 4 mm: the middle one stands on the bottom of the ellipse or
    // hangs from its top.
    QTest::newRow("below") << false << QPointF(-200, 1500);
    // The glyph's upper edge touches the ellipse at y = -1500, so its lower edge lies 400 further
    // down, at -1100. Below, the lower edge itself is on the ellipse, at 1500.
    QTest::newRow("above") << true << QPointF(-200, -1100);
}

void TestTextLayout::ringMiddleGlyphStandsUpright()
{
    QFETCH(bool, top);
    QFETCH(QPointF, middle);

    CWenZi z = makeText(QStringLiteral("中华印"), 40, 30, 4, 4, 1, Ring | (top ? Top : 0));
    z.InitWenZiPtArr();
    QCOMPARE(z.wenZiPtArr.size(), 3);
    QVERIFY2(near(z.wenZiPtArr[1].pt, middle, 0.5), qPrintable(show(placements(z))));
    QVERIFY(std::fabs(z.wenZiPtArr[1].dJiao) < 0.01);
    // The outer glyphs mirror each other about the vertical axis: their centres are opposite.
    const double c0 = z.wenZiPtArr[0].pt.x(), c2 = z.wenZiPtArr[2].pt.x();
    QVERIFY(c0 * c2 < 0);
    // The points are glyph corners, not centres, so mirrored glyphs that are tilted differ in y;
    // hence the wide tolerance of 3 mm.
    QVERIFY(std::fabs(z.wenZiPtArr[0].pt.y() - z.wenZiPtArr[2].pt.y()) < 300);
}

void TestTextLayout::setSizeKeepsOffsets_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("new size") << 30.0 << 12.0;
    QTest::newRow("zero size") << 0.0 << 0.0;
}

void TestTextLayout::setSizeKeepsOffsets()
{
    QFETCH(double, width);
    QFETCH(double, height);
    CWenZi z = makeText(QStringLiteral("一二"), 20, 10, 4, 4, 1, Heng | Ltr, STR_CHN, 1.5, -2.5);
    // No InitWenZiPtArr call follows: SetSize itself must leave a valid layout, even for a box of
    // zero size.
    z.SetSize(width, height);
    QCOMPARE(z.dWidth, width);
    QCOMPARE(z.dHeight, height);
    QCOMPARE(z.dXoffset, 1.5);
    QCOMPARE(z.dYoffset, -2.5);
    QVERIFY(z.bPtArrValid);
    QCOMPARE(z.wenZiPtArr.size(), 2);
    // The left edge is at -50 * width and the offset adds 150: a width of 30 gives -1350, a width
    // of 0 gives 150.
    QCOMPARE(z.wenZiPtArr[0].pt.x(), 150 - 50 * width);  // laid out anew in the new box
}

void TestTextLayout::arcIdentities_data()
{
    QTest::addColumn<double>("got");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // Reused by the inverse calls below. Each row copies the value as it is streamed, so a call
    // has to come right before its own row.
    double t = 0;
    QTest::newRow("fx 450 = fx 90") << fx(300, 200, 450) << fx(300, 200, 90) << 0.0;
    QTest::newRow("fx 720 = fx 360") << fx(300, 200, 720) << fx(300, 200, 360) << 0.0;
    QTest::newRow("fx odd") << fx(300, 200, -30) << -fx(300, 200, 30) << 0.0;
    // The expected values use 3.1415926 rather than full π: a zero tolerance needs the identical
    // constant, and even 1e-12 is tighter than the difference between the two.
    QTest::newRow("fx flat, past 180") << fx(300, 0, 200) << 3 * 3.1415926 / 2 << 0.0;
    QTest::newRow("fx flat") << fx(300, 0, 100) << 3.1415926 / 2 << 0.0;
    QTest::newRow("fx circle 30") << fx(300, 300, 30) << 30 * 3.1415926 / 180 << 1e-12;
    // tan 120° * 1.5 = -2.598, whose arctangent is about -1.203. Adding π brings it back to the
    // second quadrant, about 1.938 rad or 111°.
    QTest::newRow("fx 120 on an ellipse") << fx(300, 200, 120) << std::atan(std::tan(120 * 3.1415926 / 180) * 1.5) + 3.1415926 << 1e-12;
    QTest::newRow("circle arc") << CaculateEllipseArc(1000, 1000, 0.3, 2.0, 0.5) << 1700.0 << 0.5;
    QTest::newRow("full ellipse arc") << CaculateEllipseArc(300, 200, 0, 6.2831852, 0.01) << 1586.5439 << 0.01;
    // A half axis of 0.01 counts as flat and yields a length of exactly 0.
    QTest::newRow("flat ellipse arc") << CaculateEllipseArc(300, 0.01, 0, 1, 0.5) << 0.0 << 0.0;
    // A length beyond the arc gives the middle of the range, (0.5 + 2.5) / 2 = 1.5, not its end. A
    // negative length gives the start, and a zero half axis gives the middle again.
    CaculateArcToaf2(300, 200, 5000, 0.5, 2.5, &t, 1);
    QTest::newRow("inverse beyond the arc") << t << 1.5 << 0.0;
    CaculateArcToaf2(300, 200, -5, 0.5, 2.5, &t, 1);
    QTest::newRow("inverse before the arc") << t << 0.5 << 0.0;
    CaculateArcToaf2(0, 200, 50, 0.5, 2.5, &t, 1);
    QTest::newRow("inverse on a flat ellipse") << t << 1.5 << 0.0;
    CaculateArcToaf2(300, 200, 321, 0.5, 2.5, &t, 0.01);
    // Round trip: the parameter found for length 321 is fed back into the arc length, so no
    // expected parameter has to be known.
    QTest::newRow("inverse undoes the arc") << CaculateEllipseArc(300, 200, 0.5, t, 0.001) << 321.0 << 0.02;
}

void TestTextLayout::arcIdentities()
{
    QFETCH(double, got);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    // The comparison is <= so that rows with zero tolerance can pass on exact equality.
    QVERIFY2(std::fabs(got - expected) <= tolerance, qPrintable(QStringLiteral("%1 vs %2").arg(got, 0, 'g', 12).arg(expected, 0, 'g', 12)));
}

SEAL_TEST_MAIN(TestTextLayout)
#include "tst_textlayout.moc"
