#pragma once

#include "document/CEditCentOpBase.h"

// "对准中心": every item's centre on the reference item's centre.
class CEditSameXY : public CEditCentOpBase
{
public:
    CEditSameXY(LabelGraphicsView* view, QList<QGraphicsItem*> items);
};
