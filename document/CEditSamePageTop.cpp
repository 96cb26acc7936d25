/*
 * Asks the base for page-top alignment during construction; Operate is inherited.
 */
#include "document/CEditSamePageTop.h"

#include <utility>

CEditSamePageTop::CEditSamePageTop(LabelGraphicsView* v, QList<QGraphicsItem*> items)
    : CEditCentOpBase(v, std::move(items))
{
    alignToPage(PageAlign::Top);
}
