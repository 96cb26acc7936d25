#include "document/CMyScene.h"

#include <QGraphicsItem>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QSet>

#include <algorithm>
#include <utility>

#include "document/CanvasGeometry.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealItemList.h"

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

namespace {
const QColor kSurround(100, 100, 100);
const QColor kPageBorder(0, 0, 205);
const QColor kGrid(220, 220, 220);
const QColor kSelectionFrame(100, 100, 100);
const QColor kHandle(0, 0, 255);

// Pens are in scene units: 10 units is 0.1 mm.
QPen selectionFramePen()
{
    return QPen(kSelectionFrame, 10, Qt::DashLine);
}
} // namespace

void CMyScene::drawSingleSelFlag(QPainter* painter, const QRectF& r)
{
    painter->save();
    painter->setPen(QPen(kHandle, 10, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    for (const QPointF& p : selectionHandlePoints(r))
        painter->drawRect(selectionHandleSquare(p));
    painter->restore();
}

void CMyScene::drawBackground(QPainter* painter, const QRectF& exposed)
{
    const QRectF page(0, 0, pageSize.width(), pageSize.height());
    QRectF area = exposed;
    if (bPageView) {
        painter->fillRect(exposed, kSurround);
        const double left = std::max(exposed.left(), page.left());
        const double top = std::max(exposed.top(), page.top());
        const double right = std::min(exposed.right(), page.right());
        const double bottom = std::min(exposed.bottom(), page.bottom());
        area = QRectF(left, top, right - left, bottom - top);
    }

    painter->save();
    // The white reaches 10 units past the page so the dotted border lies on white. An exposed
    // part that misses the page gets no white and no grid: filling a reversed rectangle would
    // paint the surround white.
    const bool onPage = area.width() >= 0 && area.height() >= 0;
    const QRectF white = area.adjusted(-10, -10, 10, 10);
    if (onPage)
        painter->fillRect(white, Qt::white);

    if (!page.isEmpty()) {
        painter->setPen(QPen(kPageBorder, 10, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(page);
    }

    if (onPage) {
        // One device pixel wide at every zoom, over the border.
        painter->setPen(QPen(kGrid, 0, Qt::SolidLine));
        const int top = int(white.top()), bottom = int(white.bottom());
        const int left = int(white.left()), right = int(white.right());
        for (int x : gridLinePositions(white.left(), white.right()))
            painter->drawLine(QLine(x, top, x, bottom));
        for (int y : gridLinePositions(white.top(), white.bottom()))
            painter->drawLine(QLine(left, y, right, y));
    }
    painter->restore();
}

QList<QGraphicsItem*> CMyScene::paintOrder() const
{
    // Layer 0 (the item added or brought to the top last) is painted last, so it lies on top.
    QList<QGraphicsItem*> order = layerItems();
    std::reverse(order.begin(), order.end());
    return order;
}

void CMyScene::drawForeground(QPainter* painter, const QRectF&)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (QGraphicsItem* item : paintOrder()) {
        if (auto* seal = dynamic_cast<CSealBase*>(item))
            seal->DrawObject(painter);
        else if (auto* group = dynamic_cast<CZhuHeSeal*>(item))
            group->drawObject(painter);
    }

    painter->setBrush(Qt::NoBrush);
    // A handle dragged past the opposite edge turns the frame over; it is still the frame.
    const QRectF frame = selectRcKuang.normalized();
    const QList<QGraphicsItem*> selected = selectedItems();
    if (frame.width() > 0 && frame.height() > 0) {
        painter->setPen(selectionFramePen());
        painter->drawRect(frame);
    } else if (selected.size() == 1) {
        drawSingleSelFlag(painter, selected.first()->boundingRect());
    } else if (selected.size() > 1) {
        painter->setPen(selectionFramePen());
        painter->drawRect(getBround(selected));
    }
    painter->restore();
}
