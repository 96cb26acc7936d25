#pragma once

#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <vector>

class CSealBase;
class QPainter;
class QPen;
class SealScreenCache;

// The scene of one document: it holds the items and knows the page, the modified flag and the
// selection frame the view asks for. All coordinates are scene units of 0.01 mm with the page's
// top-left corner at the origin. Items never paint themselves; the scene's two passes draw the
// canvas, the items and the selection marking.
class CMyScene : public QGraphicsScene
{
    Q_OBJECT

public:
    CMyScene();
    ~CMyScene() override;

    bool isModify() const { return bModify; }
    void setModify(bool b) { bModify = b; }

    // The page and the page view repaint the whole scene.
    void setPageSize(QSizeF size);
    QSizeF getPageSize() const { return pageSize; }
    void setPageViewMode(bool b);
    bool isPageViewMode() const { return bPageView; }
    // Repaints the frame where it was and where it is now, nothing else.
    void setSelectRcKuang(QRectF r);
    QRectF getSelectRcKuang() const { return selectRcKuang; }

    // The top-level items (seals and groups, not group members) in layer order: the item added
    // last first, at layer 0. Without an index the scene's own item lists follow no stacking
    // order, so the scene keeps this order itself and reconciles it with the items it holds:
    // items that have left are dropped, items added other than through addItemOnTop (members
    // released from a group) are the newest and stand in front.
    QList<QGraphicsItem*> layerItems() const;
    // The layer index of a top-level item, -1 for any other; no walk over the page's items while
    // the layer order stands.
    int layerIndexOf(const QGraphicsItem* item) const;
    // Numbers that change with the layer order (items come or go, join or leave groups, or are
    // restacked), with the selection, and with every edit's repaintChanges.
    quint64 layerGeneration() const;
    quint64 selectionGeneration() const { return selectionChanges; }
    quint64 editGeneration() const { return edits; }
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

    // Repaints what changed since the last call, on every view: each top-level item that was
    // added, removed, moved, resized or given another look, at the extent it had and the one it
    // has, and the selection marking where it was and where it is. Edits call this when done;
    // it costs a pass over the items, no painting.
    void repaintChanges();
    // The part of the page (scene units) a top-level item's drawing may cover: a seal's
    // SealScreenCache::paintExtent, the union of its members' for a group. Item positions are in
    // mm; this is where they become the scene units of the repainted areas.
    static QRectF itemExtent(const QGraphicsItem* item);
    // A canvas on screen draws the seals whose extent meets a part of `exposed` from their screen
    // pictures, and the selection marking over them, each on its own. The seals and extents are
    // those of the last repaintChanges, kept in one list so that a page of thousands of seals
    // costs a glance at each; ensureScreenSeals looks at a page anew whose items came or went.
    void ensureScreenSeals();
    void drawSealsOnScreen(QPainter* painter, const QList<QRectF>& exposed, SealScreenCache& cache,
                           const void* canvas);
    // The marking of the selection, where it meets `exposed` (scene units).
    void drawMarkingOnScreen(QPainter* painter, const QRectF& exposed);
    // A seal, its extent as plain edges and its look number: the screen pass tests thousands of
    // them per repaint.
    struct ScreenSeal
    {
        double left, top, right, bottom;
        CSealBase* seal;
        quint64 look;
        bool meets(const QRectF& r) const
        {
            return left < r.right() && r.left() < right && top < r.bottom() && r.top() < bottom;
        }
    };

signals:
    // What the page shows (the canvas and the items, not the selection marking) changed within
    // the rectangle, scene units; everywhere for a null rectangle. The views repaint it.
    void pageChanged(const QRectF& rect);
    // The selection marking changed within the rectangle (scene units): the views repaint it.
    void markingChanged(const QRectF& rect);

protected:
    // The canvas: grey surround, white page with its dotted border and the 10 mm grid.
    void drawBackground(QPainter* painter, const QRectF& exposed) override;
    // The items whose extent meets `exposed`, the top-level ones in paint order, drawn as
    // vectors, then the selection frame or the handles.
    void drawForeground(QPainter* painter, const QRectF& exposed) override;

private:
    struct Shown
    {
        QRectF extent;
        quint64 look = 0;
        quint64 pass = 0; // the repaintChanges that last met the item
    };
    // The selection marking: the frame when one is set, else the handles of a single selection
    // or the frame round several.
    void drawMarking(QPainter* painter, const QRectF& exposed);
    // A dashed outline of r with pen (its style aside), dashes `on` and gaps `off` pen widths
    // long, drawn where it meets `exposed`.
    static void drawDashedOutline(QPainter* painter, const QRectF& r, const QPen& pen, double on, double off,
                                  const QRectF& exposed);
    // Whether layerOrder still holds exactly the top-level items of `all` (the scene's items).
    bool layerOrderHolds(const QList<QGraphicsItem*>& all) const;
    // The top-level items of `all` (the scene's items), each once: those `wanted` holds in its
    // order, behind the others in the scene's order (they came in since, so they are newer).
    static QList<QGraphicsItem*> orderOfHeldItems(const QList<QGraphicsItem*>& wanted,
                                                  const QList<QGraphicsItem*>& all);
    // Whether the items, known to be distinct, are exactly the scene's top-level items.
    bool holdsExactly(const QList<QGraphicsItem*>& distinct) const;
    // The rectangles the selection marking paints in, pen and antialiasing included.
    QList<QRectF> markingRects() const;
    // Makes order the layer order as kept, for the scene's items as they are now.
    void setLayerOrderKept(const QList<QGraphicsItem*>& order) const;
    void repaintMarking();
    // Selecting item after item (a rubber band over many) repaints the marking once, afterwards.
    void repaintMarkingLater();
    // Repaints the rectangles on every view; many far-flung ones as their common rectangle.
    // With page set, what the page shows changed there, not only the marking.
    void repaintRects(const QList<QRectF>& rects, bool page);
    // Gives the item and its members the flag that keeps Qt from preparing to paint them: the
    // scene draws them itself.
    static void markSelfPainted(QGraphicsItem* item);

    bool bModify = false;                     // the document has unsaved changes
    QRectF selectRcKuang;                     // drawn dashed when not empty
    QSizeF pageSize = QSizeF(-1, -1);         // until the view sets the page
    bool bPageView = true;                    // grey surround, page kept to its rectangle
    mutable QList<QGraphicsItem*> layerOrder; // as last reconciled; see layerItems()
    mutable QList<QGraphicsItem*> reconciledItems; // the scene's item list at that time
    QHash<const QGraphicsItem*, Shown> shown;      // top-level items as last repainted
    quint64 shownPass = 0;
    std::vector<ScreenSeal> screenSeals;           // the seals in paint order, as last repainted
    QList<QGraphicsItem*> screenItems;             // the scene's item list at that time
    QList<QRectF> shownMarking;                    // where the marking was last repainted
    bool markingPending = false;
    mutable quint64 membershipAtReconcile = 0;     // sealMembershipGeneration then
    mutable QHash<const QGraphicsItem*, int> layerIndex; // of layerOrder, made when asked for
    mutable quint64 layerChanges = 0;
    quint64 selectionChanges = 0;
    quint64 edits = 0;
};
