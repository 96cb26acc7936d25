#pragma once

#include "document/CEditCentOpBase.h"

// "横向中心对齐": the centres on the reference item's vertical centre line.
class CEditSameX : public CEditCentOpBase
{
public:
    CEditSameX(LabelGraphicsView* view, QList<QGraphicsItem*> items);
};
