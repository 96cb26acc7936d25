/*
 * Lines up centres horizontally through the base during construction; Operate is inherited.
 */
#include "document/CEditSameX.h"

#include <utility>

CEditSameX::CEditSameX(LabelGraphicsView* v, QList<QGraphicsItem*> items)
    : CEditCentOpBase(v, std::move(items))
{
    alignToReference(SealAlign::CenterX);
}
