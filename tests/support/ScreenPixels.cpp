/*
 * Reads back what a widget has on screen and compares it with a repaint made from scratch, which
 * exposes stale pixels left by partial updates. A test places its window on a screen of the wanted
 * ratio, lets repaints settle, takes shownPixels() and only then calls freshRepaint(), since that
 * overwrites the same buffer.
 */
#include "support/ScreenPixels.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/SealScreenCache.h"

QScreen* screenAtRatio(qreal ratio)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (qFuzzyCompare(screen->devicePixelRatio(), ratio))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

void placeAtRatio(QWidget* window, qreal ratio)
{
    QScreen* screen = screenAtRatio(ratio);
    window->setScreen(screen);
    window->move(screen->geometry().topLeft() + QPoint(13, 7));
}

void settleRepaints()
{
    // Handling one event can post another, so several passes are made; the fixed count keeps
    // endless repaints from hanging the test.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QImage shownPixels(QWidget* widget)
{
    QBackingStore* store = widget->window()->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    // The cast below is valid only for a buffer that is a QImage; otherwise the caller gets a null
    // image.
    if (!device || device->devType() != QInternal::Image)
        return QImage();
    const QImage& buffer = *static_cast<QImage*>(device);
    const qreal ratio = buffer.devicePixelRatio();
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    // Edges round inward: at ratio 1.5, a widget at x 3 and 10 wide spans 4.5 to 19.5, so pixels 5
    // to 18 are taken. The 1e-9 keeps floating-point error from dropping a whole pixel at an exact
    // edge.
    const int left = int(std::ceil(at.x() * ratio - 1e-9)), top = int(std::ceil(at.y() * ratio - 1e-9));
    const int right = int(std::floor((at.x() + widget->width()) * ratio + 1e-9));
    const int bottom = int(std::floor((at.y() + widget->height()) * ratio + 1e-9));
    // The copy is independent of later repaints, and the 32-bit format is what comparePixels()
    // relies on when it reads rows as QRgb.
    QImage pixels = buffer.copy(QRect(left, top, right - left, bottom - top)).convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

QImage freshRepaint(QWidget* widget)
{
    SealScreenCache::instance().clear();
    widget->repaint();
    return shownPixels(widget);
}

PixelDifference comparePixels(const QImage& a, const QImage& b)
{
    PixelDifference d;
    // Two null images also land here and report 0 pixels but a largest difference of 255.
    if (a.size() != b.size() || a.isNull()) {
        d.pixels = qint64(std::max(a.width(), b.width())) * std::max(a.height(), b.height());
        d.largest = 255;
        return d;
    }
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (pa[x] == pb[x])
                continue;
            const int m = std::max({std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                                    std::abs(qBlue(pa[x]) - qBlue(pb[x]))});
            d.largest = std::max(d.largest, m);
            ++d.pixels;
            d.box |= QRect(x, y, 1, 1);
        }
    }
    return d;
}

QString PixelDifference::describe() const
{
    return QStringLiteral("%1 pixels differ, by up to %2, within (%3, %4) %5 x %6")
        .arg(pixels)
        .arg(largest)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}
