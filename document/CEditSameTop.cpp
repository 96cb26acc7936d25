/*
 * Asks the base for top-edge alignment during construction; Operate is inherited.
 */
#include "document/CEditSameTop.h"

#include <utility>

CEditSameTop::CEditSameTop(LabelGraphicsView* v, QList<QGraphicsItem*> items)
    : CEditCentOpBase(v, std::move(items))
{
    alignToReference(SealAlign::Top);
}
