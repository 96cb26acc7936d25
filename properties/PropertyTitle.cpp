/*
 * Paints a page's section header in one colour; a new title or colour is stored and shown by the
 * next scheduled repaint.
 */
#include "properties/PropertyTitle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

PropertyTitle::PropertyTitle(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(20);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PropertyTitle::setTitle(QString title)
{
    text = title;
    update();
}

void PropertyTitle::setColor(QColor c)
{
    colour = c;
    update();
}

void PropertyTitle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(colour);
    p.setBrush(colour);
    p.setFont(font());
    const int w = width(), h = height();
    // At the minimum height of 20, m is 9: the triangle spans y 3 to 15 with its tip at x 10.
    const int m = (h - 1) / 2;
    p.drawPolygon(QPolygon({QPoint(0, m - 6), QPoint(0, m + 6), QPoint(10, m)}));
    const QRect box = QFontMetrics(font()).boundingRect(text);
    p.drawText(QPoint(13, m + box.height() / 2), text);
    p.drawLine(13 + box.width(), h / 2, w - 3, h / 2);
}
