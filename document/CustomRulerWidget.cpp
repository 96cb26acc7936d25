#include "document/CustomRulerWidget.h"

#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include "document/LabelGraphicsView.h"

namespace {
const QColor kBackground(144, 190, 245);
const QColor kPageStrip(255, 255, 255);
const QColor kSelectionBand(255, 128, 192);
const QColor kMouseMarker(0, 0, 255);
}  // namespace

CustomRulerWidget::CustomRulerWidget(LabelGraphicsView* view, QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent), view(view), orient(orientation)
{
    if (orient == Qt::Horizontal)
        setMinimumHeight(thickness);
    else
        setMinimumWidth(thickness);
}

float CustomRulerWidget::getScale() const
{
    return view ? view->getScale() : scale;
}

void CustomRulerWidget::setScale(float f)
{
    scale = f;
    update();
}

void CustomRulerWidget::setPageView(bool)
{
    update();
}

void CustomRulerWidget::setMousePos(QPointF pt)
{
    mousePos = pt;
    update();
}

void CustomRulerWidget::changeVerZero(int)
{
    update();
}

void CustomRulerWidget::changeHoriZero(int)
{
    update();
}

double CustomRulerWidget::zoom() const
{
    const double z = view ? view->getScale() : scale;
    // The numbers are sized by dividing by the zoom; a zoom that is not positive draws nothing
    // sensible, so it is treated as true size.
    return z > 0 ? z : 1.0;
}

double CustomRulerWidget::pixelsPerUnit() const
{
    const int dpi = view ? view->logicalDpiX() : logicalDpiX();
    return zoom() * dpi / 2540.0;
}

void CustomRulerWidget::applyNumberFont(QPainter* painter) const
{
    // Drawn under a scale that holds the zoom, so the numbers keep their size in pixels. Past a
    // zoom of 150 the size would be 0, which a font rejects: the ruler font's 6 points stay.
    const int size = int(150 / zoom());
    if (size > 0) {
        QFont f = painter->font();
        f.setPointSize(size);
        painter->setFont(f);
    }
}

void CustomRulerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintRuler(&painter);
}

void CustomRulerWidget::paintRuler(QPainter* painter)
{
    painter->resetTransform();
    painter->fillRect(QRect(0, 0, width(), height()), kBackground);
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(6);
    painter->setFont(font);
    // Cosmetic, so a tick stays one pixel wide under the ruler's one-axis scale.
    QPen pen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    painter->setPen(pen);
    if (orient == Qt::Horizontal)
        DrawHorizontalScale(painter, &pen);
    else
        DrawVerticalScale(painter, &pen);
}

void CustomRulerWidget::DrawHorizontalScale(QPainter* painter, QPen* pen)
{
    if (!view)
        return;
    const int h = height();
    const double z = zoom();
    const double k = pixelsPerUnit();
    const QSizeF page = view->getPageSize();

    painter->setRenderHint(QPainter::Antialiasing, false);
    // The page origin as the view shows it, in this ruler's pixels. The ruler sits right above
    // the view, so the view's own position of the origin serves when the two are not laid out
    // together yet.
    const QPoint origin = view->mapFromScene(QPointF(0, 0));
    double x0 = origin.x();
    if (view->viewport()->window() == window())
        x0 = mapFrom(window(), view->viewport()->mapTo(window(), origin)).x();
    painter->translate(x0, 0);
    painter->scale(k, 1);

    painter->fillRect(QRectF(0, 3, int(page.width()), h - 6), kPageStrip);
    const QRectF b = view->getSelectedBround();
    if (b.width() > 0)
        painter->fillRect(QRectF(b.x(), 3, b.width(), h - 7), kSelectionBand);

    applyNumberFont(painter);
    painter->setPen(*pen);
    for (int n = 0; 100.0 * n <= page.width(); ++n) {
        const double x = 100.0 * n;
        if (n % 10 == 0) {
            painter->save();
            painter->scale(1, k);
            painter->drawText(QPointF(int(x - 50 / z), int(300 / z)), QString::number(n / 10));
            painter->restore();
            painter->drawLine(QPointF(x, h - 1), QPointF(x, h - 8));
        } else if (n % 5 == 0) {
            painter->drawLine(QPointF(x, h - 5), QPointF(x, h - 10));
        } else {
            painter->drawLine(QPointF(x, h - 5), QPointF(x, h - 8));
        }
    }

    QPen marker(*pen);
    marker.setColor(kMouseMarker);
    painter->setPen(marker);
    painter->drawLine(QPointF(int(mousePos.x()), 4), QPointF(int(mousePos.x()), h - 5));
}

void CustomRulerWidget::DrawVerticalScale(QPainter* painter, QPen* pen)
{
    if (!view)
        return;
    const int w = width();
    const double z = zoom();
    const double k = pixelsPerUnit();
    const QSizeF page = view->getPageSize();

    painter->setRenderHint(QPainter::Antialiasing, false);
    applyNumberFont(painter);
    // The vertical ruler also runs beside the horizontal ruler above the view, so the origin
    // lies one ruler thickness further down than in the view.
    const QPoint origin = view->mapFromScene(QPointF(0, 0));
    double y0 = origin.y() + thickness;
    if (view->viewport()->window() == window())
        y0 = mapFrom(window(), view->viewport()->mapTo(window(), origin)).y();
    painter->translate(0, y0);
    painter->scale(1, k);

    painter->fillRect(QRectF(2, 0, w - 4, int(page.height())), kPageStrip);
    const QRectF b = view->getSelectedBround();
    if (b.height() > 0)
        painter->fillRect(QRectF(3, b.y(), w - 7, b.height()), kSelectionBand);

    painter->setPen(*pen);
    for (int n = 0; 100.0 * n <= page.height(); ++n) {
        const double y = 100.0 * n;
        if (n % 10 == 0) {
            painter->save();
            painter->scale(k, 1);
            painter->drawText(QPointF(int(100 / z), int(y + 50 / z)), QString::number(n / 10));
            painter->restore();
            painter->drawLine(QPointF(w - 1, y), QPointF(w - 8, y));
        } else if (n % 5 == 0) {
            painter->drawLine(QPointF(w - 5, y), QPointF(w - 10, y));
        } else {
            painter->drawLine(QPointF(w - 5, y), QPointF(w - 8, y));
        }
    }

    QPen marker(*pen);
    marker.setColor(kMouseMarker);
    painter->setPen(marker);
    painter->drawLine(QPointF(4, int(mousePos.y())), QPointF(w - 5, int(mousePos.y())));
}
