/*
 * Requests alignment of both centre coordinates during construction; Operate is inherited.
 */
#include "document/CEditSameXY.h"

#include <utility>

CEditSameXY::CEditSameXY(LabelGraphicsView* v, QList<QGraphicsItem*> items)
    : CEditCentOpBase(v, std::move(items))
{
    alignToReference(SealAlign::CenterXY);
}
