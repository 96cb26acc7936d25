#pragma once

#include "document/CEditCentOpBase.h"

// "向右对齐到页边界": the selection as one block against the page's right edge.
class CEditSamePageRight : public CEditCentOpBase
{
public:
    CEditSamePageRight(LabelGraphicsView* view, QList<QGraphicsItem*> items);
};
