/*
 * Requests alignment to the page's left during construction, with Operate inherited.
 */
#include "document/CEditSamePageLeft.h"

#include <utility>

CEditSamePageLeft::CEditSamePageLeft(LabelGraphicsView* v, QList<QGraphicsItem*> items)
    : CEditCentOpBase(v, std::move(items))
{
    alignToPage(PageAlign::Left);
}
