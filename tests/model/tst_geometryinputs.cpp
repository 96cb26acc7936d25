/*
 * Feeds extreme, degenerate and non-finite numbers to the ellipse arc, texture line, text layout
 * and frame functions and checks what comes back. The test data holds callables instead of plain
 * inputs: the data method stores one closure per row, and the one test method fetches it and asks
 * whether it returned true. The helpers build such closures for cases that differ just in their
 * numbers, and other rows spell out their own check. A row that ends in a bare "return true" tests
 * that the calls end, not their result.
 */
#include <QtTest>

#include <climits>
#include <cmath>
#include <functional>

#include "model/CIcon.h"
#include "model/CKuang.h"
#include "model/CWenZi.h"
#include "model/CZhuanLun.h"
#include "model/EllipseArc.h"
#include "model/FrameGeometry.h"
#include "model/SealPlatform.h"
#include "model/SealStreamUtil.h"
#include "model/TextureLineGeometry.h"
#include "support/SealTestMain.h"

// Values a file or an edit can hand the geometry: every computation must end, quickly, with
// numbers the drawing can use.

using Check = std::function<bool()>;
// Lets a std::function travel inside a QVariant, which the test data columns and QFETCH rely on.
Q_DECLARE_METATYPE(Check)

namespace {

const double kInf = HUGE_VAL;
const double kNaN = std::nan("");

// An empty path passes, so the callers also compare the number of subpaths.
bool finitePath(const QPainterPath& p)
{
    for (int i = 0; i < p.elementCount(); ++i)
        if (!std::isfinite(p.elementAt(i).x) || !std::isfinite(p.elementAt(i).y))
            return false;
    return true;
}

// Each line starts its own subpath, so the MoveTo elements give the line count; the comparison
// adds 0 or 1.
int subpaths(const QPainterPath& p)
{
    int n = 0;
    for (int i = 0; i < p.elementCount(); ++i)
        n += p.elementAt(i).type == QPainterPath::MoveToElement;
    return n;
}

// Captures by value, because the closure runs after the data method has returned. The draw count
// is compared as an absolute number, so the generator is seeded first, at run time and not when
// the row is built. Note that the frame takes its height before its width.
Check frameLines(KUANG_TYPE type, double h, double w, double t, int n, bool straight, int lines, int draws)
{
    return [=] {
        sealSrand(1);
        CKuang k(h, w, t, type, 0);
        k.wenLine.iLineNum = n;
        k.wenLine.bZhiXian = straight;
        k.InitWenXian();
        return k.wenLine.bCreated && subpaths(k.wenLine.path) == lines && finitePath(k.wenLine.path) &&
               sealRandDraws() == quint64(draws);
    };
}

// The rows expect one random draw more than there are lines: an icon of width 0 gives no line and
// still uses one draw.
Check iconLines(bool straight, double w, double h, int n, int lines, int draws)
{
    return [=] {
        sealSrand(1);
        CIcon icon{QString()};
        icon.dWidth = w;
        icon.dHeight = h;
        icon.iWenXianNum = n;
        straight ? icon.AddZhiWenXian() : icon.AddQuWenXian();
        return subpaths(icon.wenXianPath) == lines && finitePath(icon.wenXianPath) && sealRandDraws() == quint64(draws);
    };
}

// Lays out three characters and expects three finite placements, whatever the row count. A count
// below 1 is raised to 1, so INT_MIN ends as 1, while INT_MAX is kept as given.
Check layout(int rows, bool heng, bool ring, double angle, double w = 20)
{
    return [=] {
        CWenZi z(QStringLiteral("宋体"), QStringLiteral("一二三"), w, w, 4, 4, 0, 0, rows, angle, 10, heng, false, ring,
                 false, false, false, false, !heng, 0, STR_CHN);
        z.InitWenZiPtArr();
        if (z.wenZiPtArr.size() != 3 || z.iRowNum != std::max(rows, 1))
            return false;
        for (const CWenZiPt& p : z.wenZiPtArr)
            if (!std::isfinite(p.pt.x()) || !std::isfinite(p.pt.y()) || !std::isfinite(p.dJiao))
                return false;
        return true;
    };
}

}  // namespace

class TestGeometryInputs : public QObject
{
    Q_OBJECT

private slots:
    void returnsUsableValues_data();
    void returnsUsableValues();
};

void TestGeometryInputs::returnsUsableValues_data()
{
    QTest::addColumn<Check>("check");

    QTest::newRow("fx huge angle") << Check([] { return std::isfinite(fx(300, 200, 1e300)); });
    QTest::newRow("fx huge negative angle") << Check([] { return std::isfinite(fx(300, 200, -1e300)); });
    QTest::newRow("fx infinite angle") << Check([] { fx(300, 200, kInf); fx(300, 200, -kInf); return true; });
    QTest::newRow("fx undefined angle") << Check([] { fx(300, 200, kNaN); return true; });

    // Circumference of an ellipse with half-axes 300 and 200; Ramanujan's formula gives pi * (1500
    // - sqrt(1100 * 900)), about 1586.54. The end angle 6.2831852 falls about 1e-7 short of a full
    // turn, far too little to matter at 1e-3.
    const double perimeter = 1586.5439;
    QTest::newRow("arc tolerance 0") << Check([=] { return std::fabs(CaculateEllipseArc(300, 200, 0, 6.2831852, 0) - perimeter) < 1e-3; });
    QTest::newRow("arc negative tolerance") << Check([=] { return std::fabs(CaculateEllipseArc(300, 200, 0, 6.2831852, -1) - perimeter) < 1e-3; });
    QTest::newRow("arc undefined tolerance") << Check([] { return std::isfinite(CaculateEllipseArc(300, 200, 0, 6.2831852, kNaN)); });
    QTest::newRow("arc infinite span") << Check([] { CaculateEllipseArc(300, 200, 0, kInf, 0.5); return true; });
    QTest::newRow("arc undefined axis") << Check([] { CaculateEllipseArc(kNaN, 200, 0, 1, 0.5); return true; });
    // Goes there and back: finds the angle at which the arc is 400 long, then measures the arc up
    // to that angle with a tight tolerance.
    QTest::newRow("inverse tolerance 0") << Check([] {
        double t = 0;
        CaculateArcToaf2(300, 200, 400, 0, 6.2831852, &t, 0);
        return std::fabs(CaculateEllipseArc(300, 200, 0, t, 1e-9) - 400) < 1e-6;
    });
    QTest::newRow("inverse undefined tolerance") << Check([] {
        double t = -1;
        CaculateArcToaf2(300, 200, 400, 0, 6.2831852, &t, kNaN);
        return std::isfinite(t);
    });
    QTest::newRow("inverse undefined length") << Check([] { double t; CaculateArcToaf2(300, 200, kNaN, 0, 1, &t, 0); return true; });
    QTest::newRow("inverse infinite length") << Check([] {
        double t = 0;
        CaculateArcToaf2(300, 200, kInf, 0, 1, &t, 0.5);
        return t == 0.5;
    });
    // With one half-axis near zero the arc length hardly grows with the angle at some point of the
    // curve, so a division by that speed could overflow.
    QTest::newRow("inverse flat speed") << Check([] {
        double t = 0;
        CaculateArcToaf2(1e-30, 200, 150, 0, 3, &t, 0);
        return true;
    });

    // The requested count is capped at kMaxTextureLineCount, and the equal draw count shows that
    // no random number is spent on lines beyond the cap.
    QTest::newRow("frame lines 2^31 - 1") << frameLines(KUANG_RECT, 20, 20, 1, INT_MAX, true, kMaxTextureLineCount, kMaxTextureLineCount);
    QTest::newRow("elliptic frame lines 2^31 - 1")
        << frameLines(KUANG_ELLIPSE, 30, 40, 1, INT_MAX, false, kMaxTextureLineCount, kMaxTextureLineCount);
    QTest::newRow("huge elliptic frame") << frameLines(KUANG_ELLIPSE, 1e18, 1.5e18, 1e17, kMaxTextureLineCount, false,
                                                       kMaxTextureLineCount, kMaxTextureLineCount);
    QTest::newRow("frame lines negative") << frameLines(KUANG_RECT, 20, 20, 1, INT_MIN, true, 0, 0);
    for (KUANG_TYPE type : {KUANG_RECT, KUANG_QIE_RECT, KUANG_YUAN_RECT, KUANG_ELLIPSE, KUANG_LINGXING, KUANG_SANJIAO}) {
        // A frame without area gets no lines and leaves the random sequence untouched.
        QTest::addRow("frame %d width 0", int(type)) << frameLines(type, 20, 0, 1, 8, false, 0, 0);
        QTest::addRow("frame %d height 0", int(type)) << frameLines(type, 0, 20, 1, 8, false, 0, 0);
        // Two bands of 15 need 30 across a frame of 20, yet the eight requested lines are still
        // made.
        QTest::addRow("frame %d band wider than it", int(type)) << frameLines(type, 20, 20, 15, 8, false, 8, 8);
    }
    QTest::newRow("icon lines 2^31 - 1") << iconLines(false, 5, 5, INT_MAX, kMaxTextureLineCount, kMaxTextureLineCount + 1);
    QTest::newRow("straight icon lines 2^31 - 1") << iconLines(true, 5, 5, INT_MAX, kMaxTextureLineCount, kMaxTextureLineCount + 1);
    QTest::newRow("icon width 0") << iconLines(false, 0, 5, 3, 0, 1);
    QTest::newRow("straight icon height 0") << iconLines(true, 5, 0, 3, 0, 1);

    QTest::newRow("rows near INT_MAX") << layout(INT_MAX, true, false, 0);
    QTest::newRow("rows INT_MAX - 1") << layout(INT_MAX - 1, true, false, 0);
    QTest::newRow("columns near INT_MAX") << layout(INT_MAX, false, false, 0);
    QTest::newRow("rows negative") << layout(INT_MIN, true, false, 0);
    QTest::newRow("ring over a huge angle") << layout(1, false, true, 1e300);
    // The last argument sets the text size to 0, which shrinks the ring to a point.
    QTest::newRow("ring on a point") << layout(1, false, true, 120, 0);

    // A band of 1500 on both sides exceeds the 2000 by 1000 frame, so the face shrinks to zero
    // size instead of turning negative, and the frame counts as solid.
    QTest::newRow("rectangle band wider than the frame") << Check([] {
        const BoxFrame b = rectangleFrame(FrameShape{KUANG_RECT, 1000, 2000, 1500, 0});
        return b.solid && b.outer == QRectF(-1000, -500, 2000, 1000) && b.face.width() == 0 && b.face.height() == 0;
    });
    // A negative band is raised to 0, which leaves the face as large as the outer rectangle.
    QTest::newRow("rectangle band negative") << Check([] {
        const BoxFrame b = rectangleFrame(FrameShape{KUANG_RECT, 1000, 2000, -300, 0});
        return b.bandWidth == 0 && b.face == b.outer;
    });
    // The vertical edges stay at half the width of 20, that is 1000 units either side of the
    // centre, and the end on the ellipse must still have a finite y.
    QTest::newRow("run-out past the inner ellipse") << Check([] {
        const CKuang circle(40, 40, 1, KUANG_ELLIPSE, 0);
        const QList<QLineF> l = zhuanLunLines(CZhuanLun(0.3, 20, 6, 0, 0, 30, false, true), circle);
        return l.size() == 6 && l[0].x1() == -1000 && l[2].x1() == 1000 && std::isfinite(l[0].y1());
    });
    QTest::newRow("run-out into a flat ellipse") << Check([] {
        const CKuang flat(2, 40, 1, KUANG_ELLIPSE, 0);
        const QList<QLineF> l = zhuanLunLines(CZhuanLun(0.3, 20, 6, 0, 0, 0, false, true), flat);
        return l.size() == 6 && l[0].x1() == -1000;
    });
    // The inner corners all fall on the centre, and the derived shape has both sides 0 although
    // the frame is 20 high.
    QTest::newRow("diamond of width 0") << Check([] {
        const OutlineFrame o = lingXingFrame(FrameShape{KUANG_LINGXING, 2000, 0, 100, 0});
        for (const QPointF& p : o.inner)
            if (p != QPointF(0, 0))
                return false;
        FrameShape d;
        return derivedFrameShape(CKuang(20, 0, 1, KUANG_LINGXING, 0), 0.3, 0.5, &d) && d.width == 0 && d.height == 0;
    });
}

void TestGeometryInputs::returnsUsableValues()
{
    QFETCH(Check, check);
    QVERIFY(check());
}

SEAL_TEST_MAIN(TestGeometryInputs)
#include "tst_geometryinputs.moc"
