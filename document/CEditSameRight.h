#pragma once

#include "document/CEditCentOpBase.h"

// "对齐右边": right edges on the reference item's right edge.
class CEditSameRight : public CEditCentOpBase
{
public:
    CEditSameRight(LabelGraphicsView* view, QList<QGraphicsItem*> items);
};
