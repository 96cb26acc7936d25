#include "app/SealStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

SealStyle::SealStyle() = default;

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
