/*
 * Lines up centres vertically through the base during construction; Operate is inherited.
 */
#include "document/CEditSameY.h"

#include <utility>

CEditSameY::CEditSameY(LabelGraphicsView* v, QList<QGraphicsItem*> items)
    : CEditCentOpBase(v, std::move(items))
{
    alignToReference(SealAlign::CenterY);
}
