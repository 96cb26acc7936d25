/*
 * Swaps the inner frame, reusing the liner record's fields.
 */
#include "document/CEditChangeSingleNeiKuang.h"

#include "document/ElementSnapshot.h"
#include "model/CSealBase.h"

CEditChangeSingleNeiKuang::CEditChangeSingleNeiKuang(LabelGraphicsView* v, CSealBase* s, CChenLine& line)
    : CEditChangeSingleChenLine(v, s, line)
{
}

void CEditChangeSingleNeiKuang::Operate()
{
    swapThroughSeal(seal, chenLine, &CSealBase::GetNeiKuang, &CSealBase::SetNeiKuang);
    // Skips the direct parent's Operate, which would put this inner frame into the liner.
    CEditRecord::Operate();
}
