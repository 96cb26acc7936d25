#include "document/LabelGraphicsView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <utility>

#include "document/CEditChangeColor.h"
#include "document/CEditChangeLayer.h"
#include "document/CEditChangeSize.h"
#include "document/CEditDelSeal.h"
#include "document/CEditMove.h"
#include "document/CEditSameBottom.h"
#include "document/CEditSameLeft.h"
#include "document/CEditSamePageBottom.h"
#include "document/CEditSamePageLeft.h"
#include "document/CEditSamePageRight.h"
#include "document/CEditSamePageTop.h"
#include "document/CEditSameRight.h"
#include "document/CEditSameTop.h"
#include "document/CEditSameX.h"
#include "document/CEditSameXY.h"
#include "document/CEditSameY.h"
#include "document/CRecordCtrl.h"
#include "document/SealScreenCache.h"
#include "document/ViewDropPlan.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealItemList.h"

namespace {

// A magnifier picture as a 22 x 22 cursor pointing with its top-left corner.
QCursor zoomToolCursor(const QString& path)
{
    const QPixmap picture(path);
    if (picture.isNull())
        return QCursor(Qt::CrossCursor);
    return QCursor(picture.scaled(22, 22, Qt::IgnoreAspectRatio, Qt::FastTransformation), 0, 0);
}

bool isSealOrGroup(const QGraphicsItem* item)
{
    return dynamic_cast<const CSealBase*>(item) || dynamic_cast<const CZhuHeSeal*>(item);
}

} // namespace

LabelGraphicsView::LabelGraphicsView(QWidget* parent) : QGraphicsView(parent), recordCtrl(new CRecordCtrl)
{
    zoomInCursor = zoomToolCursor(QStringLiteral(":/cursor/rc/cursor/zoomcurso.png"));
    zoomOutCursor = zoomToolCursor(QStringLiteral(":/cursor/rc/cursor/ZooInCursor.png"));
    setAcceptDrops(true);
    setScene(&scene);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // The background pass paints every exposed pixel, so the viewport need not be cleared first.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    connect(&scene, &QGraphicsScene::selectionChanged, this, &LabelGraphicsView::selectionChanged);
    connect(&scene, &CMyScene::pageChanged, this, &LabelGraphicsView::pageChanged);
    connect(&scene, &CMyScene::markingChanged, this, &LabelGraphicsView::repaintScenePart);
    // Between two steps of a drag the page beneath the dragged items is painted a little further:
    // a few milliseconds, well within the time a screen takes to show one frame.
    dropPlanTimer.setSingleShot(true);
    dropPlanTimer.setInterval(0);
    connect(&dropPlanTimer, &QTimer::timeout, this, [this] {
        constexpr qint64 kSliceNs = 4'000'000;
        if (!advanceDropPlan(kSliceNs))
            dropPlanTimer.start();
    });
}

LabelGraphicsView::~LabelGraphicsView()
{
    cancelDropPlan();
    // The scene dies after this body; nothing may reach the half-destroyed view from it.
    disconnect(&scene, nullptr, this, nullptr);
    setScene(nullptr);
    SealScreenCache::instance().dropOwner(this);
    // Items that left the page for good are deleted exactly once: those a delete record took out
    // by that record, the retired ones and the pending ones here, and the page's own by the scene.
    delete recordCtrl;
    recordCtrl = nullptr;
    for (QGraphicsItem* item : std::as_const(retiredItems)) {
        if (!item->scene())
            delete item;
    }
    retiredItems.clear();
    for (QGraphicsItem* item : std::as_const(creatObjLst)) {
        if (!item->scene())
            delete item;
    }
    creatObjLst.clear();
}

void LabelGraphicsView::setContextMenu(QMenu* item, QMenu* page)
{
    itemMenu = item;
    pageMenu = page;
}

void LabelGraphicsView::applyScale()
{
    // One scene unit (0.01 mm) is scale × dpi / 2540 pixels.
    const double k = scale * logicalDpiX() / 2540.0;
    // Pictures made at another zoom will not be shown again soon; the memory goes to this one.
    if (transform().m11() != k)
        SealScreenCache::instance().dropOwner(this);
    resetTransform();
    QGraphicsView::scale(k, k);
}

void LabelGraphicsView::paintEvent(QPaintEvent* e)
{
    // A list of seals made anew reports where the page changed before the layer is looked at.
    scene.ensureScreenSeals();
    const QRegion exposed = e->region();
    // All the page changed (another page size, the page view turned on or off): painted
    // straight onto the screen, saving a copy of the whole view; the kept page is painted again
    // where a later repaint wants it.
    const bool direct = !keepPage || (wholePageChanged && (QRegion(viewport()->rect()) - exposed).isEmpty());
    wholePageChanged = false;
    if (direct) {
        pageLayerStale = QRegion(viewport()->rect());
        QPainter painter(viewport());
        painter.setRenderHints(renderHints());
        painter.setWorldTransform(viewportTransform());
        paintPage(&painter, exposed);
        scene.drawMarkingOnScreen(&painter);
        return;
    }
    followViewport();
    // The page goes through the kept page even where it changed: on a crowded page, painting it
    // there later (when a frame or a drop passes over) would cost as much again.
    updatePageLayer(exposed);
    QPainter painter(viewport());
    painter.setRenderHints(renderHints());
    painter.drawImage(QPoint(0, 0), pageLayer);
    painter.setWorldTransform(viewportTransform());
    scene.drawMarkingOnScreen(&painter);
}

void LabelGraphicsView::setKeepsPage(bool keep)
{
    keepPage = keep;
    if (!keep)
        releasePageLayer();
}

void LabelGraphicsView::hideEvent(QHideEvent* e)
{
    releasePageLayer();
    QGraphicsView::hideEvent(e);
}

void LabelGraphicsView::followViewport()
{
    const qreal ratio = viewport()->devicePixelRatioF();
    const QSize size = viewport()->size() * ratio;
    const QRect all = viewport()->rect();
    const QTransform t = viewportTransform();
    if (pageLayer.size() != size || pageLayer.devicePixelRatio() != ratio) {
        pageLayer = QImage(size, QImage::Format_RGB32);
        pageLayer.setDevicePixelRatio(ratio);
        pageLayerStale = QRegion(all);
    } else if (t != pageLayerTransform) {
        // Scrolled by whole pixels: the layer moves along and only the uncovered strips are new.
        const QPointF shift(t.dx() - pageLayerTransform.dx(), t.dy() - pageLayerTransform.dy());
        const QPoint whole = shift.toPoint();
        const bool scrolled = t.type() <= QTransform::TxScale && t.m11() == pageLayerTransform.m11() &&
                              t.m22() == pageLayerTransform.m22() && std::abs(shift.x() - whole.x()) < 1e-9 &&
                              std::abs(shift.y() - whole.y()) < 1e-9;
        if (scrolled) {
            QImage moved(pageLayer.size(), pageLayer.format());
            moved.setDevicePixelRatio(ratio);
            QPainter p(&moved);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(whole, pageLayer);
            p.end();
            pageLayer = moved;
            pageLayerStale.translate(whole);
            pageLayerStale += QRegion(all) - QRegion(all.translated(whole));
            pageLayerStale &= QRegion(all);
        } else {
            pageLayerStale = QRegion(all);
        }
    }
    pageLayerTransform = t;
}

void LabelGraphicsView::updatePageLayer(const QRegion& exposed)
{
    const QRegion redo = exposed & pageLayerStale;
    if (redo.isEmpty())
        return;
    QPainter p(&pageLayer);
    p.setClipRegion(redo);
    p.setRenderHints(renderHints());
    p.setWorldTransform(pageLayerTransform);
    paintPage(&p, redo);
    pageLayerStale -= redo;
}

void LabelGraphicsView::paintPage(QPainter* painter, const QRegion& region)
{
    // Parts far apart (where a dragged seal was and where it landed) are painted each on its own:
    // their common rectangle may hold thousands of seals neither shows. Parts that nearly fill
    // it are painted as it, so that no seal is drawn once per part.
    const QRect box = region.boundingRect();
    qint64 area = 0;
    for (const QRect& r : region)
        area += qint64(r.width()) * r.height();
    QList<QRect> parts;
    if (area * 10 < qint64(box.width()) * box.height() * 6)
        parts = QList<QRect>(region.begin(), region.end());
    else
        parts << box;
    const QTransform toViewport = painter->worldTransform();
    for (const QRect& part : std::as_const(parts)) {
        const QRectF scenePart = toViewport.inverted().mapRect(QRectF(part));
        painter->save();
        if (parts.size() > 1) {
            painter->resetTransform();
            painter->setClipRect(part, Qt::IntersectClip);
            painter->setWorldTransform(toViewport);
        }
        painter->save();
        drawBackground(painter, scenePart);
        painter->restore();
        scene.drawSealsOnScreen(painter, scenePart, SealScreenCache::instance(), this);
        painter->restore();
    }
}

QRect LabelGraphicsView::keptPixels(const QRectF& rect) const
{
    // Two pixels round, as the view repaints every rectangle the scene asks for.
    return pageLayerTransform.mapRect(rect).toAlignedRect().adjusted(-2, -2, 2, 2) & viewport()->rect();
}

void LabelGraphicsView::releasePageLayer()
{
    cancelDropPlan();
    pageLayer = QImage();
    pageLayerStale = QRegion();
}

void LabelGraphicsView::pageChanged(const QRectF& rect)
{
    const QRect all = viewport()->rect();
    // What was painted beneath dragged items no longer holds, unless it is their own drop.
    if (!movingDropped)
        cancelDropPlan();
    repaintScenePart(rect);
    if (rect.isNull()) {
        pageLayerStale = QRegion(all);
        wholePageChanged = true;
        return;
    }
    // The kept page counts in its own pixels, which may lie where the view lay when they were
    // painted (the next paint moves the layer after a scroll).
    pageLayerStale += keptPixels(rect);
}

void LabelGraphicsView::repaintScenePart(const QRectF& rect)
{
    if (rect.isNull())
        viewport()->update();
    else
        viewport()->update(viewportTransform().mapRect(rect).toAlignedRect().adjusted(-2, -2, 2, 2));
}

void LabelGraphicsView::setScale(float f)
{
    // Past these the page is a speck or a blur of one glyph; the rulers divide by the factor,
    // so it must stay positive. A factor that is not a number falls to the smallest.
    if (!(f >= kMinScale))
        f = kMinScale;
    if (f > kMaxScale)
        f = kMaxScale;
    scale = f;
    applyScale();
    emit ScaleChanged(scale);
}

void LabelGraphicsView::setPageSize(QSizeF s)
{
    pageSize = s;
    initScene();
}

void LabelGraphicsView::initScene()
{
    scene.setPageSize(pageSize);
    setSceneRect(0, 0, pageSize.width(), pageSize.height());
    // A new page keeps the zoom factor, so the view and the rulers go on agreeing.
    applyScale();
}

void LabelGraphicsView::setPageViewMode(bool b)
{
    scene.setPageViewMode(b);
}

QList<QGraphicsItem*> LabelGraphicsView::getSelectedItems() const
{
    QList<QGraphicsItem*> result;
    const QList<QGraphicsItem*> layers = getLayerItems();
    for (QGraphicsItem* item : layers) {
        if (item->isSelected())
            result.append(item);
    }
    return result;
}

QRectF LabelGraphicsView::getSelectedBround() const
{
    return getBround(getSelectedItems());
}

QGraphicsItem* LabelGraphicsView::getCurSelectSingleSeal() const
{
    const QList<QGraphicsItem*> selected = scene.selectedItems();
    if (selected.size() == 1 && isSealOrGroup(selected.first()))
        return selected.first();
    return nullptr;
}

void LabelGraphicsView::clearSelectSealFlag()
{
    const QRectF b = getSelectedBround();
    scene.update(b.adjusted(-250, -250, 250, 250));
    scene.clearSelection();
}

void LabelGraphicsView::update()
{
    const QList<QGraphicsItem*> selected = getSelectedItems();
    if (selected.size() == 1 && dynamic_cast<CSealBase*>(selected.first()))
        scene.setSelectRcKuang(QRectF());
    else if (!selected.isEmpty())
        scene.setSelectRcKuang(getBround(selected));
    scene.repaintChanges();
}

void LabelGraphicsView::setDocModify(bool b)
{
    scene.setModify(b);
    QGraphicsItem* single = getCurSelectSingleSeal();
    if (auto* seal = dynamic_cast<CSealBase*>(single)) {
        seal->ResetImg();
    } else if (auto* group = dynamic_cast<CZhuHeSeal*>(single)) {
        // The editor may have changed any member; their rasters stay, but what shows them on
        // screen must look again.
        for (CSealBase* member : group->members())
            member->lookChanged();
    }
}

bool LabelGraphicsView::docIsModify() const
{
    return scene.isModify();
}

void LabelGraphicsView::reflashMainMenu()
{
    emit OperateFinish(OP_DOC_CHANGED);
}

void LabelGraphicsView::recordOperate(CEditRecord* r)
{
    if (r)
        emit recordComing();
    recordCtrl->Add(r);
    emit OperateFinish(OP_DOC_CHANGED);
}

bool LabelGraphicsView::EnableUndo() const
{
    return recordCtrl->EnableUndo();
}

bool LabelGraphicsView::EnableRedo() const
{
    return recordCtrl->EnableRedo();
}

bool LabelGraphicsView::Undo()
{
    return recordCtrl->Undo();
}

bool LabelGraphicsView::Redo()
{
    return recordCtrl->Redo();
}

QList<QGraphicsItem*> LabelGraphicsView::getLayerItems() const
{
    return scene.layerItems();
}

int LabelGraphicsView::getItemLayer(QGraphicsItem* item) const
{
    if (!item)
        return -1;
    return getLayerItems().indexOf(item);
}

int LabelGraphicsView::getGraphicsItemNum() const
{
    return getLayerItems().size();
}

int LabelGraphicsView::setItemLayer(QGraphicsItem* item, int n)
{
    QList<QGraphicsItem*> order = getLayerItems();
    const int from = item ? order.indexOf(item) : -1;
    if (from < 0 || n < 0 || n >= order.size())
        return -1;
    if (from != n) {
        order.swapItemsAt(from, n);
        scene.setLayerOrder(order);
    }
    return n;
}

void LabelGraphicsView::addSealItems(QList<QGraphicsItem*>& list)
{
    QList<QGraphicsItem*> adding;
    for (QGraphicsItem* item : std::as_const(list)) {
        if (!item || item->scene() == &scene)
            continue;
        item->setFlags(item->flags() | QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        adding.append(item);
    }
    scene.addItemsOnTop(adding);
    if (!adding.isEmpty())
        emit OperateFinish(OP_DOC_CHANGED);
}

void LabelGraphicsView::removeAllItems()
{
    scene.clearSelection();
    const QList<QGraphicsItem*> items = getLayerItems();
    for (QGraphicsItem* item : items)
        scene.removeItem(item);
    scene.repaintChanges();
}

void LabelGraphicsView::removeSelectedItems()
{
    const QList<QGraphicsItem*> selected = getSelectedItems();
    for (QGraphicsItem* item : selected) {
        if (auto* group = dynamic_cast<CZhuHeSeal*>(item))
            group->clearContain();
        scene.removeItem(item);
    }
    clearSelectSealFlag();
    scene.setModify(true);
    scene.repaintChanges();
}

void LabelGraphicsView::removeItem(QGraphicsItem* item)
{
    if (!item)
        return;
    if (item->scene() == &scene)
        scene.removeItem(item);
    scene.repaintChanges();
    emit OperateFinish(OP_DOC_CHANGED);
}

void LabelGraphicsView::addZuHeSeal(CZhuHeSeal* group)
{
    if (!group)
        return;
    if (group->scene() != &scene)
        scene.addItemOnTop(group);
    group->setFlags(group->flags() | QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    group->setSelected(true);
    scene.repaintChanges();
}

QList<int> LabelGraphicsView::takeOutItems(QList<QGraphicsItem*>& items)
{
    const QList<QGraphicsItem*> order = getLayerItems();
    QList<QGraphicsItem*> taken;
    QList<int> layers;
    for (int i = 0; i < order.size(); ++i) {
        if (items.contains(order.at(i))) {
            taken.append(order.at(i));
            layers.append(i);
        }
    }
    for (QGraphicsItem* item : std::as_const(taken)) {
        item->setSelected(false);
        scene.removeItem(item);
    }
    scene.repaintChanges();
    items = taken;
    return layers;
}

void LabelGraphicsView::putBackItems(const QList<QGraphicsItem*>& items, const QList<int>& layers)
{
    QList<QGraphicsItem*> order = getLayerItems();
    const int n = std::min(items.size(), layers.size());
    bool changed = false;
    for (int i = 0; i < n; ++i) {
        QGraphicsItem* item = items.at(i);
        if (!item || item->scene())
            continue;
        // Layers ascend, so each item inserted lands at its own index unless the page has
        // fewer items now than it had: then it goes to the end.
        order.insert(std::clamp(layers.at(i), 0, int(order.size())), item);
        changed = true;
    }
    if (changed)
        scene.setLayerOrder(order);
}

void LabelGraphicsView::retireItem(QGraphicsItem* item)
{
    if (item && !retiredItems.contains(item))
        retiredItems.append(item);
}

void LabelGraphicsView::addAppliedRecord(CEditRecord* r)
{
    recordOperate(r);
}

void LabelGraphicsView::selectedItemOffset(QPointF& offset)
{
    const QList<QGraphicsItem*> items = getSelectedItems();
    if (items.isEmpty())
        return;
    addAppliedRecord(new CEditMove(this, items, offset));
}

template <class Record> void LabelGraphicsView::applyToSelection(int minimum)
{
    const QList<QGraphicsItem*> items = getSelectedItems();
    if (items.isEmpty() || items.size() < minimum)
        return;
    addAppliedRecord(new Record(this, items));
}

// Lining items up against one another needs at least two of them; the page takes one.
void LabelGraphicsView::setSelectedSameXY()
{
    applyToSelection<CEditSameXY>(2);
}
void LabelGraphicsView::setSelectedSameLeft()
{
    applyToSelection<CEditSameLeft>(2);
}
void LabelGraphicsView::setSelectedSameRight()
{
    applyToSelection<CEditSameRight>(2);
}
void LabelGraphicsView::setSelectedSameTop()
{
    applyToSelection<CEditSameTop>(2);
}
void LabelGraphicsView::setSelectedSameBottom()
{
    applyToSelection<CEditSameBottom>(2);
}
void LabelGraphicsView::setSelectedSameX()
{
    applyToSelection<CEditSameX>(2);
}
void LabelGraphicsView::setSelectedSameY()
{
    applyToSelection<CEditSameY>(2);
}
void LabelGraphicsView::setSelectedSamePageLeft()
{
    applyToSelection<CEditSamePageLeft>(1);
}
void LabelGraphicsView::setSelectedSamePageRight()
{
    applyToSelection<CEditSamePageRight>(1);
}
void LabelGraphicsView::setSelectedSamePageTop()
{
    applyToSelection<CEditSamePageTop>(1);
}
void LabelGraphicsView::setSelectedSamePageBottom()
{
    applyToSelection<CEditSamePageBottom>(1);
}

void LabelGraphicsView::setSelectedItemColor(QColor c)
{
    const QList<QGraphicsItem*> items = getSelectedItems();
    // A cancelled colour dialog gives an invalid colour: no ink at all is not a colour to apply.
    if (items.isEmpty() || !c.isValid())
        return;
    addAppliedRecord(new CEditChangeColor(this, items, c));
}

void LabelGraphicsView::selectedItemToTop()
{
    QGraphicsItem* item = getCurSelectSingleSeal();
    const int layer = getItemLayer(item);
    if (layer <= 0)
        return;
    addAppliedRecord(new CEditChangeLayer(this, item, 0));
}

void LabelGraphicsView::selectedToBottom()
{
    QGraphicsItem* item = getCurSelectSingleSeal();
    const int layer = getItemLayer(item);
    const int last = getGraphicsItemNum() - 1;
    if (layer < 0 || layer == last)
        return;
    addAppliedRecord(new CEditChangeLayer(this, item, last));
}

void LabelGraphicsView::setSelectedItemSize(QRectF& frame)
{
    auto* seal = dynamic_cast<CSealBase*>(getCurSelectSingleSeal());
    if (!seal)
        return;
    // The frame started as the bounding rectangle, the item rectangle grown by 0.5 mm; a frame
    // dragged past its opposite edge is turned the right way round first.
    const QRectF r = frame.normalized().adjusted(50, 50, -50, -50);
    // Below 1 mm a seal can no longer be seen or grabbed again.
    if (r.width() < 100 || r.height() < 100)
        return;
    addAppliedRecord(new CEditChangeSize(this, seal, r));
}

void LabelGraphicsView::delSelectedSeal()
{
    applyToSelection<CEditDelSeal>(1);
}

void LabelGraphicsView::delAllSeal()
{
    const QList<QGraphicsItem*> items = getLayerItems();
    if (items.isEmpty())
        return;
    addAppliedRecord(new CEditDelSeal(this, items));
}
