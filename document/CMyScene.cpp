#include "document/CMyScene.h"

#include <QPainter>
#include <QPen>

CMyScene::CMyScene()
{
    // Items report rectangles in scene units but stand at positions in mm, so a spatial index
    // would file them in the wrong places; the pages hold few items anyway.
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

void CMyScene::setPageSize(QSizeF size)
{
    pageSize = size;
    update(QRectF());
}

void CMyScene::setPageViewMode(bool b)
{
    if (b == bPageView)
        return;
    bPageView = b;
    update(QRectF());
}

void CMyScene::setSelectRcKuang(QRectF r)
{
    selectRcKuang = r;
    update(QRectF());
}

void CMyScene::drawSingleSelFlag(QPainter* painter, const QRectF& r)
{
    const QPointF points[8] = {r.topLeft(),     QPointF(r.center().x(), r.top()),
                               r.topRight(),    QPointF(r.right(), r.center().y()),
                               r.bottomRight(), QPointF(r.center().x(), r.bottom()),
                               r.bottomLeft(),  QPointF(r.left(), r.center().y())};
    painter->save();
    painter->setPen(QPen(QColor(0, 0, 255), 10, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    for (const QPointF& p : points)
        painter->drawRect(QRectF(p.x() - 100, p.y() - 100, 200, 200));
    painter->restore();
}

void CMyScene::drawBackground(QPainter* painter, const QRectF&)
{
    if (pageSize.width() > 0 && pageSize.height() > 0)
        painter->fillRect(QRectF(QPointF(0, 0), pageSize), Qt::white);
}

void CMyScene::drawForeground(QPainter*, const QRectF&) {}
