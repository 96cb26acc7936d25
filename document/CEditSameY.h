#pragma once

#include "document/CEditCentOpBase.h"

// "纵向中心对齐": the centres on the reference item's horizontal centre line.
class CEditSameY : public CEditCentOpBase
{
public:
    CEditSameY(LabelGraphicsView* view, QList<QGraphicsItem*> items);
};
