/*
 * Asks the base to align to the page bottom during construction; Operate is inherited.
 */
#include "document/CEditSamePageBottom.h"

#include <utility>

CEditSamePageBottom::CEditSamePageBottom(LabelGraphicsView* v, QList<QGraphicsItem*> items)
    : CEditCentOpBase(v, std::move(items))
{
    alignToPage(PageAlign::Bottom);
}
