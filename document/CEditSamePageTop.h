#pragma once

#include "document/CEditCentOpBase.h"

// "向上对齐到页边界": the selection as one block against the page's top edge.
class CEditSamePageTop : public CEditCentOpBase
{
public:
    CEditSamePageTop(LabelGraphicsView* view, QList<QGraphicsItem*> items);
};
