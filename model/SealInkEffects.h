#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

// Numbers and pixel formulas of the raster cache and the ink effects, kept apart from the
// seal so that they can be checked one value at a time.

// Resolution of the raster cache of blurred and embossed seals, dots per inch.
constexpr int kSealRasterDpi = 140;
// Largest raster of one seal: a side of 8192 pixels, and 2048 x 2048 pixels in all (16 MiB), a
// blurred seal of about 37 cm square, far beyond any real one. A damaged or absurdly large frame
// would otherwise allocate hundreds of megabytes per seal; such a seal is drawn as vectors
// instead, without blur.
constexpr int kMaxSealRasterSide = 8192;
constexpr qint64 kMaxSealRasterPixels = qint64(2048) * 2048;
// The rasters of all seals together, bytes: past it the rasters drawn longest ago are dropped
// (off-screen ones first, as those are not drawn), to be rendered again when next drawn.
constexpr qint64 kSealRasterBudgetBytes = qint64(128) << 20;

class CSealBase;
// Marks the seal's raster as just drawn, and drops the rasters of other seals drawn longest ago
// while all of them together exceed the budget.
void keepSealRaster(CSealBase* seal);
// A seal being destroyed leaves the book-keeping.
void forgetSealRaster(const CSealBase* seal);
// Bytes of all rasters held now.
qint64 heldSealRasterBytes();

// Size and mapping of the raster of an item rectangle r (scene units) at a resolution:
// one pixel of margin on each side, the window in scene units, the viewport in pixels.
struct SealRasterGeometry
{
    bool ok = false; // false: too large, or not a rectangle a painter can map
    QSize size;
    QRect viewport;
    QRect window;
    int dotsPerMeter = 0;
};
SealRasterGeometry sealRasterGeometry(const QRectF& r, int resolution);

// A picture pixel counts as light (paper) when all three channels are above 240.
inline bool isLightPixel(int r, int g, int b)
{
    return r > 240 && g > 240 && b > 240;
}

// One pixel of the ink map tinted with the seal colour: each channel is the sum, at most 255,
// so the map's dark grain takes the seal colour and its light parts go white. Opaque.
QRgb tintedMapPixel(QRgb map, const QColor& seal);
// The whole map tinted, in Format_RGBA8888.
QImage tintedKuoZhanMap(const QImage& map, const QColor& seal);

// Transform of the ink-texture brush: the map repeats `density` times across a frame of
// W × H mm, in item coordinates. False when no such brush exists (density below 1, a frame
// or a map without width or height).
bool textureBrushTransform(double frameWidth, double frameHeight, int density, const QSize& mapSize,
                           QTransform* out);

// One pixel of an icon picture recoloured for drawing (pixel and ink unpremultiplied ARGB).
QRgb recolouredIconPixel(QRgb pixel, QRgb ink, bool whiteToTrans, bool colourFromPen, bool antiColour);

// One channel of the emboss relief between a raster pixel a and its lower right neighbour b.
inline int embossRelief(int a, int b, bool yang)
{
    const int v = yang ? a - b + 128 : b - a + 128;
    return v > 255 ? 255 : (v < 0 ? 0 : v);
}
