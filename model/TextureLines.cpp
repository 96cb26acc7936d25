// Texture lines: the random breaks across a frame's band and the lines across an icon.
// Every random number comes from sealRand(), in line order, so a seeded run repeats.

#include <QPainter>

#include <cmath>

#include "model/CIcon.h"
#include "model/CKuang.h"
#include "model/SealPlatform.h"
#include "model/SealStroke.h"
#include "model/SealTypes.h"
#include "model/TextureLineGeometry.h"

namespace {

constexpr double kPi = 3.1415926;

// The lines of one frame, each from its start figure to its end figure at the same fraction
// of their walks.
QPainterPath frameLines(const CKuang& k, int walkType)
{
    QPainterPath path;
    const CWenLine& l = k.wenLine;
    const int n = cappedTextureLineCount(l.iLineNum);
    if (n < 1)
        return path;
    const double W = 100 * k.dWidth, H = 100 * k.dHeight, t = 100 * k.dLineWidth;
    // A frame without extent has no band to break; the walks would divide by its size.
    if (!(W > 0 && H > 0))
        return path;

    const TextureFigure from = textureFigure(walkType, W, H, l.bPoWai ? 0 : 0.2 * t);
    const TextureFigure to = textureFigure(walkType, W, H, l.bPoNei ? t : 0.8 * t);
    const double stepFrom = from.perimeter / n, stepTo = to.perimeter / n;
    // The triangle's lines sit half a step later on their walk than the other shapes'.
    const double lead = walkType == KUANG_SANJIAO ? 1 : 0.5;
    for (int i = 0; i < n; ++i) {
        const int r = l.bRandom ? texturePositionDraw(sealRand()) : 5;
        const double f = i + lead - r / 10.0;
        const double sFrom = stepFrom * f;
        QPointF pts[4];
        pts[0] = from.at(sFrom);
        pts[3] = to.at(stepTo * f);
        path.moveTo(pts[0]);
        if (l.bZhiXian) {
            path.lineTo(pts[3]);
            continue;
        }
        // A collapsed start figure has no width to measure the bend against: no bend.
        CReateBezer(pts, from.width > 0 ? sFrom * kPi / (2 * from.width) : 0);
        if (pts[0].x() != pts[3].x() || pts[0].y() != pts[3].y())
            path.cubicTo(pts[1], pts[2], pts[3]);
    }
    return path;
}

} // namespace

void CKuang::DrawWenXian(QPainter* p, QColor& colour)
{
    if (!wenLine.bCreated)
        InitWenXian();
    if (wenLine.path.isEmpty())
        return;
    const double width = wenLine.dLineWidth > 0 ? 100 * wenLine.dLineWidth : 0;
    sealStrokePath(p, wenLine.path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
}

void CKuang::InitWenXian()
{
    wenLine.bCreated = true;
    switch (kuangType) {
    case KUANG_RECT:
    case KUANG_QIE_RECT:
    case KUANG_YUAN_RECT:
        InitJuXingWenXian();
        break;
    case KUANG_ELLIPSE:
        InitEllipseWenLine();
        break;
    case KUANG_LINGXING:
        InitLingXingWenLine();
        break;
    case KUANG_SANJIAO:
        InitSanJiaoWenLine();
        break;
    default:
        wenLine.bCreated = false;
        break;
    }
}

void CKuang::InitJuXingWenXian()
{
    wenLine.path = frameLines(*this, KUANG_RECT);
}

void CKuang::InitEllipseWenLine()
{
    wenLine.path = frameLines(*this, KUANG_ELLIPSE);
}

void CKuang::InitLingXingWenLine()
{
    wenLine.path = frameLines(*this, KUANG_LINGXING);
}

void CKuang::InitSanJiaoWenLine()
{
    // Laid out pointing down; a triangle that points up gets the mirror image.
    QPainterPath path = frameLines(*this, KUANG_SANJIAO);
    if (dQieJiao > 0)
        path = QTransform::fromScale(1, -1).map(path);
    wenLine.path = path;
}

namespace {

// Slope of the icon's lines from its first draw (1..8): seven directions, 8 repeating 1.
double iconSlope(int q0)
{
    return std::tan(q0 * kPi / 7);
}

} // namespace

void CIcon::AddQuWenXian()
{
    wenXianPath = QPainterPath();
    const int q0 = textureIconDraw(sealRand());
    const double m = iconSlope(q0);
    const int n = cappedTextureLineCount(iWenXianNum);
    // The bend divides by the width: an icon without extent gets no lines.
    if (n < 1 || !(dWidth > 0 && dHeight > 0))
        return;
    const double w = 100 * dWidth;
    const double D = (std::fabs(m * dWidth) + dHeight) * 100;
    const double g = D / n;
    double k = std::tan(19 * dHeight / dWidth * kPi / 180) * w / 2;
    if (!(q0 > 4))
        k = -k;
    for (int j = 1; j <= n; ++j) {
        const int q = textureIconDraw(sealRand());
        double c = j * g - g / 4 + g * q / 65534;
        if (c > D / 2)
            c -= D;
        const QPointF p0(-w / 2, -m * w / 2 + c);
        const QPointF p3(w / 2, m * w / 2 + c);
        wenXianPath.moveTo(p0);
        wenXianPath.cubicTo(QPointF(0, p0.y() + k), QPointF(0, p3.y() - k), p3);
    }
}

void CIcon::AddZhiWenXian()
{
    wenXianPath = QPainterPath();
    const int q0 = textureIconDraw(sealRand());
    const double m = iconSlope(q0);
    const int n = cappedTextureLineCount(iWenXianNum);
    if (n < 1 || !(dWidth > 0 && dHeight > 0))
        return;
    const double w = 100 * dWidth, h = 100 * dHeight;
    const double D = (std::fabs(m * dWidth) + dHeight) * 100;
    const double g = D / n;
    // Each spacing draws a little around the mean and corrects the next one toward it.
    double sum = 0, d = g;
    for (int j = 0; j < n; ++j) {
        const int q = textureIconDraw(sealRand());
        const double e = q * d / 14 + g / 2;
        sum += e;
        d = d + g - e;
        if (sum > D / 2)
            sum -= D;
        const double xa = (h / 2 - sum) / m;
        const QPointF start =
            std::fabs(xa) <= w / 2 ? QPointF(xa, m * xa + sum) : QPointF(w / 2, m * w / 2 + sum);
        QPointF end(-w / 2, -m * w / 2 + sum);
        if (std::fabs(end.y()) > h / 2) {
            const double xe = (-h / 2 - sum) / m;
            end = QPointF(xe, m * xe + sum);
        }
        wenXianPath.moveTo(start);
        wenXianPath.lineTo(end);
    }
}

void CIcon::DrawWenXian(QPainter* p, QColor colour)
{
    if (iWenXianNum <= 0)
        return;
    if (wenXianPath.isEmpty()) {
        if (bWenXianZhiXian)
            AddZhiWenXian();
        else
            AddQuWenXian();
    }
    const double width = 100 * dWenXianWidth;
    if (!(width > 0))
        return;
    const double w = 100 * dWidth, h = 100 * dHeight;
    // Clip to the icon's box within whatever clip the caller set (a print band, an exposed
    // region), and give the caller its own clip back afterwards.
    p->save();
    p->setClipRect(QRectF(-w / 2, -h / 2, w, h), p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    sealStrokePath(p, wenXianPath, QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p->restore();
}
