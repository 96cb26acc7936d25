#include "app/CMyMidArea.h"

#include <QBrush>
#include <QPainter>

#include "model/SealPlatform.h"

CMyMidArea::CMyMidArea() : QMdiArea(nullptr)
{
    QBrush brush = background();
    brush.setStyle(Qt::SolidPattern);
    brush.setColor(QColor(142, 142, 142));
    setBackground(brush);
    // Closing the page in front brings back the one that was in front before it, as a stack of
    // papers would, rather than the next one by the order they were opened.
    setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // The area's paint fills every exposed pixel with that solid grey, so the viewport's own
    // background fill before it would only be painted over.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Premultiplied once, as every paint draws it.
    bkLoading = std::async(std::launch::async, [] {
        return loadSealPicture(QStringLiteral(":/mainBng/rc/mainImg/bgn.png"))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    });
}

const QImage& CMyMidArea::backgroundPicture()
{
    if (bkLoading.valid()) {
        bkImg = bkLoading.get();
        // Drawn at its natural pixel size whatever the screen's pixel ratio.
        bkImg.setDevicePixelRatio(1);
    }
    return bkImg;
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
    // One-pixel rows and columns: the same pixels as lines, filled without stroking.
    const QColor line(150, 150, 150);
    for (int y : gridLinePositions(h))
        painter.fillRect(QRect(0, y, w, 1), line);
    for (int x : gridLinePositions(w))
        painter.fillRect(QRect(x, 0, 1, h), line);

    const QImage& picture = backgroundPicture();
    if (picture.isNull())
        return;
    painter.drawImage(pictureOrigin(QSize(w, h), picture.size()), picture);
}
