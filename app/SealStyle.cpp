#include "app/SealStyle.h"

#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOption>

namespace {

// Set while an element is drawn in bands, so the parts it draws through the style are not
// banded again inside each band.
thread_local bool t_inBand = false;

// Device pixels per pixel the painter paints in: the screen's ratio, or that of the picture a
// widget is rendered into.
qreal deviceRatio(const QPainter* painter)
{
    return painter->deviceTransform().m11();
}

// Whether an element in `rect` is worth drawing in bands, and can be: on a raster device, only
// moved and scaled by a whole number the same both ways (so band edges fall between device
// pixels), and not already inside a band.
bool bandable(QPainter* painter, const QRect& rect)
{
    const QPaintEngine* engine = painter->paintEngine();
    if (t_inBand || rect.height() <= 2 * SealStyle::kBandRows || !engine || engine->type() != QPaintEngine::Raster ||
        painter->transform().type() > QTransform::TxTranslate)
        return false;
    const QTransform device = painter->deviceTransform();
    const qreal ratio = device.m11();
    return device.type() <= QTransform::TxScale && qFuzzyCompare(ratio, device.m22()) && ratio >= 1 &&
           qFuzzyCompare(ratio, qreal(qRound(ratio)));
}

// Draws `draw` once per band of rows of `rect`, each time clipped to that band. The bands reach far
// to both sides.
template <typename Draw>
void drawInBands(QPainter* painter, const QRect& rect, Draw draw)
{
    if (!bandable(painter, rect)) {
        draw();
        return;
    }
    // The rows above and below the rectangle are bands of their own: an element may paint a
    // little outside its rectangle, and that is painted once, as before. The first and the last
    // band hold the element's top and bottom edges, whose lines the engine fills pixel by pixel;
    // those bands are cut into columns as well.
    constexpr int kReach = 4096;
    const auto drawPart = [&](const QRect& part) {
        painter->save();
        painter->setClipRect(part, Qt::IntersectClip);
        draw();
        painter->restore();
    };
    const auto drawRows = [&](int from, int to, bool edge) {
        if (!edge) {
            drawPart(QRect(QPoint(rect.left() - kReach, from), QPoint(rect.right() + kReach, to)));
            return;
        }
        drawPart(QRect(QPoint(rect.left() - kReach, from), QPoint(rect.left() - 1, to)));
        for (int left = rect.left(); left <= rect.right(); left += SealStyle::kBandColumns)
            drawPart(QRect(QPoint(left, from), QPoint(qMin(left + SealStyle::kBandColumns - 1, rect.right()), to)));
        drawPart(QRect(QPoint(rect.right() + 1, from), QPoint(rect.right() + kReach, to)));
    };
    t_inBand = true;
    drawRows(rect.top() - kReach, rect.top() - 1, false);
    for (int top = rect.top(); top <= rect.bottom(); top += SealStyle::kBandRows) {
        const int bottom = qMin(top + SealStyle::kBandRows - 1, rect.bottom());
        drawRows(top, bottom, top == rect.top() || bottom == rect.bottom());
    }
    drawRows(rect.bottom() + 1, rect.bottom() + kReach, false);
    t_inBand = false;
}

// For elements that set a clip of their own, which would undo a band's clip: each band is drawn
// into a picture of its rows alone, which bounds every fill the same way, and is then laid onto
// the painter. Where the element is opaque the pixels are the same; its translucent edges may
// round differently by a level.
template <typename Draw>
void drawThroughBandPictures(QPainter* painter, const QRect& rect, Draw draw)
{
    if (!bandable(painter, rect)) {
        draw(painter);
        return;
    }
    const qreal ratio = deviceRatio(painter);
    QImage band(QSize(rect.width(), SealStyle::kBandRows) * ratio, QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(ratio);
    t_inBand = true;
    for (int top = rect.top(); top <= rect.bottom(); top += SealStyle::kBandRows) {
        const int rows = qMin(SealStyle::kBandRows, rect.bottom() + 1 - top);
        band.fill(Qt::transparent);
        QPainter bandPainter(&band);
        bandPainter.setRenderHints(painter->renderHints());
        bandPainter.setFont(painter->font());
        bandPainter.setPen(painter->pen());
        bandPainter.setBrush(painter->brush());
        bandPainter.translate(-rect.left(), -top);
        draw(&bandPainter);
        bandPainter.end();
        painter->drawImage(QRectF(rect.left(), top, rect.width(), rows), band,
                           QRectF(0, 0, rect.width() * ratio, rows * ratio));
    }
    t_inBand = false;
}

}  // namespace

SealStyle::SealStyle() = default;

void SealStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    switch (element) {
    case PE_Frame:
    case PE_FrameTabWidget:
        drawInBands(painter, option->rect, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void SealStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    if (element == CE_ToolBar) {
        drawInBands(painter, option->rect, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
        return;
    }
    if (element == CE_TabBarTabShape) {
        drawThroughBandPictures(painter, option->rect,
                                [&](QPainter* p) { QProxyStyle::drawControl(element, option, p, widget); });
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QIcon SealStyle::extensionIcon(Qt::Orientation orientation)
{
    QIcon icon;
    for (int side : {16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(side / 16.0, side / 16.0);
        if (orientation == Qt::Vertical) {
            // The same chevrons turned to point down.
            p.translate(16, 0);
            p.rotate(90);
        }
        QPen pen(QColor(60, 60, 60), 1.6);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        for (double x : {3.5, 9.0}) {
            QPainterPath chevron;
            chevron.moveTo(x, 4.5);
            chevron.lineTo(x + 3.0, 8);
            chevron.lineTo(x, 11.5);
            p.drawPath(chevron);
        }
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon SealStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton:
        if (across.isNull())
            across = extensionIcon(Qt::Horizontal);
        return across;
    case SP_ToolBarVerticalExtensionButton:
        if (down.isNull())
            down = extensionIcon(Qt::Vertical);
        return down;
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

void SealStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (control == CC_ScrollBar) {
        drawThroughBandPictures(painter, option->rect,
                                [&](QPainter* p) { QProxyStyle::drawComplexControl(control, option, p, widget); });
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
