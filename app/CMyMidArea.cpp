#include "app/CMyMidArea.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

#include "model/SealPlatform.h"

CMyMidArea::CMyMidArea() : QMdiArea(nullptr)
{
    QBrush brush = background();
    brush.setStyle(Qt::SolidPattern);
    brush.setColor(QColor(142, 142, 142));
    setBackground(brush);
    bkImg = loadSealPicture(QStringLiteral(":/mainBng/rc/mainImg/bgn.png"));
}

QList<int> CMyMidArea::gridLinePositions(int extent)
{
    QList<int> positions;
    for (int v = 0; v < extent - 1; v += 10)
        positions.append(v);
    return positions;
}

QPoint CMyMidArea::pictureOrigin(const QSize& viewport, const QSize& picture)
{
    // Integer halves on both sides, as the background has always been placed.
    return QPoint((viewport.width() - 1) / 2 - picture.width() / 2,
                  (viewport.height() - 1) / 2 - picture.height() / 2);
}

void CMyMidArea::paintEvent(QPaintEvent* event)
{
    QMdiArea::paintEvent(event);

    QPainter painter(viewport());
    const int w = viewport()->width();
    const int h = viewport()->height();
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    for (int y : gridLinePositions(h))
        painter.drawLine(0, y, w - 1, y);
    for (int x : gridLinePositions(w))
        painter.drawLine(x, 0, x, h - 1);

    if (bkImg.isNull())
        return;
    // Drawn at its natural pixel size whatever the screen's pixel ratio.
    QImage img = bkImg.scaled(bkImg.width(), bkImg.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    img.setDevicePixelRatio(1);
    painter.drawImage(pictureOrigin(QSize(w, h), img.size()), img);
}
