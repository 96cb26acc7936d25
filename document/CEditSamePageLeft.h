#pragma once

#include "document/CEditCentOpBase.h"

// "向左对齐到页边界": the selection as one block against the page's left edge.
class CEditSamePageLeft : public CEditCentOpBase
{
public:
    CEditSamePageLeft(LabelGraphicsView* view, QList<QGraphicsItem*> items);
};
