/*
 * Exchanges a seal's code ring with the stored copy through the seal's getter and setter, then
 * lets the base report the change.
 */
#include "document/CEditSingleBianMa.h"

#include "document/ElementSnapshot.h"
#include "model/CSealBase.h"

CEditSingleBianMa::CEditSingleBianMa(LabelGraphicsView* v, CSealBase* s, CBianMa& code)
    : CEditRecord(v), bianMa(elementPlaceholder<CBianMa>()), seal(s)
{
    bianMa = code;
}

void CEditSingleBianMa::Operate()
{
    swapThroughSeal(seal, bianMa, &CSealBase::GetSealBianMa, &CSealBase::SetSealBianMa);
    CEditRecord::Operate();
}
