/*
 * Asks the base for bottom-edge alignment during construction; Operate is inherited.
 */
#include "document/CEditSameBottom.h"

#include <utility>

CEditSameBottom::CEditSameBottom(LabelGraphicsView* v, QList<QGraphicsItem*> items)
    : CEditCentOpBase(v, std::move(items))
{
    alignToReference(SealAlign::Bottom);
}
