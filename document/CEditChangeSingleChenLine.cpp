/*
 * Exchanges a seal's liner with the stored copy on each Operate, then lets the base record report
 * the change.
 */
#include "document/CEditChangeSingleChenLine.h"

#include "document/ElementSnapshot.h"
#include "model/CSealBase.h"

CEditChangeSingleChenLine::CEditChangeSingleChenLine(LabelGraphicsView* v, CSealBase* s, CChenLine& line)
    : CEditRecord(v), chenLine(elementPlaceholder<CChenLine>()), seal(s)
{
    // The member starts as a placeholder, so the type's assignment decides what is kept.
    chenLine = line;
}

void CEditChangeSingleChenLine::Operate()
{
    swapThroughSeal(seal, chenLine, &CSealBase::GetChenXian, &CSealBase::SetChenXian);
    CEditRecord::Operate();
}
