/*
 * Sizes a selection image from a scene bound, places the drawing inside it, and prepares and
 * finishes the pixels. Size and viewport use the same scaling, so the viewport comes out empty
 * whenever the size is refused. Both the size calculation and the white surface pass through one
 * limit check. The functions share no state; the finishing ones change the caller's image in
 * place.
 */
#include "document/SelectionImageGeometry.h"

#include <cmath>

namespace {
// Larger images than this are refused rather than attempted: 2^28 pixels is 1 GiB of ARGB32,
// and one side is kept within what the raster painter addresses.
constexpr double kMaxSide = 32767;
constexpr double kMaxPixels = double(1 << 28);

// Works on doubles so that a huge, infinite or NaN size is turned down before it is converted to
// int, where it would be undefined.
bool allocatable(double w, double h)
{
    return std::isfinite(w) && std::isfinite(h) && w >= 1 && h >= 1 && w <= kMaxSide && h <= kMaxSide
        && w * h <= kMaxPixels;
}
}  // namespace

QSize resolutionImageSize(const QRectF& bound, double resolution)
{
    // 2540 scene units make one inch: a width of 2540 at 300 dpi gives 300 + 4 = 304 pixels.
    const double w = bound.width() / 2540 * resolution + 4;
    const double h = bound.height() / 2540 * resolution + 4;
    if (!allocatable(w, h))
        return QSize();
    return QSize(int(w), int(h));
}

QRect resolutionImageViewport(const QRectF& bound, double resolution)
{
    if (!resolutionImageSize(bound, resolution).isValid())
        return QRect();
    return QRect(2, 2, int(bound.width() / 2540 * resolution), int(bound.height() / 2540 * resolution));
}

QRect fittedImageViewport(const QRectF& bound, int w, int h)
{
    const int innerW = w - 4;
    const int innerH = h - 4;
    if (!(bound.width() > 0) || !(bound.height() > 0) || innerW <= 0 || innerH <= 0)
        return QRect();
    if (bound.width() > bound.height()) {
        // For a 200 × 100 bound in a 104 × 104 picture, g = (100 - 50) / 2 = 25, giving a 100 × 50
        // rectangle at (2, 27).
        const int g = int((innerH - bound.height() * innerW / bound.width()) * 0.5);
        return QRect(2, g + 2, innerW, innerH - 2 * g);
    }
    const int f = int((innerW - bound.width() * innerH / bound.height()) * 0.5);
    return QRect(f + 2, 2, innerW - 2 * f, innerH);
}

QImage whiteSelectionImage(int w, int h)
{
    if (!allocatable(w, h))
        return QImage();
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        image.fill(QColor(255, 255, 255));
    return image;
}

void finishSelectionImage(QImage& image)
{
    if (image.isNull() || image.format() == QImage::Format_ARGB32)
        return;
    // An opaque pixel is stored alike premultiplied or not: a surface that stayed opaque
    // throughout (as drawing over white keeps it) becomes ARGB32 by changing its label alone.
    bool opaque = image.format() == QImage::Format_ARGB32_Premultiplied;
    const int w = image.width(), h = image.height();
    for (int y = 0; opaque && y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb all = 0xff000000u;
        // The alpha byte of the AND stays 0xff only if every pixel in the row has it.
        for (int x = 0; x < w; ++x)
            all &= line[x];
        opaque = (all & 0xff000000u) == 0xff000000u;
    }
    if (opaque)
        image.reinterpretAsFormat(QImage::Format_ARGB32);
    else
        image.convertTo(QImage::Format_ARGB32);
}

void applyNearWhiteTransparency(QImage& image)
{
    if (image.isNull())
        return;
    // Clearing alpha while keeping the colour needs unpremultiplied pixels; premultiplied colour
    // may not exceed its alpha.
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            if (qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240)
                line[x] = qRgba(qRed(p), qGreen(p), qBlue(p), 0);
        }
    }
}

void setImageResolution(QImage& image, int dotsPerInch)
{
    // The fraction is cut off: 96 dpi gives 3779.52, stored as 3779.
    const int dotsPerMeter = int(dotsPerInch * 39.37);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}
