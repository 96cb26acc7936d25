#include "document/CMyScene.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QPen>
#include <QSet>

#include <utility>

CMyScene::CMyScene()
{
    // Items report rectangles in scene units but stand at positions in mm, so a spatial index
    // would file them in the wrong places; the pages hold few items anyway.
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

QList<QGraphicsItem*> CMyScene::layerItems() const
{
    const QList<QGraphicsItem*> all = items();
    QSet<QGraphicsItem*> present;
    for (QGraphicsItem* item : all) {
        if (!item->parentItem())
            present.insert(item);
    }
    QList<QGraphicsItem*> kept;
    for (QGraphicsItem* item : std::as_const(layerOrder)) {
        if (present.remove(item))
            kept.append(item);
    }
    QList<QGraphicsItem*> result;
    for (QGraphicsItem* item : all) {
        if (present.contains(item))
            result.append(item);
    }
    result.append(kept);
    layerOrder = result;
    return result;
}

void CMyScene::addItemOnTop(QGraphicsItem* item)
{
    if (!item || item->scene() == this)
        return;
    layerItems();
    addItem(item);
    layerOrder.prepend(item);
}

void CMyScene::addItemsOnTop(const QList<QGraphicsItem*>& items)
{
    layerItems();
    // Each item added and put in front keeps the order reconciled for the next one.
    for (QGraphicsItem* item : items) {
        if (!item || item->scene() == this)
            continue;
        addItem(item);
        layerOrder.prepend(item);
    }
}

void CMyScene::setLayerOrder(const QList<QGraphicsItem*>& order)
{
    // Qt stacks an item added later above the earlier ones, so adding from the last to the
    // first makes its stacking agree with the layers. An item keeps its selection flag while
    // it is out of the scene and comes back selected.
    const QList<QGraphicsItem*> current = layerItems();
    for (QGraphicsItem* item : current)
        removeItem(item);
    for (auto it = order.crbegin(); it != order.crend(); ++it)
        addItem(*it);
    layerOrder = order;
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
