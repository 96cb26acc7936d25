#pragma once

#include "document/CEditCentOpBase.h"

// "向下对齐到页边界": the selection as one block against the page's bottom edge.
class CEditSamePageBottom : public CEditCentOpBase
{
public:
    CEditSamePageBottom(LabelGraphicsView* view, QList<QGraphicsItem*> items);
};
