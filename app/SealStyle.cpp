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

// Draws `draw` once per band of rows of `rect`, each time clipped to that band. The first and the
// last band reach beyond the rectangle and every band reaches far to both sides, so whatever the
// element paints outside its rectangle is painted once, as before.
template <typename Draw>
void drawInBands(QPainter* painter, const QRect& rect, Draw draw)
{
    const QPaintEngine* engine = painter->paintEngine();
    if (t_inBand || rect.height() <= 2 * SealStyle::kBandRows || !engine || engine->type() != QPaintEngine::Raster ||
        painter->transform().type() > QTransform::TxTranslate) {
        draw();
        return;
    }
    constexpr int kReach = 4096;
    t_inBand = true;
    for (int top = rect.top(); top <= rect.bottom(); top += SealStyle::kBandRows) {
        const int from = top == rect.top() ? top - kReach : top;
        const bool last = top + SealStyle::kBandRows > rect.bottom();
        const int to = last ? rect.bottom() + kReach : top + SealStyle::kBandRows - 1;
        painter->save();
        painter->setClipRect(QRect(QPoint(rect.left() - kReach, from), QPoint(rect.right() + kReach, to)), Qt::IntersectClip);
        draw();
        painter->restore();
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
