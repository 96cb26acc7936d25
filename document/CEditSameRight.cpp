/*
 * Asks the base for right-edge alignment during construction; Operate is inherited.
 */
#include "document/CEditSameRight.h"

#include <utility>

CEditSameRight::CEditSameRight(LabelGraphicsView* v, QList<QGraphicsItem*> items)
    : CEditCentOpBase(v, std::move(items))
{
    alignToReference(SealAlign::Right);
}
