// LabelGraphicsView: placement of new, pasted and dropped items. Producers fill the placement
// list, whose items follow the pointer until a left click puts them on the page; "LibItem"
// drag data is placed at once where it is dropped. None of this is undoable.

#include "document/LabelGraphicsView.h"

#include <QByteArray>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

#include <utility>

#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "model/SealItemList.h"
#include "model/SealPlatform.h"

namespace {

// The mime format of items dragged from the library lists: one item list stream.
const QString kLibItemFormat = QStringLiteral("LibItem");

// A copy of a group with copies of its members, made through the stream that saves it.
QGraphicsItem* copyGroup(CZhuHeSeal* group)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(kSealStreamVersion);
        out << QList<QGraphicsItem*>{group};
    }
    QDataStream in(bytes);
    in.setVersion(kSealStreamVersion);
    QList<QGraphicsItem*> copies;
    in >> copies;
    if (copies.size() == 1)
        return copies.first();
    qDeleteAll(copies);
    return nullptr;
}

} // namespace

void LabelGraphicsView::clearCreatObjLst()
{
    for (QGraphicsItem* item : std::as_const(creatObjLst)) {
        if (!item->scene())
            delete item;
    }
    creatObjLst.clear();
}

void LabelGraphicsView::CreateSeal(SEAL_TYPE type, QColor color)
{
    clearCreatObjLst();
    // Only seals and drawing elements are made this way: an empty group would be an item
    // nobody can see or select.
    if (type >= 1 && type <= kSealTypeMax) {
        QGraphicsItem* item = createSeal(type);
        if (auto* seal = dynamic_cast<CSealBase*>(item)) {
            seal->SetColor(color);
            creatObjLst.append(item);
        } else if (auto* group = dynamic_cast<CZhuHeSeal*>(item)) {
            group->SetColor(color);
            creatObjLst.append(item);
        } else {
            delete item;
        }
    }
    processMode = creatObjLst.isEmpty() ? PM_SELECT : PM_PLACE;
}

void LabelGraphicsView::InsertTemSeal(QList<QGraphicsItem*> items)
{
    clearCreatObjLst();
    for (QGraphicsItem* item : std::as_const(items)) {
        // An item already on a page, or a member of a group, belongs to someone else: deleting
        // it with the placement list would leave them a dangling item.
        if (!item || item->scene() || item->parentItem() || creatObjLst.contains(item))
            continue;
        creatObjLst.append(item);
    }
    processMode = creatObjLst.isEmpty() ? PM_SELECT : PM_PLACE;
}

void LabelGraphicsView::pasteSeals(QList<QGraphicsItem*>& list)
{
    clearCreatObjLst();
    for (QGraphicsItem* item : std::as_const(list)) {
        QGraphicsItem* copy = nullptr;
        if (auto* seal = dynamic_cast<CSealBase*>(item))
            copy = CSealBase::Copy(seal);
        else if (auto* group = dynamic_cast<CZhuHeSeal*>(item))
            copy = copyGroup(group);
        if (copy)
            creatObjLst.append(copy);
    }
    processMode = creatObjLst.isEmpty() ? PM_SELECT : PM_PLACE;
}

void LabelGraphicsView::setCenterPoint(QList<QGraphicsItem*> list, QPointF& pt)
{
    QPointF sum(0, 0);
    int count = 0;
    for (QGraphicsItem* item : std::as_const(list)) {
        if (auto* seal = dynamic_cast<CSealBase*>(item)) {
            sum += seal->GetCenterPt();
            ++count;
        } else if (auto* group = dynamic_cast<CZhuHeSeal*>(item)) {
            sum += group->GetCenterPt();
            ++count;
        }
    }
    if (count == 0)
        return;
    // The mean of the centres, not the middle of the common rectangle, lands on pt.
    const QPointF d = pt - sum / count;
    for (QGraphicsItem* item : std::as_const(list)) {
        if (auto* seal = dynamic_cast<CSealBase*>(item))
            seal->SetCenterPt(seal->GetCenterPt() + d);
        else if (auto* group = dynamic_cast<CZhuHeSeal*>(item))
            group->SetCenterPt(group->GetCenterPt() + d);
    }
}

void LabelGraphicsView::createSealObj(QList<QGraphicsItem*> list, QPointF pt)
{
    if (!list.isEmpty()) {
        QPointF centre = pt / 100;
        setCenterPoint(list, centre);
    }
    scene.clearSelection();
    // Lists that arrive here (the paste list, a template library, drag data) are in layer order,
    // their top item first; adding from the back keeps that item on top on this page too.
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        QGraphicsItem* item = *it;
        if (!item || item->scene() == &scene)
            continue;
        item->setFlags(item->flags() | QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        scene.addItemOnTop(item);
    }
    // The frame that followed the pointer is gone; one placed item shows its handles.
    scene.setSelectRcKuang(QRectF());
    if (list.size() == 1 && list.first())
        list.first()->setSelected(true);
    scene.setModify(true);
    processMode = PM_SELECT;
    scene.repaintChanges();
    emit OperateFinish(OP_DOC_CHANGED);
}

void LabelGraphicsView::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData() && e->mimeData()->hasFormat(kLibItemFormat))
        e->acceptProposedAction();
    else
        e->ignore();
}

void LabelGraphicsView::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData() && e->mimeData()->hasFormat(kLibItemFormat) && bPosAtPageRect(e->position().toPoint()))
        e->accept();
    else
        e->ignore();
}

void LabelGraphicsView::dropEvent(QDropEvent* e)
{
    if (!e->mimeData() || !e->mimeData()->hasFormat(kLibItemFormat)) {
        e->ignore();
        return;
    }
    // The bytes come from outside the view: only a payload that reads cleanly to its end and
    // yields items is placed; anything else changes nothing, not even the modified flag.
    const QByteArray bytes = e->mimeData()->data(kLibItemFormat);
    QDataStream in(bytes);
    in.setVersion(kSealStreamVersion);
    QList<QGraphicsItem*> items;
    in >> items;
    if (in.status() != QDataStream::Ok || !in.atEnd() || items.isEmpty()) {
        qDeleteAll(items);
        e->ignore();
        return;
    }

    const QPointF pt = mapToScene(e->position().toPoint());
    auto* image = items.size() == 1 ? dynamic_cast<CSealBase*>(items.first()) : nullptr;
    bool iconTaken = false;
    if (image && image->sealType == SEAL_IMAGE) {
        // A picture dropped onto a seal becomes that seal's icon; onto a group or the bare
        // page it is placed as an image element.
        if (auto* target = dynamic_cast<CSealBase*>(selectedItem(pt))) {
            target->SetSealIcon(image->sealIcon);
            delete image;
            iconTaken = true;
            scene.setModify(true);
            processMode = PM_SELECT;
            update();
            emit OperateFinish(OP_DOC_CHANGED);
        }
    }
    if (!iconTaken)
        createSealObj(items, pt);
    e->setDropAction(Qt::CopyAction);
    e->accept();
}
