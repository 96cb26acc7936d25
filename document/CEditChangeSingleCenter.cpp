/*
 * Trades the seal's centre for the stored one, so the same call undoes and redoes; a null seal
 * skips the swap.
 */
#include "document/CEditChangeSingleCenter.h"

#include "model/CSealBase.h"

CEditChangeSingleCenter::CEditChangeSingleCenter(LabelGraphicsView* v, CSealBase* s, QPointF c)
    : CEditRecord(v), center(c), seal(s)
{
}

void CEditChangeSingleCenter::Operate()
{
    if (seal) {
        const QPointF live = seal->GetCenterPt();
        seal->SetCenterPt(center);
        center = live;
    }
    CEditRecord::Operate();
}
