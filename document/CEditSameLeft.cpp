/*
 * Requests left-edge alignment from the base constructor's item list; Operate is inherited.
 */
#include "document/CEditSameLeft.h"

#include <utility>

CEditSameLeft::CEditSameLeft(LabelGraphicsView* v, QList<QGraphicsItem*> items)
    : CEditCentOpBase(v, std::move(items))
{
    alignToReference(SealAlign::Left);
}
