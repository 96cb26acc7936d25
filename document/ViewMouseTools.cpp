// LabelGraphicsView: the mouse tools. The view does its own hit testing, selecting, moving
// and resizing on the items' rectangles in scene units; Qt's item handling never sees a
// press, since items stand at positions in mm and Qt would move them by scene-unit steps.

#include "document/LabelGraphicsView.h"

#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <array>

#include "model/SealDialogs.h"
#include "document/CanvasGeometry.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealItemList.h"

namespace {

// The handle modes and cursors in handle order (top-left, top, top-right, right, bottom-right,
// bottom, bottom-left, left).
constexpr std::array<LabelGraphicsView::ProcessMode, 8> kHandleModes = {
    LabelGraphicsView::PM_SIZE_LU, LabelGraphicsView::PM_SIZE_UM, LabelGraphicsView::PM_SIZE_RU,
    LabelGraphicsView::PM_SIZE_RM, LabelGraphicsView::PM_SIZE_RB, LabelGraphicsView::PM_SIZE_BM,
    LabelGraphicsView::PM_SIZE_LB, LabelGraphicsView::PM_SIZE_LM};
constexpr std::array<Qt::CursorShape, 8> kHandleCursors = {
    Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
    Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor};

bool isResizeMode(LabelGraphicsView::ProcessMode m)
{
    return m >= LabelGraphicsView::PM_SIZE_LU && m <= LabelGraphicsView::PM_SIZE_LM;
}

} // namespace

void LabelGraphicsView::setViewportCursor(const QCursor& c)
{
    // The viewport shows the cursor; Qt's view sets its own there, which would hide one set
    // on the view.
    viewport()->setCursor(c);
}

void LabelGraphicsView::setViewOp(ProcessMode m)
{
    processMode = m;
    if (m == PM_PAN)
        setViewportCursor(Qt::OpenHandCursor);
    else if (m == PM_ZOOM_IN)
        setViewportCursor(zoomInCursor);
    else if (m == PM_ZOOM_OUT)
        setViewportCursor(zoomOutCursor);
}

bool LabelGraphicsView::bPosAtPageRect(QPoint p) const
{
    if (!scene.isPageViewMode())
        return true;
    const QPointF pt = mapToScene(p);
    const QRectF page(0, 0, int(pageSize.width()), int(pageSize.height()));
    return pt.x() >= page.left() && pt.x() <= page.right() && pt.y() >= page.top() && pt.y() <= page.bottom();
}

void LabelGraphicsView::visibleHorizScrollBar(bool visible)
{
    setHorizontalScrollBarPolicy(visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void LabelGraphicsView::visibleVerizScrollBar(bool visible)
{
    setVerticalScrollBarPolicy(visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QGraphicsItem* LabelGraphicsView::selectedItem(QPointF pt)
{
    scene.clearSelection();
    // Layer 0 lies on top, so it is met first. A group's rectangle holds all its members, so
    // a press on a member, or between members, takes the group.
    const QList<QGraphicsItem*> layers = getLayerItems();
    for (QGraphicsItem* item : layers) {
        if (item->boundingRect().contains(pt)) {
            item->setSelected(true);
            return item;
        }
    }
    return nullptr;
}

QList<QGraphicsItem*> LabelGraphicsView::setSelectedItems(QRectF band)
{
    // Members are tested on their own: a band round one member takes its whole group. Qt does
    // not see our groups as item groups (they have a type of their own), so the view selects
    // the group itself.
    const QList<QGraphicsItem*> all = scene.items(Qt::DescendingOrder);
    for (QGraphicsItem* item : all) {
        if (!bandSelects(band, item->boundingRect()))
            continue;
        if (auto* group = dynamic_cast<CZhuHeSeal*>(item->parentItem()))
            group->setSelected(true);
        else
            item->setSelected(true);
    }
    return getSelectedItems();
}

LabelGraphicsView::ProcessMode LabelGraphicsView::processAnchorSize(QPointF pt) const
{
    if (scene.selectedItems().size() != 1)
        return PM_SELECT;
    const int handle = selectionHandleAt(getSelectedBround(), pt);
    return handle < 0 ? PM_SELECT : kHandleModes[handle];
}

Qt::CursorShape LabelGraphicsView::getMouseShape(QPointF pt) const
{
    if (scene.selectedItems().size() != 1)
        return Qt::ArrowCursor;
    const int handle = selectionHandleAt(getSelectedBround(), pt);
    return handle < 0 ? Qt::ArrowCursor : kHandleCursors[handle];
}

void LabelGraphicsView::processContextMenu(QMouseEvent* e)
{
    const QPointF pt = mapToScene(e->position().toPoint());
    QMenu* menu = nullptr;
    if (getSelectedBround().contains(pt)) {
        menu = itemMenu;
    } else {
        scene.setSelectRcKuang(QRectF());
        scene.clearSelection();
        menu = pageMenu;
    }
    scene.repaintChanges();
    if (!menu)
        return;
    const QPointF global = e->globalPosition();
    SealDialogs::instance().execMenu(menu, QPoint(int(global.x()), int(global.y())));
}

void LabelGraphicsView::mousePressEvent(QMouseEvent* e)
{
    // Never passed on: the view is the only one to select and move items.
    e->accept();
    const QPoint viewportPos = e->position().toPoint();
    const QPointF pt = mapToScene(viewportPos);

    if (e->button() == Qt::RightButton) {
        if (processMode == PM_SELECT) {
            processContextMenu(e);
        } else if (processMode == PM_PAN || processMode == PM_ZOOM_IN || processMode == PM_ZOOM_OUT) {
            processMode = PM_SELECT;
            setViewportCursor(Qt::ArrowCursor);
            emit OperateFinish(OP_VIEW_ONLY);
        }
        return;
    }
    if (e->button() == Qt::LeftButton)
        leftPress(pt, viewportPos);
}

void LabelGraphicsView::leftPress(const QPointF& pt, const QPoint& viewportPos)
{
    switch (processMode) {
    case PM_SELECT: {
        processMode = processAnchorSize(pt);
        frameRect = getSelectedBround();
        lastPt = pt;
        pressPos = viewportPos;
        bPressed = true;
        if (isResizeMode(processMode)) {
            scene.setSelectRcKuang(frameRect);
        } else if (frameRect.contains(pt)) {
            processMode = PM_MOVE;
            setViewportCursor(Qt::SizeAllCursor);
            scene.setSelectRcKuang(frameRect);
        } else if (selectedItem(pt)) {
            processMode = PM_MOVE;
            frameRect = getSelectedBround();
            scene.setSelectRcKuang(frameRect);
        } else {
            frameRect = QRectF(pt.x(), pt.y(), 0, 0);
            clearSelectSealFlag();
            scene.setSelectRcKuang(QRectF());
            processMode = PM_RUBBER_BAND;
        }
        break;
    }
    case PM_PAN:
        bPressed = true;
        pressPos = viewportPos;
        setViewportCursor(Qt::ClosedHandCursor);
        break;
    case PM_ZOOM_IN:
        setViewportCursor(zoomInCursor);
        setScale(scale + kScaleStep);
        // The zoom box and the menus show the zoom; they refresh on a view-only change.
        emit OperateFinish(OP_VIEW_ONLY);
        break;
    case PM_ZOOM_OUT:
        setScale(scale - kScaleStep);
        emit OperateFinish(OP_VIEW_ONLY);
        break;
    default:
        break;
    }

    if (!creatObjLst.isEmpty()) {
        if (processMode == PM_PLACE) {
            // The items now belong to the scene.
            const QList<QGraphicsItem*> placed = creatObjLst;
            creatObjLst.clear();
            createSealObj(placed, pt);
        }
        scene.repaintChanges();
    }
}

void LabelGraphicsView::followPointer(const QPointF& pt)
{
    QPointF centre = pt / 100;
    setCenterPoint(creatObjLst, centre);
    frameRect = getBround(creatObjLst);
    scene.setSelectRcKuang(frameRect);
}

void LabelGraphicsView::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint viewportPos = e->position().toPoint();
    const QPointF pt = mapToScene(viewportPos);
    if (bPosAtPageRect(viewportPos))
        emit MouseAtPageMove(pt);

    if (!bPressed) {
        switch (processMode) {
        case PM_SELECT:
            setViewportCursor(getMouseShape(pt));
            break;
        case PM_PLACE:
            if (!creatObjLst.isEmpty())
                followPointer(pt);
            break;
        case PM_MOVE:
        case PM_RUBBER_BAND:
            // The release went elsewhere (a menu or another window took the mouse).
            processMode = PM_SELECT;
            break;
        default:
            break;
        }
    } else {
        switch (processMode) {
        case PM_PAN: {
            const QPoint d = viewportPos - pressPos;
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - d.x());
            verticalScrollBar()->setValue(verticalScrollBar()->value() - d.y());
            pressPos = viewportPos;
            break;
        }
        case PM_MOVE:
            // Only the frame follows; the items jump once, at the release, as one undo step.
            frameRect.translate(pt - lastPt);
            lastPt = pt;
            scene.setSelectRcKuang(frameRect);
            break;
        case PM_RUBBER_BAND:
            frameRect = spannedRect(lastPt, pt);
            scene.setSelectRcKuang(frameRect);
            break;
        default:
            if (isResizeMode(processMode)) {
                frameRect = dragSelectionHandle(frameRect, processMode - PM_SIZE_LU, pt - lastPt);
                lastPt = pt;
                scene.setSelectRcKuang(frameRect);
            }
            break;
        }
    }
    QGraphicsView::mouseMoveEvent(e);
}

void LabelGraphicsView::mouseReleaseEvent(QMouseEvent* e)
{
    bPressed = false;
    const QPointF pt = mapToScene(e->position().toPoint());
    QPointF offset = (pt - mapToScene(pressPos)) / 100;

    switch (processMode) {
    case PM_PAN:
        setViewportCursor(Qt::OpenHandCursor);
        break;
    case PM_MOVE: {
        processMode = PM_SELECT;
        // Also a move of (0, 0): a click on the selection is an undoable step. The record shows
        // the items and their marking where they now are.
        if (scene.selectedItems().isEmpty())
            update();
        else
            selectedItemOffset(offset);
        break;
    }
    case PM_RUBBER_BAND:
        setSelectedItems(frameRect);
        frameRect = getSelectedBround();
        scene.setSelectRcKuang(frameRect);
        processMode = PM_SELECT;
        // One seal taken by the band shows its handles, as after a click.
        update();
        break;
    default:
        if (isResizeMode(processMode)) {
            processMode = PM_SELECT;
            setSelectedItemSize(frameRect);
            frameRect = QRectF();
            scene.setSelectRcKuang(QRectF());
            scene.repaintChanges();
        }
        break;
    }
    QGraphicsView::mouseReleaseEvent(e);
}

void LabelGraphicsView::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt would hand the second press of a double click to the item under the pointer, which
    // then follows the mouse in its own units. The first press and release have done the
    // view's work already.
    e->accept();
}
