#pragma once

#include "document/CEditCentOpBase.h"

// The selection dragged with the mouse: every item's centre moves by the same offset (mm).
class CEditMove : public CEditCentOpBase
{
public:
    CEditMove(LabelGraphicsView* view, QList<QGraphicsItem*> items, QPointF offset);
};
