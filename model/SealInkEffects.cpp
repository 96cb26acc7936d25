#include "model/SealInkEffects.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

SealRasterGeometry sealRasterGeometry(const QRectF& r, int resolution)
{
    SealRasterGeometry g;
    const double wp = r.width() / 2540 * resolution + 2;
    const double hp = r.height() / 2540 * resolution + 2;
    // The window is stored in ints: an item far beyond any page cannot be mapped.
    const double limit = std::numeric_limits<int>::max() / 2;
    if (!(wp >= 2 && hp >= 2 && wp < kMaxSealRasterSide + 1 && hp < kMaxSealRasterSide + 1))
        return g;
    if (qint64(wp) * qint64(hp) > kMaxSealRasterPixels)
        return g;
    if (!(std::fabs(r.x()) < limit && std::fabs(r.y()) < limit && r.width() < limit && r.height() < limit))
        return g;
    g.window = QRect(int(r.x()), int(r.y()), int(r.width()), int(r.height()));
    // A window without width or height has no mapping onto the viewport.
    if (g.window.width() < 1 || g.window.height() < 1)
        return g;
    g.size = QSize(int(wp), int(hp));
    g.viewport = QRect(1, 1, int(wp - 2), int(hp - 2));
    g.dotsPerMeter = int(resolution * 39.37);
    g.ok = true;
    return g;
}

QRgb tintedMapPixel(QRgb m, const QColor& c)
{
    return qRgba(std::min(255, c.red() + qRed(m)), std::min(255, c.green() + qGreen(m)),
                 std::min(255, c.blue() + qBlue(m)), 255);
}

QImage tintedKuoZhanMap(const QImage& map, const QColor& seal)
{
    if (map.isNull())
        return QImage();
    const QImage src = map.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGBA8888);
    if (out.isNull())
        return out;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* o = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x, o += 4) {
            const QRgb t = tintedMapPixel(in[x], seal);
            o[0] = uchar(qRed(t));
            o[1] = uchar(qGreen(t));
            o[2] = uchar(qBlue(t));
            o[3] = 255;
        }
    }
    return out;
}

bool textureBrushTransform(double W, double H, int d, const QSize& mapSize, QTransform* out)
{
    // Density 0 or a frame of no size would scale the map to infinity.
    if (d < 1 || !(W > 0) || !(H > 0) || mapSize.width() < 1 || mapSize.height() < 1)
        return false;
    QTransform t;
    t.translate(50 * W, 50 * H);
    t.scale(100 * W / (double(d) * mapSize.width()), 100 * H / (double(d) * mapSize.height()));
    if (out)
        *out = t;
    return true;
}

QRgb recolouredIconPixel(QRgb pixel, QRgb ink, bool whiteToTrans, bool colourFromPen, bool antiColour)
{
    // Fully transparent parts of a picture with an alpha channel hold no colour at all;
    // inking them would turn the picture into a solid block.
    if (qAlpha(pixel) == 0)
        return pixel;
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (isLightPixel(r, g, b))
        return qRgba(r, g, b, (whiteToTrans || antiColour) ? 0 : 255);
    QRgb out = pixel;
    if (colourFromPen)
        out = ink;
    if (antiColour)
        out = qRgba(255, 255, 255, 255);
    return out;
}
