#pragma once

#include "document/CEditCentOpBase.h"

// "对齐左边": left edges on the reference item's left edge.
class CEditSameLeft : public CEditCentOpBase
{
public:
    CEditSameLeft(LabelGraphicsView* view, QList<QGraphicsItem*> items);
};
