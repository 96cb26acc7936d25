#pragma once

#include "document/CEditCentOpBase.h"

// "对齐底部": bottom edges on the reference item's bottom edge.
class CEditSameBottom : public CEditCentOpBase
{
public:
    CEditSameBottom(LabelGraphicsView* view, QList<QGraphicsItem*> items);
};
