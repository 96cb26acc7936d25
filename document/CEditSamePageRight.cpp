/*
 * Requests alignment to the page's right during construction, with Operate inherited.
 */
#include "document/CEditSamePageRight.h"

#include <utility>

CEditSamePageRight::CEditSamePageRight(LabelGraphicsView* v, QList<QGraphicsItem*> items)
    : CEditCentOpBase(v, std::move(items))
{
    alignToPage(PageAlign::Right);
}
