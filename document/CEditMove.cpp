/*
 * Moves items by storing their shifted centres and applying them during construction.
 */
#include "document/CEditMove.h"

#include <utility>

CEditMove::CEditMove(LabelGraphicsView* v, QList<QGraphicsItem*> items, QPointF offset)
    : CEditCentOpBase(v, std::move(items))
{
    // Reads itemList because items has been moved from.
    const QList<QPointF> centres = getItemCenterPt(itemList);
    for (const QPointF& c : centres)
        centerList.append(c + offset);
    Operate();
}
