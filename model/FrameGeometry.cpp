#include "model/FrameGeometry.h"

#include <algorithm>
#include <cmath>

#include "model/CKuang.h"
#include "model/CZhuanLun.h"
#include "model/SealTypes.h"

namespace {

// Sizes come from edits and files; a negative or undefined one draws as nothing rather than
// turning a shape inside out.
double nonNeg(double v)
{
    return v > 0 ? v : 0;
}

// A box moved inward by `inset` on every side, kept on the centre when it shrinks to nothing:
// opposite sides that meet or cross both go to the middle.
QRectF insetBox(double width, double height, double inset)
{
    const double w = nonNeg(width - 2 * inset);
    const double h = nonNeg(height - 2 * inset);
    return QRectF(-w / 2, -h / 2, w, h);
}

double cappedRadius(double r, const QRectF& box)
{
    const double half = std::min(box.width(), box.height()) / 2;
    return 2 * r >= 2 * half ? half : r;
}

// Offset of an inset measured along an axis: t·s/den, or "everything" when the frame has no
// extent across that axis.
double axisInset(double t, double s, double den)
{
    if (den > 0)
        return t * s / den;
    return t > 0 ? HUGE_VAL : 0;
}

}  // namespace

FrameShape frameShapeOf(const CKuang& k)
{
    FrameShape f;
    f.type = k.kuangType;
    f.height = 100 * k.dHeight;
    f.width = 100 * k.dWidth;
    f.lineWidth = 100 * k.dLineWidth;
    f.corner = 100 * k.dQieJiao;
    return f;
}

bool derivedFrameShape(const CKuang& main, double lineWidth, double jianJu, FrameShape* out)
{
    if (!(lineWidth > 0))
        return false;
    const double H0 = main.dHeight, W0 = main.dWidth, C0 = main.dQieJiao;
    const double d = main.dLineWidth + jianJu;
    double h = 0, w = 0, c = C0;
    switch (main.kuangType) {
    case KUANG_RECT:
    case KUANG_ELLIPSE:
        h = nonNeg(H0 - 2 * d);
        w = nonNeg(W0 - 2 * d);
        break;
    case KUANG_QIE_RECT:
        h = nonNeg(H0 - 2 * d);
        w = nonNeg(W0 - 2 * d);
        c = std::min({w, h, C0 - 0.5857864454749484 * d});
        break;
    case KUANG_YUAN_RECT:
        h = nonNeg(H0 - 2 * d);
        w = nonNeg(W0 - 2 * d);
        c = std::min({w, h, C0 - d / 2});
        break;
    case KUANG_LINGXING: {
        const double s = std::sqrt(H0 * H0 + W0 * W0);
        h = nonNeg(H0 - 2 * axisInset(d, s, W0));
        w = nonNeg(W0 - 2 * axisInset(d, s, H0));
        break;
    }
    case KUANG_SANJIAO: {
        const double s = std::sqrt(W0 * W0 / 4 + H0 * H0);
        const double halfBase = std::tan(std::atan2(2 * H0, W0) / 2);
        h = nonNeg(H0 - 2 * axisInset(d, s, W0) - d);
        w = nonNeg(W0 - (std::fabs(halfBase) > 0.00001 ? 2 * d / halfBase : 0));
        break;
    }
    default:
        return false;
    }
    out->type = main.kuangType;
    out->height = 100 * h;
    out->width = 100 * w;
    out->lineWidth = 100 * lineWidth;
    out->corner = 100 * c;
    return true;
}

BoxFrame rectangleFrame(const FrameShape& f)
{
    const double W = nonNeg(f.width), H = nonNeg(f.height), t = nonNeg(f.lineWidth);
    BoxFrame b;
    b.outer = QRectF(-W / 2, -H / 2, W, H);
    // A band wider than half the frame covers all of it; stroking the inverted centre line
    // instead would paint outside the frame.
    b.solid = 2 * t > std::min(W, H);
    b.band = b.solid ? b.outer : QRectF(-W / 2 + t / 2, -H / 2 + t / 2, W - t, H - t);
    b.bandWidth = t;
    b.face = insetBox(W, H, t);
    return b;
}

BoxFrame ellipseFrame(const FrameShape& f)
{
    const double W = nonNeg(f.width), H = nonNeg(f.height), t = nonNeg(f.lineWidth);
    BoxFrame b;
    b.outer = QRectF(-W / 2, -H / 2, W, H);
    b.solid = t > 0 && 2 * t > std::min(W, H);
    b.band = b.solid ? b.outer : QRectF(-W / 2 + t / 2, -H / 2 + t / 2, nonNeg(W - t), nonNeg(H - t));
    b.bandWidth = t;
    b.face = insetBox(W, H, t);
    return b;
}

namespace {

QPainterPath outlinePath(bool rounded, const QPolygonF& corners, const QRectF& box, double radius)
{
    QPainterPath p;
    if (!rounded) {
        p.addPolygon(corners);
        p.closeSubpath();
    } else if (radius > 0) {
        p.addRoundedRect(box, radius, radius);
    } else {
        p.addRect(box);
    }
    return p;
}

}  // namespace

QPainterPath OutlineFrame::outerPath() const
{
    return outlinePath(rounded, outer, outerRect, outerRadius);
}

QPainterPath OutlineFrame::innerPath() const
{
    return outlinePath(rounded, inner, innerRect, innerRadius);
}

QPainterPath OutlineFrame::ringPath() const
{
    QPainterPath p = outerPath();
    p.addPath(innerPath());
    p.setFillRule(Qt::OddEvenFill);
    return p;
}

OutlineFrame yuanRectangleFrame(const FrameShape& f)
{
    const double W = nonNeg(f.width), H = nonNeg(f.height), t = nonNeg(f.lineWidth), C = f.corner;
    OutlineFrame o;
    o.rounded = true;
    o.outerRect = QRectF(-W / 2, -H / 2, W, H);
    o.outerRadius = C > 0 ? cappedRadius(C, o.outerRect) : 0;
    o.innerRect = insetBox(W, H, t);
    o.innerRadius = C - t > 0 ? cappedRadius(C - t, o.innerRect) : 0;
    return o;
}

QPolygonF chamferOctagon(double xl, double yt, double xr, double yb, double k)
{
    double topL = xl + k, topR = xr - k;
    if (topR <= topL)
        topL = topR = (xl + xr) / 2;
    double sideT = yt + k, sideB = yb - k;
    if (sideB <= sideT)
        sideT = sideB = (yt + yb) / 2;
    return QPolygonF({QPointF(topL, yt), QPointF(topR, yt), QPointF(xr, sideT), QPointF(xr, sideB),
                      QPointF(topR, yb), QPointF(topL, yb), QPointF(xl, sideB), QPointF(xl, sideT)});
}

OutlineFrame qieRectangleFrame(const FrameShape& f)
{
    const double W = nonNeg(f.width), H = nonNeg(f.height), t = nonNeg(f.lineWidth), C = f.corner;
    OutlineFrame o;
    o.outer = chamferOctagon(-W / 2, -H / 2, W / 2, H / 2, nonNeg(C));
    const QRectF in = insetBox(W, H, t);
    // 2 − √2: moves each cut edge inward by exactly t, parallel to the outer one.
    o.inner = chamferOctagon(in.left(), in.top(), in.right(), in.bottom(),
                             nonNeg(C - 0.5857864376269049 * t));
    return o;
}

OutlineFrame lingXingFrame(const FrameShape& f)
{
    const double W = nonNeg(f.width), H = nonNeg(f.height), t = nonNeg(f.lineWidth);
    OutlineFrame o;
    o.outer = QPolygonF({QPointF(0, H / 2), QPointF(W / 2, 0), QPointF(0, -H / 2), QPointF(-W / 2, 0)});
    const double s = std::sqrt(W * W + H * H);
    double yb = H / 2 - axisInset(t, s, W);
    double xr = W / 2 - axisInset(t, s, H);
    // The diamond is symmetric, so points that meet or cross meet at the centre.
    if (yb <= -yb)
        yb = 0;
    if (xr <= -xr)
        xr = 0;
    o.inner = QPolygonF({QPointF(0, yb), QPointF(xr, 0), QPointF(0, -yb), QPointF(-xr, 0)});
    return o;
}

OutlineFrame sanJiaoFrame(const FrameShape& f)
{
    const double W = nonNeg(f.width), H = nonNeg(f.height), t = nonNeg(f.lineWidth);
    // Laid out pointing down; a positive corner setting turns it to point up.
    const double dir = f.corner > 0 ? -1 : 1;
    OutlineFrame o;
    o.outer = QPolygonF({QPointF(0, dir * H / 2), QPointF(dir * W / 2, -dir * H / 2),
                         QPointF(-dir * W / 2, -dir * H / 2)});

    const double s = std::sqrt(W * W / 4 + H * H);
    const double beta = std::atan2(2 * H, W);
    const double halfTan = std::tan(beta / 2);
    double apex = H / 2 - (W > 0 ? 2 * t * s / W : 0);
    double base = -H / 2 + t;
    double corner = W / 2 - (std::fabs(halfTan) > 0.00001 ? t / halfTan : 0);
    if (apex <= base)
        apex = base = (apex + base) / 2;
    if (corner <= -corner)
        corner = 0;
    o.inner = QPolygonF({QPointF(0, dir * apex), QPointF(dir * corner, dir * base),
                         QPointF(-dir * corner, dir * base)});
    return o;
}

QList<QLineF> zhuanLunLines(const CZhuanLun& z, const CKuang& main)
{
    QList<QLineF> lines;
    if (!(z.dLineWidth > 0))
        return lines;
    const double w = z.dWidth, h = z.dHeight, g = z.dJianJu, x = z.dXoffset, y = z.dYoffset;
    const double gapL = 100 * (x - g / 2), gapR = 100 * (x + g / 2);
    const double sideL = 100 * (x - w / 2), sideR = 100 * (x + w / 2);
    if (z.bCenterLine) {
        const double yc = -100 * y;
        lines << QLineF(sideL, yc, gapL, yc) << QLineF(gapR, yc, sideR, yc);
        return lines;
    }

    const double yb = 100 * (h / 2 - y);
    const double yt = yb - 100 * h;
    double left = sideL, right = sideR;
    if (z.bToKuang) {
        const double W0 = main.dWidth, H0 = main.dHeight, L0 = main.dLineWidth;
        double a = 50 * W0 - 100 * L0;
        if (main.kuangType == KUANG_ELLIPSE) {
            // The point of the band's inner ellipse at the height of the lower edge. An edge
            // that misses the ellipse has no such point; it keeps the window's own ends.
            const double b = 50 * (H0 - 2 * L0);
            a = b > 0 && std::fabs(yb) <= b ? 50 * (W0 - 2 * L0) * std::cos(std::asin(yb / b)) : NAN;
        }
        if (std::isfinite(a)) {
            left = -a;
            right = a;
        }
    }
    lines << QLineF(left, yb, gapL, yb) << QLineF(left, yt, gapL, yt) << QLineF(right, yt, gapR, yt)
          << QLineF(gapR, yb, right, yb) << QLineF(sideL, yt, sideL, yt + 100 * h)
          << QLineF(sideR, yt, sideR, yt + 100 * h);
    return lines;
}
