/*
 * Makes the shared straight-line page edit a vertical line, with the frame's height as its length,
 * and turns a stay's changes into undo records from copies taken by saveInitValue.
 */
#include "properties/VerLineProperty.h"

#include "document/CEditChangeSingleCenter.h"
#include "document/CEditChangeVerLineSeal.h"

VerLineProperty::VerLineProperty(QWidget* parent)
    : StraightLinePage(parent, "线    宽：", "线   长：", &CKuang::dHeight)
{
}

void VerLineProperty::saveInitValue()
{
    // Reset even with nothing bound, so old flags cannot outlive their line.
    bLineChanged = bCenterChanged = false;
    if (!pElement)
        return;
    oldCenter = pElement->GetCenterPt();
    oldShuZXSeal = *line();
}

void VerLineProperty::pageSheZhiFinish()
{
    // Each record handed over refreshes the dialog, which rebinds this page.
    CShuZXSeal* bound = line();
    if (!bound)
        return;
    if (bLineChanged)
        handRecord<CEditChangeVerLineSeal>(bound, oldShuZXSeal);
    if (bCenterChanged)
        handRecord<CEditChangeSingleCenter>(bound, oldCenter);
}
