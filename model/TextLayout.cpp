// Placement of every glyph of a text: along a ring, in rows or in columns, and the ellipse
// arc arithmetic the ring layout and the elliptic frame's texture lines share.

#include <cmath>

#include "model/CWenZi.h"
#include "model/EllipseArc.h"

namespace {

constexpr double kPi = 3.1415926;

// Romberg rows and Newton steps are bounded so that a zero, negative or undefined tolerance,
// or undefined input, still ends. 2^16 samples are far more than any finite tolerance needs.
constexpr int kMaxRombergRows = 16;
// Over a whole turn (an elliptic frame's perimeter, a ring text of 360°) the first rows sample
// only points where the speed is the same, agree with each other and would stop at 2π·b.
// Three rows sample the ellipse at eight points before the first test.
constexpr int kMinRombergRows = 3;
constexpr int kMaxNewtonSteps = 100;

// A tolerance finer than doubles can resolve at the arc's own size is never met: a huge
// ellipse from a file, or a tolerance of 0, would run every refinement there is. No arc is
// asked for more than 13 significant digits.
double reachableTolerance(double eps, double size)
{
    const double floor = 1e-13 * std::fabs(size);
    return eps >= floor ? eps : floor;
}

double arcSpeed(double a, double b, double t)
{
    const double s = std::sin(t), c = std::cos(t);
    return std::sqrt(a * a * s * s + b * b * c * c);
}

// Romberg integration of the speed from t1 to t2; step 2 and 3 of the arc length.
double rombergArc(double a, double b, double t1, double t2, double eps)
{
    double prev[kMaxRombergRows + 1];
    double cur[kMaxRombergRows + 1];
    const double span = t2 - t1;
    prev[0] = span * (arcSpeed(a, b, t1) + arcSpeed(a, b, t2)) / 2;
    double result = prev[0];
    long long samples = 1;
    for (int m = 1; m <= kMaxRombergRows; ++m) {
        const double h = span / double(2 * samples);
        double sum = 0;
        for (long long j = 1; j <= samples; ++j)
            sum += arcSpeed(a, b, t1 + double(2 * j - 1) * h);
        cur[0] = prev[0] / 2 + h * sum;
        double pow4 = 1;
        for (int k = 1; k <= m; ++k) {
            pow4 *= 4;
            cur[k] = (pow4 * cur[k - 1] - prev[k - 1]) / (pow4 - 1);
        }
        result = cur[m];
        if (m >= kMinRombergRows && std::fabs(prev[m - 1] - cur[m]) <= reachableTolerance(eps, cur[m]))
            break;
        for (int k = 0; k <= m; ++k)
            prev[k] = cur[k];
        samples *= 2;
    }
    return result;
}

// Characters above Latin-1 take a full glyph cell on the ring, the others half of one.
bool isFullWidth(QChar c)
{
    return c.unicode() > 255;
}

// ⌈n/r⌉ for n ≥ 0 and r ≥ 1 without the overflow of (n + r − 1) / r near INT_MAX.
int perLine(int n, int r)
{
    if (r == 1)
        return n;
    return n <= 0 ? 0 : (n - 1) / r + 1;
}

}  // namespace

double fx(double a, double b, double theta)
{
    double d = 1;
    if (theta < 0) {
        d = -1;
        theta = -theta;
    }
    if (std::fabs(b) < 1e-13)
        return theta > 180 ? d * 3 * kPi / 2 : d * kPi / 2;
    // Whole turns are taken off at once: an angle from a file may be huge. Like repeated
    // subtraction, this leaves a multiple of 360 at 360, not 0.
    if (theta > 360) {
        theta = std::fmod(theta, 360);
        if (theta == 0)
            theta = 360;
    }
    double t = std::atan(std::tan(theta * kPi / 180) * a / b);
    if (theta > 270)
        t += 6.2831852;
    else if (theta > 90)
        t += kPi;
    return d * t;
}

double CaculateEllipseArc(double a, double b, double t1, double t2, double eps)
{
    if (a <= eps / 10 || b <= eps / 10)
        return 0;
    return rombergArc(a, b, t1, t2, eps);
}

void CaculateArcToaf2(double a, double b, double s, double t1, double t2, double* out, double eps)
{
    double t = t1;
    if (std::fabs(s) < eps || s < 0) {
        *out = t;
        return;
    }
    if (a <= eps / 10 || b <= eps / 10) {
        *out = (t1 + t2) / 2;
        return;
    }
    const double L = rombergArc(a, b, t1, t2, eps);
    if (s >= L) {
        *out = (t1 + t2) / 2;
        return;
    }
    t = t1 + (t2 - t1) * s / L;
    const double len = rombergArc(a, b, t1, t, eps);
    double err = len - s;
    double lastChange = len;
    const double tol = reachableTolerance(eps, L);
    for (int step = 0; step < kMaxNewtonSteps && std::fabs(err) > tol; ++step) {
        t = t - err / arcSpeed(a, b, t);
        const double newErr = rombergArc(a, b, t1, t, eps) - s;
        const double change = std::fabs(std::fabs(err) - std::fabs(newErr));
        err = newErr;
        if (change >= lastChange)
            break;
        lastChange = change;
    }
    *out = t;
}

void CWenZi::InitWenZiPtArr()
{
    wenZiPtArr.clear();
    if (bHuanPai)
        InitEllipseWenZiPt();
    if (!bHuanPai && !bZongXiang) {
        if (strStyle == STR_ENG)
            InitEngShuiPZiPt();
        else if (strStyle == STR_CHN)
            InitCHNShuiPZiPt();
    }
    if (!bHuanPai && !bHengXiang)
        InitShuZWenZiPt();
    bPtArrValid = true;
}

void CWenZi::SetSize(double width, double height)
{
    dWidth = width;
    dHeight = height;
    InitWenZiPtArr();
}

void CWenZi::InitEllipseWenZiPt()
{
    const int n = GetLength();
    if (!bHuanPai || n <= 0)
        return;
    const double A = 50 * dWidth, B = 50 * dHeight;
    const double half = dAngle / 2;
    const double t1 = fx(A, B, 90 - half);
    const double t2 = fx(A, B, 90 + half);
    const double L = CaculateEllipseArc(A, B, t1, t2, 0.5);

    QList<double> u;
    u.reserve(n);
    double total = 0;
    for (int i = 0; i < n; ++i) {
        const double w = (isFullWidth(text.at(i)) ? 100 : 50) * dZiWidth;
        u.append(w / 2);
        total += w;
    }
    const double gap = n >= 2 ? (L - total) / (n - 1) : 0;

    QList<CWenZiPt> pts;
    pts.reserve(n);
    double s = bLeftToRight ? L : 0;
    for (int i = 0; i < n; ++i) {
        double si;
        if (bLeftToRight) {
            s -= u[i];
            si = s;
            s -= u[i] + gap;
        } else {
            s += u[i];
            si = s;
            s += u[i] + gap;
        }
        double t = t1;
        CaculateArcToaf2(A, B, si, t1, t2, &t, 1);
        const double phi = std::atan2(B * std::cos(t), -A * std::sin(t));
        CWenZiPt p;
        if (bArtAtTop) {
            p.pt = QPointF(100 * dXoffset + A * std::cos(t) + u[i] * std::cos(phi) - 100 * dZiHeight * std::sin(phi),
                           100 * dYoffset - (B * std::sin(t) + u[i] * std::sin(phi) + 100 * dZiHeight * std::cos(phi)));
            p.dJiao = 180 - phi * 180 / kPi;
        } else {
            p.pt = QPointF(100 * dXoffset + A * std::cos(t) + u[i] * std::cos(phi),
                           100 * dYoffset + B * std::sin(t) + u[i] * std::sin(phi));
            p.dJiao = phi * 180 / kPi - 180;
        }
        pts.append(p);
    }
    wenZiPtArr = pts;
}

namespace {

// Left edge of the k-th glyph of a row or of the k-th column: from the box's left edge
// rightwards or from its right edge leftwards; a single one is centred on the offset.
double cellX(double xo, double W, double zw, double gap, int k, bool single, bool leftToRight)
{
    if (single)
        return xo - 50 * zw;
    if (leftToRight)
        return xo - 50 * W + k * (100 * zw + gap);
    return xo + 50 * W - 100 * zw - k * (100 * zw + gap);
}

// Rows of glyphs: Chinese rows run from the top of the box down, Western rows from its
// bottom up. Characters fill row 0 first.
QList<CWenZiPt> rowLayout(const CWenZi& z, int rows, bool chinese)
{
    const int n = z.GetLength();
    const int perRow = perLine(n, rows);
    const double W = z.dWidth, H = z.dHeight, zw = z.dZiWidth, zh = z.dZiHeight;
    const double xo = 100 * z.dXoffset, yo = 100 * z.dYoffset;
    const double e = perRow >= 2 ? (W - perRow * zw) / (perRow - 1) * 100 : (W - zw) * 50;
    const double c = rows >= 2 ? (H - rows * zh) / (rows - 1) * 100 : (H - zh) * 50;

    QList<CWenZiPt> pts;
    pts.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int r = i / perRow, k = i % perRow;
        const double x = cellX(xo, W, zw, e, k, perRow == 1, z.bLeftToRight);
        double y;
        if (rows == 1)
            y = yo + 50 * zh;
        else if (chinese)
            y = yo - 50 * H + 100 * zh + r * (100 * zh + c);
        else
            y = yo + 50 * H - r * (100 * zh + c);
        CWenZiPt p;
        p.pt = QPointF(x, y);
        pts.append(p);
    }
    return pts;
}

}  // namespace

void CWenZi::InitCHNShuiPZiPt()
{
    if (iRowNum < 1)
        iRowNum = 1;
    wenZiPtArr = rowLayout(*this, iRowNum, true);
}

void CWenZi::InitEngShuiPZiPt()
{
    if (iRowNum < 1)
        iRowNum = 1;
    wenZiPtArr = rowLayout(*this, iRowNum, false);
}

void CWenZi::InitShuZWenZiPt()
{
    if (iRowNum < 1)
        iRowNum = 1;
    const int n = GetLength();
    const int cols = iRowNum;
    const int perCol = perLine(n, cols);
    const double W = dWidth, H = dHeight, zw = dZiWidth, zh = dZiHeight;
    const double xo = 100 * dXoffset, yo = 100 * dYoffset;
    const double cx = cols >= 2 ? (W - cols * zw) / (cols - 1) * 100 : (W - zw) * 50;
    const double cy = perCol >= 2 ? (H - perCol * zh) / (perCol - 1) * 100 : (H - zh) * 50;

    // Computed column by column, each from the bottom slot up; the text then takes them in
    // reverse, so it starts at the top of the last computed column.
    QList<CWenZiPt> computed;
    computed.reserve(n);
    for (int idx = 0; idx < n; ++idx) {
        const int k = idx / perCol, j = idx % perCol;
        const double x = cellX(xo, W, zw, cx, k, cols == 1, bLeftToRight);
        const double y = perCol == 1 ? yo + 50 * zh : yo + 50 * H - j * (100 * zh + cy);
        CWenZiPt p;
        p.pt = QPointF(x, y);
        computed.append(p);
    }
    QList<CWenZiPt> pts;
    pts.reserve(n);
    for (int i = n - 1; i >= 0; --i)
        pts.append(computed[i]);
    wenZiPtArr = pts;
}
