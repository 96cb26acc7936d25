/*
 * Builds the inset outlines on which a frame's texture lines start and end, and turns a distance
 * along such an outline into a point. textureFigure() derives the sizes and the perimeter once;
 * frameLines() splits that perimeter into steps and passes the distances to at(), which finds the
 * stretch of outline they fall on. CReateBezer() then bends the line between two such points. The
 * icon's lines share the count limit and have a random draw of their own.
 */
#include "model/TextureLineGeometry.h"

#include <algorithm>
#include <cmath>

#include "model/EllipseArc.h"
#include "model/SealStreamUtil.h"
#include "model/SealTypes.h"

namespace {

constexpr double kTurn = 6.2831852;
// Tolerance of the elliptic walk, in scene units.
constexpr double kEllipseEps = 0.1;

// Testing v > 0, not v < 0, also turns NaN into 0.
double nonNeg(double v)
{
    return v > 0 ? v : 0;
}

}  // namespace

int cappedTextureLineCount(int n)
{
    return std::clamp(n, 0, kMaxTextureLineCount);
}

// For u in 0..32767 the cut to int gives 5 for 16384, and 10 for 32767 alone.
int texturePositionDraw(int u)
{
    return int(double(u) / 32767 * 10);
}

int textureIconDraw(int u)
{
    return int(double(u) / 32767 * 7 + 1);
}

double TextureFigure::side() const
{
    if (type == KUANG_LINGXING)
        return std::sqrt(we * we / 4 + he * he / 4);
    if (type == KUANG_SANJIAO)
        return std::sqrt(base * base / 4 + height * height);
    return 0;
}

QPointF TextureFigure::at(double s) const
{
    switch (type) {
    case KUANG_ELLIPSE: {
        // CaculateArcToaf2() answers a negative length with the start angle, so the length is
        // wrapped by one turn first.
        if (s < 0)
            s += perimeter;
        double phi = 0;
        CaculateArcToaf2(a, b, s, 0, kTurn, &phi, kEllipseEps);
        return QPointF(a * std::cos(phi), b * std::sin(phi));
    }
    case KUANG_LINGXING: {
        // From the left point down to the bottom, the right, the top and back.
        const double S = side();
        const double sx = std::sin(thetaX), cx = std::cos(thetaX);
        const double sy = std::sin(thetaY), cy = std::cos(thetaY);
        // A random shift can start the first line half a step before zero; with a single line that
        // is -2S, two sides back.
        if (s < -S)
            return QPointF(-(s + S) * sy, -he / 2 - (s + S) * cy);
        if (s < 0)
            return QPointF(-we / 2 - s * cx, s * sx);
        if (s < S)
            return QPointF(-we / 2 + s * cx, s * sx);
        if (s < 2 * S)
            return QPointF((s - S) * sy, he / 2 - (s - S) * cy);
        if (s < 3 * S)
            return QPointF(we / 2 - (s - 2 * S) * cx, -(s - 2 * S) * sx);
        return QPointF(-(s - 3 * S) * sy, -he / 2 + (s - 3 * S) * cy);
    }
    // Needs no negative case: the triangle's lead of 1 less a shift of at most 1 keeps s at 0 or
    // above.
    case KUANG_SANJIAO: {
        // Along the base from its left corner, down the right side to the apex, up the left.
        const double S = side();
        const double cb = std::cos(beta), sb = std::sin(beta);
        if (s < base)
            return QPointF(x0 + s, y0);
        if (s < base + S)
            return QPointF(x0 + base - (s - base) * cb, y0 + (s - base) * sb);
        return QPointF(x0 + base / 2 - (s - base - S) * cb, y0 + height - (s - base - S) * sb);
    }
    default: {
        // From the bottom-left corner right along the bottom, up, left along the top, down.
        const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
        if (s < 0)
            return QPointF(x, y + h + s);
        if (s < w)
            return QPointF(x + s, y + h);
        if (s < w + h)
            return QPointF(x + w, y + h - (s - w));
        if (s < 2 * w + h)
            return QPointF(x + w - (s - w - h), y);
        return QPointF(x, y + s - 2 * w - h);
    }
    }
}

TextureFigure textureFigure(int kuangType, double W, double H, double e)
{
    TextureFigure f;
    switch (kuangType) {
    case KUANG_ELLIPSE:
        f.type = KUANG_ELLIPSE;
        f.a = nonNeg(W - 2 * e) / 2;
        f.b = nonNeg(H - 2 * e) / 2;
        f.perimeter = CaculateEllipseArc(f.a, f.b, 0, kTurn, kEllipseEps);
        f.width = 2 * f.a;
        break;
    case KUANG_LINGXING:
        f.type = KUANG_LINGXING;
        f.thetaX = std::atan2(H / 2, W / 2);
        f.thetaY = std::atan2(W / 2, H / 2);
        // Both diagonals shrink by the same factor, so the frame's angles still fit: 600 x 800
        // with inset 48 gives 480 x 640.
        f.we = nonNeg(W - 2 * e / std::sin(f.thetaX));
        f.he = nonNeg(H - 2 * e / std::sin(f.thetaY));
        // side() chooses its formula by type, so type, we and he must be set before this.
        f.perimeter = 4 * f.side();
        f.width = f.we;
        break;
    case KUANG_SANJIAO: {
        f.type = KUANG_SANJIAO;
        f.beta = std::atan2(H, W / 2);
        // The inset moves each base corner along the base by e / tan(beta / 2). For 600 x 400 and
        // e = 30, base is 480, height 320 and each side 400.
        const double kappa = std::tan(f.beta / 2);
        f.base = nonNeg(W - 2 * e / kappa);
        f.x0 = -f.base / 2;
        f.y0 = -H / 2 + e;
        f.height = nonNeg(H - e / std::cos(f.beta) - e);
        f.perimeter = 2 * f.side() + f.base;
        f.width = f.base;
        break;
    }
    default: {
        f.type = KUANG_RECT;
        const double w = nonNeg(W - 2 * e), h = nonNeg(H - 2 * e);
        f.box = QRectF(-w / 2, -h / 2, w, h);
        f.perimeter = 2 * (w + h);
        f.width = w;
        break;
    }
    }
    return f;
}

void CReateBezer(QPointF* pts, double angle)
{
    const QPointF p0 = pts[0], p3 = pts[3];
    const double dx = p0.x() - p3.x(), dy = p0.y() - p3.y();
    const double len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0)) {
        pts[1] = p0;
        pts[2] = p3;
        return;
    }
    // Both control arms are len / 2 long and point opposite ways, which makes the S; at angle 0
    // they stand square to the chord.
    const double A = len / 2 * std::sin(angle);
    const double B = -len / 2 * std::cos(angle);
    pts[1] = p0 + QPointF((-dx * A + dy * B) / len, (dx * B + dy * A) / len);
    pts[2] = p3 + QPointF((dx * A - dy * B) / len, (-dx * B - dy * A) / len);
}
