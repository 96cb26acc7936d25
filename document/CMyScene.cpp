#include "document/CMyScene.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <utility>

#include "document/CanvasGeometry.h"
#include "document/SealScreenCache.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealItemList.h"

CMyScene::CMyScene()
{
    // Items report rectangles in scene units but stand at positions in mm, so a spatial index
    // would file them in the wrong places; the pages hold few items anyway.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    // Selecting or deselecting moves the handles or the frame: repaint where they were and are.
    // Counted first, before anyone who asks for the selection hears of the change.
    connect(this, &QGraphicsScene::selectionChanged, this, [this] { ++selectionChanges; });
    connect(this, &QGraphicsScene::selectionChanged, this, &CMyScene::repaintMarkingLater);
    // While anything listens to changed(), Qt hands every repaint to the views as a list of
    // rectangles once per turn of the event loop, and starts afresh after a whole-scene repaint.
    // Without a listener it ends such a repaint only in its own pass over the items, which the
    // view leaves out (they paint nothing): every later partial repaint would then be dropped.
    connect(this, &QGraphicsScene::changed, this, [] {});
    // What Qt repaints as "the whole scene" is the scene's rectangle. Left to itself that would
    // be Qt's idea of where the items lie, in the wrong units; the views scroll by their own
    // page rectangle, so this one only has to hold anything a view can show.
    constexpr double kFar = 1e7; // 100 m of page in every direction
    setSceneRect(QRectF(-kFar, -kFar, 2 * kFar, 2 * kFar));
}

CMyScene::~CMyScene()
{
    // Qt's scene takes the items out after this body, changing the selection on the way.
    disconnect(this, &QGraphicsScene::selectionChanged, this, nullptr);
    // Qt polishes newly added items at the next turn of the event loop and, until then, looks
    // each item up in a plain list when it goes. A page closed before that (opened and closed
    // in one go) would take time growing with the square of its items; polishing first keeps
    // the close linear.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool CMyScene::layerOrderHolds(const QList<QGraphicsItem*>& all) const
{
    // Without an index the scene hands out its own list of items, shared. While nothing has
    // been added or removed it is the very list kept at the last reconciling: any change makes
    // the scene write to a copy of its own. Items may still have joined or left a group without
    // leaving the scene; every seal reports that.
    return all.constData() == reconciledItems.constData() && all.size() == reconciledItems.size() &&
           membershipAtReconcile == sealMembershipGeneration();
}

void CMyScene::setLayerOrderKept(const QList<QGraphicsItem*>& order) const
{
    layerOrder = order;
    reconciledItems = items();
    membershipAtReconcile = sealMembershipGeneration();
    layerIndex.clear();
    ++layerChanges;
}

quint64 CMyScene::layerGeneration() const
{
    layerItems();
    return layerChanges;
}

int CMyScene::layerIndexOf(const QGraphicsItem* item) const
{
    layerItems();
    if (layerIndex.isEmpty() && !layerOrder.isEmpty()) {
        layerIndex.reserve(layerOrder.size());
        for (qsizetype i = 0; i < layerOrder.size(); ++i)
            layerIndex.insert(layerOrder.at(i), int(i));
    }
    return layerIndex.value(item, -1);
}

QList<QGraphicsItem*> CMyScene::layerItems() const
{
    const QList<QGraphicsItem*> all = items();
    if (layerOrderHolds(all))
        return layerOrder;
    const QList<QGraphicsItem*> result = orderOfHeldItems(layerOrder, all);
    setLayerOrderKept(result);
    return result;
}

QList<QGraphicsItem*> CMyScene::orderOfHeldItems(const QList<QGraphicsItem*>& wanted,
                                                 const QList<QGraphicsItem*>& all)
{
    QSet<QGraphicsItem*> present;
    for (QGraphicsItem* item : all) {
        if (!item->parentItem())
            present.insert(item);
    }
    // Each item once: removing it from `present` as it is taken drops any later copy.
    QList<QGraphicsItem*> kept;
    for (QGraphicsItem* item : wanted) {
        if (present.remove(item))
            kept.append(item);
    }
    QList<QGraphicsItem*> result;
    for (QGraphicsItem* item : all) {
        if (present.contains(item))
            result.append(item);
    }
    result.append(kept);
    return result;
}

void CMyScene::markSelfPainted(QGraphicsItem* item)
{
    // Moves are reported too (sealPlaceGeneration): what a view works out from the selection
    // is kept while nothing moves.
    const QGraphicsItem::GraphicsItemFlags flags = QGraphicsItem::ItemHasNoContents | QGraphicsItem::ItemSendsGeometryChanges;
    item->setFlags(item->flags() | flags);
    const QList<QGraphicsItem*> members = item->childItems();
    for (QGraphicsItem* member : members)
        member->setFlags(member->flags() | flags);
}

void CMyScene::addItemOnTop(QGraphicsItem* item)
{
    addItemsOnTop({item});
}

void CMyScene::addItemsOnTop(const QList<QGraphicsItem*>& items)
{
    // Members released from a group since the last look are older than what comes now.
    layerItems();
    // The items go in front in one piece, each added one above the one before it: the last of
    // the list ends at layer 0.
    QList<QGraphicsItem*> front;
    for (QGraphicsItem* item : items) {
        if (!item || item->scene() == this)
            continue;
        markSelfPainted(item);
        addItem(item);
        front.append(item);
    }
    if (front.isEmpty())
        return;
    std::reverse(front.begin(), front.end());
    // Adding a selected item, or a group of selected members, tells of the new selection at
    // once, and whoever answers may ask for the layers with the new items half in: the order is
    // taken from what the page holds now that they are all in, never from one kept before.
    const QSet<QGraphicsItem*> added(front.cbegin(), front.cend());
    QList<QGraphicsItem*> order = front;
    for (QGraphicsItem* item : std::as_const(layerOrder)) {
        if (!added.contains(item))
            order.append(item);
    }
    setLayerOrderKept(holdsExactly(order) ? order : orderOfHeldItems(order, this->items()));
    repaintChanges();
}

bool CMyScene::holdsExactly(const QList<QGraphicsItem*>& distinct) const
{
    // Distinct items that are all top-level items of the page, as many as it holds: no
    // hashing of a large page for the common case of a few items placed on it.
    qsizetype topLevel = 0;
    for (QGraphicsItem* item : items()) {
        if (!item->parentItem())
            ++topLevel;
    }
    if (topLevel != distinct.size())
        return false;
    return std::all_of(distinct.cbegin(), distinct.cend(), [this](const QGraphicsItem* item) {
        return item->scene() == this && !item->parentItem();
    });
}

void CMyScene::setLayerOrder(const QList<QGraphicsItem*>& order)
{
    const QList<QGraphicsItem*> current = layerItems();
    // Stacking changed only where an item now lies above or below others it did not before:
    // with the items that stay on the page taken in both orders, those at another place.
    // Items that come or go are repainted as such by repaintChanges.
    QSet<QGraphicsItem*> before(current.cbegin(), current.cend());
    QSet<QGraphicsItem*> after(order.cbegin(), order.cend());
    QList<QGraphicsItem*> oldStaying, newStaying;
    for (QGraphicsItem* item : current)
        if (after.contains(item))
            oldStaying.append(item);
    for (QGraphicsItem* item : order)
        if (before.contains(item))
            newStaying.append(item);
    QList<QRectF> restacked;
    for (qsizetype i = 0; i < oldStaying.size() && i < newStaying.size(); ++i) {
        if (oldStaying.at(i) != newStaying.at(i))
            restacked.append(itemExtent(newStaying.at(i)));
    }

    // Qt stacks an item added later above the earlier ones, so adding from the last to the
    // first makes its stacking agree with the layers. An item keeps its selection flag while
    // it is out of the scene and comes back selected.
    for (QGraphicsItem* item : current)
        removeItem(item);
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        markSelfPainted(*it);
        addItem(*it);
    }
    // Whoever heard of the selection while the items went out and in saw a page in between.
    setLayerOrderKept(orderOfHeldItems(order, items()));
    repaintRects(restacked, true);
    repaintChanges();
}

void CMyScene::setPageSize(QSizeF size)
{
    pageSize = size;
    emit pageChanged(QRectF());
    update(QRectF());
}

void CMyScene::setPageViewMode(bool b)
{
    if (b == bPageView)
        return;
    bPageView = b;
    emit pageChanged(QRectF());
    update(QRectF());
}

void CMyScene::setSelectRcKuang(QRectF r)
{
    selectRcKuang = r;
    repaintMarking();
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
    // The white reaches 10 units past the page so the dotted border lies on white. What a pixel
    // shows follows from the page alone, not from how much around it is repainted: the white is
    // the exposed part of the page grown by 10 units, the grid runs over it and 10 units past the
    // exposed part, so that its lines end where they would in a repaint of the whole view.
    auto meet = [](const QRectF& a, const QRectF& b) {
        const double left = std::max(a.left(), b.left()), top = std::max(a.top(), b.top());
        const double right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
        return QRectF(left, top, right - left, bottom - top);
    };
    const QRectF grown = exposed.adjusted(-10, -10, 10, 10);
    const QRectF paper = page.adjusted(-10, -10, 10, 10);
    const QRectF white = bPageView ? meet(exposed, paper) : grown;
    const QRectF grid = bPageView ? meet(grown, paper) : grown;
    // An exposed part that misses the page gets no white and no grid: filling a reversed
    // rectangle would paint the surround white.
    const bool onPage = white.width() >= 0 && white.height() >= 0 && grid.width() >= 0 && grid.height() >= 0;

    painter->save();
    if (bPageView) {
        // The surround round the white, not under it: each pixel is filled once.
        if (!onPage) {
            painter->fillRect(exposed, kSurround);
        } else {
            const QRectF bands[] = {
                QRectF(QPointF(exposed.left(), exposed.top()), QPointF(exposed.right(), white.top())),
                QRectF(QPointF(exposed.left(), white.bottom()), QPointF(exposed.right(), exposed.bottom())),
                QRectF(QPointF(exposed.left(), white.top()), QPointF(white.left(), white.bottom())),
                QRectF(QPointF(white.right(), white.top()), QPointF(exposed.right(), white.bottom()))};
            for (const QRectF& band : bands) {
                if (band.width() > 0 && band.height() > 0)
                    painter->fillRect(band, kSurround);
            }
        }
    }
    if (onPage)
        painter->fillRect(white, Qt::white);

    // The dotted border is 10 units wide on the page edge: a part lying 10 units inside the edge
    // all round shows none of it.
    if (!page.isEmpty() && !page.adjusted(10, 10, -10, -10).contains(exposed))
        drawDashedOutline(painter, page, QPen(kPageBorder, 10), 1, 2, exposed);

    if (onPage) {
        // One device pixel wide at every zoom, over the border.
        const int top = int(grid.top()), bottom = int(grid.bottom());
        const int left = int(grid.left()), right = int(grid.right());
        const QList<int> columns = gridLinePositions(grid.left(), grid.right());
        const QList<int> rows = gridLinePositions(grid.top(), grid.bottom());
        const QTransform toDevice = painter->deviceTransform();
        if (toDevice.type() <= QTransform::TxScale && !painter->testRenderHint(QPainter::Antialiasing)) {
            // An aliased one-pixel line along an axis sets the pixels its end points fall in and
            // those between; filling them as a column or a row sets the same pixels, without the
            // line drawing's pixel by pixel walk that made the grid most of a repaint.
            painter->setWorldTransform(toDevice.inverted() * painter->worldTransform());
            auto pixel = [](double v) { return int(std::floor(v)); };
            for (int x : columns) {
                const QPointF a = toDevice.map(QPointF(x, top)), b = toDevice.map(QPointF(x, bottom));
                painter->fillRect(QRect(pixel(a.x()), pixel(a.y()), 1, pixel(b.y()) - pixel(a.y()) + 1),
                                  kGrid);
            }
            for (int y : rows) {
                const QPointF a = toDevice.map(QPointF(left, y)), b = toDevice.map(QPointF(right, y));
                painter->fillRect(QRect(pixel(a.x()), pixel(a.y()), pixel(b.x()) - pixel(a.x()) + 1, 1),
                                  kGrid);
            }
        } else {
            painter->setPen(QPen(kGrid, 0, Qt::SolidLine));
            for (int x : columns)
                painter->drawLine(QLine(x, top, x, bottom));
            for (int y : rows)
                painter->drawLine(QLine(left, y, right, y));
        }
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

void CMyScene::drawForeground(QPainter* painter, const QRectF& exposed)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Only what meets the exposed part is drawn.
    auto drawSeal = [&](CSealBase* seal) {
        if (SealScreenCache::paintExtent(*seal).intersects(exposed))
            seal->DrawObject(painter);
    };
    for (QGraphicsItem* item : paintOrder()) {
        if (item->type() == CZhuHeSeal::Type) {
            const QList<CSealBase*> members = static_cast<CZhuHeSeal*>(item)->members();
            for (CSealBase* member : members)
                drawSeal(member);
        } else if (auto* seal = dynamic_cast<CSealBase*>(item)) {
            drawSeal(seal);
        }
    }
    drawMarking(painter, exposed);
    painter->restore();
}

void CMyScene::ensureScreenSeals()
{
    // Items added or removed (and so perhaps deleted) since the list was made: make it anew.
    const QList<QGraphicsItem*> all = items();
    if (all.constData() != screenItems.constData() || all.size() != screenItems.size())
        repaintChanges();
}

void CMyScene::drawSealsOnScreen(QPainter* painter, const QList<QRectF>& exposed, SealScreenCache& cache,
                                 const void* canvas)
{
    ensureScreenSeals();
    cache.beginPass();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QRectF box;
    for (const QRectF& r : exposed)
        box |= r;
    const double left = box.left(), top = box.top(), right = box.right(), bottom = box.bottom();
    // Once each, also where it meets several parts: drawn twice, its antialiased edges would
    // darken.
    for (const ScreenSeal& s : screenSeals) {
        if (!(s.left < right && left < s.right && s.top < bottom && top < s.bottom))
            continue;
        if (exposed.size() > 1 &&
            std::none_of(exposed.cbegin(), exposed.cend(), [&s](const QRectF& r) { return s.meets(r); }))
            continue;
        cache.draw(s.seal, painter, canvas);
    }
    painter->restore();
}

void CMyScene::drawMarkingOnScreen(QPainter* painter, const QRectF& exposed)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    drawMarking(painter, exposed);
    painter->restore();
}

void CMyScene::drawMarking(QPainter* painter, const QRectF& exposed)
{
    painter->setBrush(Qt::NoBrush);
    // A handle dragged past the opposite edge turns the frame over; it is still the frame.
    const QRectF frame = selectRcKuang.normalized();
    if (frame.width() > 0 && frame.height() > 0) {
        drawDashedOutline(painter, frame, selectionFramePen(), 4, 2, exposed);
        return;
    }
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.size() == 1)
        drawSingleSelFlag(painter, selected.first()->boundingRect());
    else if (selected.size() > 1)
        drawDashedOutline(painter, getBround(selected), selectionFramePen(), 4, 2, exposed);
}

void CMyScene::drawDashedOutline(QPainter* painter, const QRectF& r, const QPen& pen, double on, double off,
                                 const QRectF& exposed)
{
    // The dashes are laid out from the rectangle's own corner, whatever part of it a repaint
    // covers: Qt's dashed pens start their pattern afresh where a repaint clips the outline, so
    // the dashes of a part repainted would no longer meet those around it. Lengths are in pen
    // widths, as for Qt's pens; a pen thinner than a device pixel is drawn a pixel wide and
    // faint, and its pattern counts in device pixels, as Qt draws such pens.
    const double k = std::abs(painter->deviceTransform().m11());
    const double unit = k > 0 ? std::max(pen.widthF(), 1 / k) : pen.widthF();
    QPen solid(pen);
    solid.setStyle(Qt::SolidLine);
    solid.setCapStyle(Qt::SquareCap);
    solid.setJoinStyle(Qt::BevelJoin);
    painter->save();
    painter->setPen(solid);
    painter->setBrush(Qt::NoBrush);
    // Room for the pen and its cap round every dash, and a pixel of antialiasing.
    const double reach = pen.widthF() + (k > 0 ? 2 / k : 0);
    const QList<QPolygonF> dashes = outlineDashes(r, on * unit, off * unit, exposed, reach);
    // The straight ones in one go: a frame round a large part of the view has hundreds.
    QVarLengthArray<QLineF, 256> straight;
    for (const QPolygonF& dash : dashes) {
        if (dash.size() == 2)
            straight.append(QLineF(dash.first(), dash.last()));
        else
            painter->drawPolyline(dash);
    }
    painter->drawLines(straight.constData(), int(straight.size()));
    painter->restore();
}

QRectF CMyScene::itemExtent(const QGraphicsItem* item)
{
    if (auto* seal = dynamic_cast<const CSealBase*>(item))
        return SealScreenCache::paintExtent(*seal);
    QRectF extent;
    if (auto* group = dynamic_cast<const CZhuHeSeal*>(item)) {
        const QList<CSealBase*> members = group->members();
        for (const CSealBase* member : members)
            extent |= SealScreenCache::paintExtent(*member);
    }
    return extent;
}

QList<QRectF> CMyScene::markingRects() const
{
    // Half the 10 unit pen of the frame and handles, and a unit for antialiasing; the views add
    // two pixels round every repainted rectangle. A frame paints only along its edges: a frame
    // dragged over a crowded page repaints the seals under its edges, not all those inside it.
    constexpr double reach = 6;
    auto edges = [](const QRectF& f) {
        const QRectF r = f.adjusted(-reach, -reach, reach, reach);
        const double band = 2 * reach;
        if (r.width() <= 2 * band || r.height() <= 2 * band)
            return QList<QRectF>{r};
        return QList<QRectF>{QRectF(r.left(), r.top(), r.width(), band),
                             QRectF(r.left(), r.bottom() - band, r.width(), band),
                             QRectF(r.left(), r.top() + band, band, r.height() - 2 * band),
                             QRectF(r.right() - band, r.top() + band, band, r.height() - 2 * band)};
    };
    const QRectF frame = selectRcKuang.normalized();
    if (frame.width() > 0 && frame.height() > 0)
        return edges(frame);
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.size() == 1) {
        QList<QRectF> squares;
        for (const QPointF& p : selectionHandlePoints(selected.first()->boundingRect()))
            squares << selectionHandleSquare(p).adjusted(-reach, -reach, reach, reach);
        return squares;
    }
    if (selected.size() > 1)
        return edges(getBround(selected));
    return {};
}

void CMyScene::repaintMarkingLater()
{
    if (markingPending)
        return;
    markingPending = true;
    QMetaObject::invokeMethod(this, &CMyScene::repaintMarking, Qt::QueuedConnection);
}

void CMyScene::repaintMarking()
{
    markingPending = false;
    const QList<QRectF> now = markingRects();
    if (now == shownMarking)
        return;
    // A frame dragged a step lies mostly where it was: each edge is repainted as one rectangle
    // round where it was and where it is.
    QList<QRectF> rects;
    if (now.size() == shownMarking.size()) {
        for (qsizetype i = 0; i < now.size(); ++i) {
            if (now.at(i).intersects(shownMarking.at(i)))
                rects << (now.at(i) | shownMarking.at(i));
            else
                rects << shownMarking.at(i) << now.at(i);
        }
    } else {
        rects << shownMarking << now;
    }
    repaintRects(rects, false);
    shownMarking = now;
}

void CMyScene::repaintRects(const QList<QRectF>& rects, bool page)
{
    // A view keeps a region of what to repaint; beyond a few dozen rectangles it costs more to
    // keep than to repaint their common rectangle.
    constexpr int kMostRects = 32;
    QList<QRectF> kept;
    if (rects.size() > kMostRects) {
        QRectF all;
        for (const QRectF& r : rects)
            all |= r;
        kept << all;
    } else {
        kept = rects;
    }
    // The views repaint what they show of it themselves, at once; going through Qt's scene
    // updates would cost a turn of the event loop more on every step of a drag.
    for (const QRectF& r : std::as_const(kept)) {
        if (r.isEmpty())
            continue;
        if (page)
            emit pageChanged(r);
        else
            emit markingChanged(r);
    }
}

void CMyScene::repaintChanges()
{
    ++edits;
    QList<QRectF> dirty;
    std::vector<ScreenSeal> seals;
    const QList<QGraphicsItem*> order = layerItems();
    seals.reserve(order.size());
    // The record of what was shown is brought up to date in place: on a page of thousands of
    // seals, every edit and every drop passes here, and making the record anew would cost more
    // than all the rest of the pass.
    ++shownPass;
    // Paint order is the reverse of the layer order: layer 0 is drawn last, on top.
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        const QGraphicsItem* item = *it;
        Shown s;
        s.pass = shownPass;
        if (auto* seal = dynamic_cast<CSealBase*>(*it)) {
            s.extent = SealScreenCache::paintExtent(*seal);
            s.look = seal->lookStamp();
            seals.push_back(
                {s.extent.left(), s.extent.top(), s.extent.right(), s.extent.bottom(), seal, s.look});
        } else if (auto* group = dynamic_cast<const CZhuHeSeal*>(item)) {
            // Look numbers never repeat, so a member's change or a member more or less gives
            // the group another mix.
            const QList<CSealBase*> members = group->members();
            for (CSealBase* member : members) {
                const QRectF extent = SealScreenCache::paintExtent(*member);
                s.extent |= extent;
                s.look = s.look * 1000003u + member->lookStamp();
                seals.push_back({extent.left(), extent.top(), extent.right(), extent.bottom(), member,
                                 member->lookStamp()});
            }
        }
        auto was = shown.find(item);
        if (was == shown.end()) {
            dirty << s.extent;
            shown.insert(item, s);
        } else {
            if (was->extent != s.extent || was->look != s.look)
                dirty << was->extent << s.extent;
            *was = s;
        }
    }
    // What this pass did not meet has gone from the page.
    if (shown.size() > qsizetype(order.size())) {
        for (auto it = shown.begin(); it != shown.end();) {
            if (it->pass != shownPass) {
                dirty << it->extent;
                it = shown.erase(it);
            } else {
                ++it;
            }
        }
    }
    screenSeals = std::move(seals);
    screenItems = items();
    repaintRects(dirty, true);
    repaintMarking();
}
