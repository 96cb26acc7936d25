#pragma once

#include <QGraphicsScene>
#include <QList>
#include <QRectF>
#include <QSizeF>

class QPainter;

// The scene of one document: it holds the items and knows the page, the modified flag and the
// selection frame the view asks for. All coordinates are scene units of 0.01 mm with the page's
// top-left corner at the origin. Items never paint themselves; the scene's two passes draw the
// canvas, the items and the selection marking.
class CMyScene : public QGraphicsScene
{
    Q_OBJECT

public:
    CMyScene();
    ~CMyScene() override = default;

    bool isModify() const { return bModify; }
    void setModify(bool b) { bModify = b; }

    // Each of these repaints the whole scene: item positions are in mm while rectangles are in
    // scene units, so partial updates would miss what changed.
    void setPageSize(QSizeF size);
    QSizeF getPageSize() const { return pageSize; }
    void setPageViewMode(bool b);
    bool isPageViewMode() const { return bPageView; }
    void setSelectRcKuang(QRectF r);
    QRectF getSelectRcKuang() const { return selectRcKuang; }

    // The top-level items (seals and groups, not group members) in layer order: the item added
    // last first, at layer 0. Without an index the scene's own item lists follow no stacking
    // order, so the scene keeps this order itself and reconciles it with the items it holds:
    // items that have left are dropped, items added other than through addItemOnTop (members
    // released from a group) are the newest and stand in front.
    QList<QGraphicsItem*> layerItems() const;
    // Adds the item at layer 0.
    void addItemOnTop(QGraphicsItem* item);
    // Adds the items in list order as addItemOnTop does, reconciling the order once: opening a
    // page of a thousand seals must not reconcile a thousand times.
    void addItemsOnTop(const QList<QGraphicsItem*>& items);
    // Makes order the layer order; it holds the top-level items the page is to have, which may
    // include items now out of the page. The stacking Qt itself keeps is rebuilt to match.
    void setLayerOrder(const QList<QGraphicsItem*>& order);

    // The eight 2 mm handles round r, in the order the view hit-tests them.
    void drawSingleSelFlag(QPainter* painter, const QRectF& r);
    // The top-level items in the order they are painted: the reverse of the layer order.
    QList<QGraphicsItem*> paintOrder() const;

protected:
    // The canvas: grey surround, white page with its dotted border and the 10 mm grid.
    void drawBackground(QPainter* painter, const QRectF& exposed) override;
    // The items, the top-level ones in paint order, then the selection frame or the handles.
    void drawForeground(QPainter* painter, const QRectF& exposed) override;

private:
    bool bModify = false;                     // the document has unsaved changes
    QRectF selectRcKuang;                     // drawn dashed when not empty
    QSizeF pageSize = QSizeF(-1, -1);         // until the view sets the page
    bool bPageView = true;                    // grey surround, page kept to its rectangle
    mutable QList<QGraphicsItem*> layerOrder; // as last reconciled; see layerItems()
};
