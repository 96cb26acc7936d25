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
#include "document/CanvasGeometry.h"
#include "document/SealScreenCache.h"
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
    connect(&scene, &CMyScene::pageChanged, this, &LabelGraphicsView::repaintScenePart);
    connect(&scene, &CMyScene::markingChanged, this, &LabelGraphicsView::repaintScenePart);
}

LabelGraphicsView::~LabelGraphicsView()
{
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
    QPainter painter(viewport());
    painter.setRenderHints(renderHints());
    painter.setWorldTransform(viewportTransform());
    paintPage(&painter, e->region());
}

void LabelGraphicsView::paintPage(QPainter* painter, const QRegion& region)
{
    // A list of seals made anew reports where the page changed before it is painted.
    scene.ensureScreenSeals();
    // Each part of the region in scene units, a pixel larger all round: at a fractional pixel
    // ratio a part's edge may fall inside a device pixel, which the clip then holds whole. The
    // clip keeps everything to the region, and every pixel is painted the same whatever else a
    // repaint covers: the canvas follows from the page alone, each seal is drawn once from its
    // picture (or as vectors), the marking from its own corner.
    const QTransform toScene = painter->worldTransform().inverted();
    QList<QRectF> parts;
    for (const QRect& r : region)
        parts << toScene.mapRect(QRectF(r.adjusted(-1, -1, 1, 1)));
    const QRectF all = toScene.mapRect(QRectF(region.boundingRect().adjusted(-1, -1, 1, 1)));
    // The canvas is cheap: one pass over the whole of the region, clipped to it.
    painter->save();
    drawBackground(painter, all);
    painter->restore();
    scene.drawSealsOnScreen(painter, parts, SealScreenCache::instance(), this);
    scene.drawMarkingOnScreen(painter, all);
}

void LabelGraphicsView::repaintScenePart(const QRectF& rect)
{
    if (rect.isNull())
        viewport()->update();
    else
        viewport()->update(devicePixelsAround(viewportTransform().mapRect(rect), 2));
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
    SelectionMemo& m = selectionMemo;
    const quint64 layers = scene.layerGeneration();
    if (m.itemsKept && m.selection == scene.selectionGeneration() && m.layers == layers)
        return m.items;
    // Only the top-level items have a layer: members are never selected on their own.
    std::vector<std::pair<int, QGraphicsItem*>> ranked;
    const QList<QGraphicsItem*> selected = scene.selectedItems();
    ranked.reserve(selected.size());
    for (QGraphicsItem* item : selected) {
        const int layer = scene.layerIndexOf(item);
        if (layer >= 0)
            ranked.emplace_back(layer, item);
    }
    std::sort(ranked.begin(), ranked.end());
    m.items.clear();
    for (const auto& r : ranked)
        m.items.append(r.second);
    m.selection = scene.selectionGeneration();
    m.layers = layers;
    m.itemsKept = true;
    m.boundKept = false;
    return m.items;
}

QRectF LabelGraphicsView::getSelectedBround() const
{
    const QList<QGraphicsItem*> items = getSelectedItems();
    SelectionMemo& m = selectionMemo;
    // A seal's rectangle follows from its place and from fields that only change with its look
    // number (the setters, and the editing protocol after writes into the fields); every edit
    // ends in the scene's pass over what changed.
    if (!m.boundKept || m.look != sealLookGeneration() || m.place != sealPlaceGeneration() ||
        m.edit != scene.editGeneration()) {
        m.bound = getBround(items);
        m.look = sealLookGeneration();
        m.place = sealPlaceGeneration();
        m.edit = scene.editGeneration();
        m.boundKept = true;
    }
    return m.bound;
}

QGraphicsItem* LabelGraphicsView::getCurSelectSingleSeal() const
{
    // Counted as the selected items are: seals that joined a group while selected keep their
    // flag inside it, and must not make the selected group look like several items.
    const QList<QGraphicsItem*> selected = getSelectedItems();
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
        scene.setSelectRcKuang(getSelectedBround());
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
    return scene.layerIndexOf(item);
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
