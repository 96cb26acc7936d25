#pragma once

#include "document/CEditCentOpBase.h"

// "对齐顶部": top edges on the reference item's top edge.
class CEditSameTop : public CEditCentOpBase
{
public:
    CEditSameTop(LabelGraphicsView* view, QList<QGraphicsItem*> items);
};
