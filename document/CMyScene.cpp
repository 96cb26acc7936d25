#include "document/CMyScene.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QSet>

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
    // the scene write to a copy of its own.
    if (all.constData() != reconciledItems.constData() || all.size() != reconciledItems.size())
        return false;
    // Items may still have joined or left a group without leaving the scene.
    qsizetype counted = 0;
    for (const QGraphicsItem* item : std::as_const(layerOrder)) {
        if (item->parentItem())
            return false;
        ++counted;
        if (item->type() == CZhuHeSeal::Type)
            counted += item->childItems().size();
    }
    return counted == all.size();
}

QList<QGraphicsItem*> CMyScene::layerItems() const
{
    const QList<QGraphicsItem*> all = items();
    if (layerOrderHolds(all))
        return layerOrder;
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
    reconciledItems = all;
    return result;
}

void CMyScene::markSelfPainted(QGraphicsItem* item)
{
    item->setFlag(QGraphicsItem::ItemHasNoContents);
    const QList<QGraphicsItem*> members = item->childItems();
    for (QGraphicsItem* member : members)
        member->setFlag(QGraphicsItem::ItemHasNoContents);
}

void CMyScene::addItemOnTop(QGraphicsItem* item)
{
    addItemsOnTop({item});
}

void CMyScene::addItemsOnTop(const QList<QGraphicsItem*>& items)
{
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
    layerOrder = front + layerOrder;
    reconciledItems = this->items();
    repaintChanges();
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
    layerOrder = order;
    reconciledItems = items();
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
    QRectF area = exposed;
    if (bPageView) {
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
    if (bPageView) {
        // The surround round the white, not under it: each pixel is filled once.
        if (!onPage) {
            painter->fillRect(exposed, kSurround);
        } else {
            const double wl = std::max(white.left(), exposed.left()),
                         wr = std::min(white.right(), exposed.right());
            const QRectF bands[] = {
                QRectF(QPointF(exposed.left(), exposed.top()), QPointF(exposed.right(), white.top())),
                QRectF(QPointF(exposed.left(), white.bottom()), QPointF(exposed.right(), exposed.bottom())),
                QRectF(QPointF(exposed.left(), std::max(white.top(), exposed.top())),
                       QPointF(wl, std::min(white.bottom(), exposed.bottom()))),
                QRectF(QPointF(wr, std::max(white.top(), exposed.top())),
                       QPointF(exposed.right(), std::min(white.bottom(), exposed.bottom())))};
            for (const QRectF& band : bands) {
                if (band.width() > 0 && band.height() > 0)
                    painter->fillRect(band, kSurround);
            }
        }
    }
    if (onPage)
        painter->fillRect(white, Qt::white);

    // The dotted border is 10 units wide on the page edge: a part lying 10 units inside the edge
    // all round shows none of it, and its dots need not be walked along the whole page.
    if (!page.isEmpty() && !page.adjusted(10, 10, -10, -10).contains(exposed)) {
        painter->setPen(QPen(kPageBorder, 10, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(page);
    }

    if (onPage) {
        // One device pixel wide at every zoom, over the border.
        const int top = int(white.top()), bottom = int(white.bottom());
        const int left = int(white.left()), right = int(white.right());
        const QList<int> columns = gridLinePositions(white.left(), white.right());
        const QList<int> rows = gridLinePositions(white.top(), white.bottom());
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
    drawMarking(painter, false);
    painter->restore();
}

void CMyScene::ensureScreenSeals()
{
    // Items added or removed (and so perhaps deleted) since the list was made: make it anew.
    const QList<QGraphicsItem*> all = items();
    if (all.constData() != screenItems.constData() || all.size() != screenItems.size())
        repaintChanges();
}

void CMyScene::drawSealsOnScreen(QPainter* painter, const QRectF& exposed, SealScreenCache& cache,
                                 const void* canvas)
{
    ensureScreenSeals();
    cache.beginPass();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const double left = exposed.left(), top = exposed.top(), right = exposed.right(),
                 bottom = exposed.bottom();
    for (const ScreenSeal& s : screenSeals) {
        if (s.left < right && left < s.right && s.top < bottom && top < s.bottom)
            cache.draw(s.seal, painter, canvas);
    }
    painter->restore();
}

void CMyScene::drawMarkingOnScreen(QPainter* painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    drawMarking(painter, true);
    painter->restore();
}

void CMyScene::drawMarking(QPainter* painter, bool onScreen)
{
    painter->setBrush(Qt::NoBrush);
    // A handle dragged past the opposite edge turns the frame over; it is still the frame.
    const QRectF frame = selectRcKuang.normalized();
    if (frame.width() > 0 && frame.height() > 0) {
        drawFrame(painter, frame, onScreen);
        return;
    }
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.size() == 1)
        drawSingleSelFlag(painter, selected.first()->boundingRect());
    else if (selected.size() > 1)
        drawFrame(painter, getBround(selected), onScreen);
}

void CMyScene::drawFrame(QPainter* painter, const QRectF& frame, bool onScreen)
{
    const QTransform toDevice = painter->deviceTransform();
    const QRectF device = toDevice.mapRect(frame);
    const double k = toDevice.m11();
    // The same size at the same zoom as the last time: a frame dragged along. Its picture is
    // copied then; a frame that changes size at every step (a rubber band, a handle) is drawn.
    const bool again = onScreen && toDevice.type() <= QTransform::TxScale && k > 0 && toDevice.m22() == k &&
                       device.size() == lastFrame.size && k == lastFrame.scale;
    lastFrame.size = device.size();
    lastFrame.scale = k;
    // Half the 10 unit pen, and a pixel of antialiasing on either side.
    const int margin = int(std::ceil(5 * k)) + 2;
    const QPointF corner(std::floor(device.left()), std::floor(device.top()));
    const QPointF fraction = device.topLeft() - corner;
    const int w = int(std::ceil(fraction.x() + device.width())) + 2 * margin;
    const int h = int(std::ceil(fraction.y() + device.height())) + 2 * margin;
    // A frame round most of a large window is drawn: its picture would take megabytes.
    constexpr qint64 kMostPixels = 2'000'000;
    if (!again || qint64(w) * h > kMostPixels) {
        painter->setPen(selectionFramePen());
        painter->drawRect(frame);
        return;
    }
    FramePicture& f = framePicture;
    // The dashes start at the frame's top-left corner and the pixels depend on where in a pixel
    // that lies: the same size, zoom and place within a pixel give the same picture.
    if (f.image.isNull() || f.size != device.size() || f.scale != k ||
        std::abs(f.fraction.x() - fraction.x()) > 1e-6 || std::abs(f.fraction.y() - fraction.y()) > 1e-6) {
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHints(painter->renderHints());
        p.setTransform(toDevice * QTransform::fromTranslate(margin - corner.x(), margin - corner.y()));
        p.setPen(selectionFramePen());
        p.setBrush(Qt::NoBrush);
        p.drawRect(frame);
        p.end();
        f = {image, device.size(), k, fraction};
    }
    // Only the bands along the edges hold ink: the inside is not blended at all.
    painter->save();
    painter->setWorldTransform(QTransform::fromTranslate(corner.x() - margin, corner.y() - margin) *
                               toDevice.inverted() * painter->worldTransform());
    const int band = 2 * margin + 1;
    if (w <= 2 * band || h <= 2 * band) {
        painter->drawImage(QPoint(0, 0), f.image);
    } else {
        for (const QRect& r : {QRect(0, 0, w, band), QRect(0, h - band, w, band),
                               QRect(0, band, band, h - 2 * band), QRect(w - band, band, band, h - 2 * band)})
            painter->drawImage(r.topLeft(), f.image, r);
    }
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

QRectF CMyScene::markingRect() const
{
    // Half the 10 unit pen of the frame and handles, and a unit for antialiasing; the views add
    // two pixels round every repainted rectangle.
    constexpr double reach = 6;
    const QRectF frame = selectRcKuang.normalized();
    if (frame.width() > 0 && frame.height() > 0)
        return frame.adjusted(-reach, -reach, reach, reach);
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.size() == 1) {
        const double m = kHandleHalf + reach;
        return selected.first()->boundingRect().adjusted(-m, -m, m, m);
    }
    if (selected.size() > 1)
        return getBround(selected).adjusted(-reach, -reach, reach, reach);
    return QRectF();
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
    const QRectF now = markingRect();
    if (now == shownMarking)
        return;
    // A frame dragged a step lies mostly where it was: one rectangle round both repaints in
    // one go what several pieces would, and lets the painter clip to a plain rectangle.
    if (now.intersects(shownMarking))
        repaintRects({now | shownMarking}, false);
    else
        repaintRects({shownMarking, now}, false);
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
