#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

// Plain geometry of the selection images: how a selection bound in scene units (0.01 mm)
// becomes pixels. The document window draws through these, tests check them by table.

// Size of the image of a bound at a resolution in dots per inch: the drawing plus a white border
// of 2 pixels on each side. An invalid size when the image would be too large to allocate.
QSize resolutionImageSize(const QRectF& bound, double resolution);
// Where that drawing lands inside the image: (2, 2) and the bound's size in pixels.
QRect resolutionImageViewport(const QRectF& bound, double resolution);
// Where a bound is drawn inside a w × h picture with a margin of 2 pixels, keeping its
// proportions and centred across the shorter side. An empty rectangle when the bound or the
// inner area has no area.
QRect fittedImageViewport(const QRectF& bound, int w, int h);

// The surface a selection image is drawn on: w × h pixels of opaque white, premultiplied (the
// format the raster painter draws into fastest), or a null image when it is too large to allocate
// (a huge resolution or size asked for from outside). Drawing keeps every pixel opaque, and an
// opaque pixel reads the same premultiplied or not, so finishSelectionImage changes no pixel.
QImage whiteSelectionImage(int w, int h);
// Turns the drawn surface into the ARGB32 image the callers hand on, in place.
void finishSelectionImage(QImage& image);
// Pixels whose red, green and blue are all above 240 become fully transparent (keeping their
// colour values); every other pixel stays as it was. The image becomes ARGB32.
void applyNearWhiteTransparency(QImage& image);
// Writes the resolution in dots per inch into the image's own header (dots per metre, as
// int(dpi × 39.37)), so a program that trusts the file shows it at its true size; the pixels
// stay as they are.
void setImageResolution(QImage& image, int dotsPerInch);
