#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QSize>

#include <algorithm>
#include <cstdlib>
#include <functional>

// A drawing seen through devices of different sizes: the same scene drawn onto a small device
// and onto a large one whose pixels line up with it, compared where they overlap.

// `draw` antialiased onto `device` at `scale` pixels per scene unit, its top left pixel showing
// scene point `corner`.
inline void drawOnto(QPaintDevice* device, double scale, QPointF corner,
                     const std::function<void(QPainter*)>& draw)
{
    QPainter p(device);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.translate(-corner);
    draw(&p);
}

// `draw` onto a white antialiased image of `size` pixels at `scale` pixels per scene unit,
// whose top left pixel shows scene point `corner`.
inline QImage drawnThrough(QSize size, double scale, QPointF corner,
                           const std::function<void(QPainter*)>& draw)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    drawOnto(&image, scale, corner, draw);
    return image;
}

// How the small device's pixels differ from the large one's at `offset` (the small device's
// top left pixel within the large one).
struct PixelComparison
{
    int differing = 0; // pixels whose channels differ by more than the tolerance
    int largest = 0;   // the largest channel difference
    int inked = 0;     // pixels of the small device that are not white
};

inline PixelComparison comparePixels(const QImage& small, const QImage& large, QPoint offset, int tolerance)
{
    PixelComparison c;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            const QRgb a = small.pixel(x, y), b = large.pixel(x + offset.x(), y + offset.y());
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            c.largest = std::max(c.largest, d);
            c.differing += d > tolerance;
            c.inked += (a & 0xFFFFFF) != 0xFFFFFF;
        }
    }
    return c;
}

// Draws `draw` onto a small device at `corner` and onto a large one `offset` pixels up and to
// the left of it, and compares them.
inline PixelComparison smallAgainstLarge(QSize small, QSize large, QPoint offset, double scale,
                                         QPointF corner, int tolerance,
                                         const std::function<void(QPainter*)>& draw)
{
    const QImage s = drawnThrough(small, scale, corner, draw);
    const QImage l = drawnThrough(large, scale, corner - QPointF(offset) / scale, draw);
    return comparePixels(s, l, offset, tolerance);
}
