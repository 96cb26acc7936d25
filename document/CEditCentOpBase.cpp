/*
 * Moves items by swapping centres, so one routine serves doing, undoing and redoing. The align
 * methods first fill centerList from the untouched positions, then call Operate, which applies the
 * list and keeps the former centres in it. Both lists are matched by index.
 */
#include "document/CEditCentOpBase.h"

#include <utility>

#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealItemList.h"

CEditCentOpBase::CEditCentOpBase(LabelGraphicsView* v, QList<QGraphicsItem*> items)
    : CEditRecord(v), itemList(std::move(items))
{
}

QList<QPointF> CEditCentOpBase::getItemCenterPt(QList<QGraphicsItem*> items)
{
    // Every item gets an entry, even one of another kind, to keep the indices in step with the
    // items.
    QList<QPointF> result;
    for (QGraphicsItem* item : items) {
        if (auto* seal = dynamic_cast<CSealBase*>(item))
            result.append(seal->GetCenterPt());
        else if (auto* group = dynamic_cast<CZhuHeSeal*>(item))
            result.append(group->GetCenterPt());
        else
            result.append(QPointF(0, 0));
    }
    return result;
}

void CEditCentOpBase::setItemCenterPt(QList<QGraphicsItem*> items, QList<QPointF> centres)
{
    for (int i = 0; i < items.size() && i < centres.size(); ++i) {
        if (auto* seal = dynamic_cast<CSealBase*>(items.at(i)))
            seal->SetCenterPt(centres.at(i));
        else if (auto* group = dynamic_cast<CZhuHeSeal*>(items.at(i)))
            group->SetCenterPt(centres.at(i));
    }
}

QRectF CEditCentOpBase::getItemRect(QGraphicsItem* item)
{
    if (auto* seal = dynamic_cast<CSealBase*>(item))
        return seal->GetSealRect();
    if (auto* group = dynamic_cast<CZhuHeSeal*>(item))
        return group->boundingRect();
    return QRectF();
}

void CEditCentOpBase::Operate()
{
    // Read before anything moves, or the way back would be lost. An item at 30 with 50 stored goes
    // to 50 and leaves 30 for the next call. If the list sizes differ nothing moves, and the live
    // centres are stored.
    const QList<QPointF> live = getItemCenterPt(itemList);
    if (centerList.size() == itemList.size())
        setItemCenterPt(itemList, centerList);
    centerList = live;
    CEditRecord::Operate();
}

void CEditCentOpBase::alignToReference(SealAlign how)
{
    QGraphicsItem* reference = nullptr;
    for (QGraphicsItem* item : std::as_const(itemList)) {
        if (dynamic_cast<CSealBase*>(item) || dynamic_cast<CZhuHeSeal*>(item)) {
            reference = item;
            break;
        }
    }
    // The reference is aligned with itself too and so stays put. Without one, centerList is left
    // as it was.
    if (reference) {
        const QPointF refCentre = getItemCenterPt({reference}).first();
        const QRectF refRect = getItemRect(reference);
        const QList<QPointF> centres = getItemCenterPt(itemList);
        centerList.clear();
        for (int i = 0; i < itemList.size(); ++i)
            centerList.append(
                alignedCentre(how, centres.at(i), getItemRect(itemList.at(i)), refCentre, refRect));
    }
    Operate();
}

void CEditCentOpBase::alignToPage(PageAlign how)
{
    if (view) {
        // Measured once for the whole selection, so the items keep their distances to each other.
        const QRectF block = getBround(itemList);
        const QSizeF page = view->getPageSize();
        const QList<QPointF> centres = getItemCenterPt(itemList);
        centerList.clear();
        for (const QPointF& c : centres)
            centerList.append(pageAlignedCentre(how, c, block, page));
    }
    Operate();
}
