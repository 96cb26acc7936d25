/*
 * Fits the shared straight-line page to a horizontal line, whose length is its frame's width, and
 * keeps the old copy for undo.
 */
#include "properties/horizLineProperty.h"

#include "document/CEditShuiPingXian.h"

horizLineProperty::horizLineProperty(QWidget* parent)
    : StraightLinePage(parent, "线宽：", "线长：", &CKuang::dWidth)
{
}

void horizLineProperty::saveInitValue()
{
    bLineChanged = false;
    if (pElement)
        oldShuiPXSeal = *line();
}

void horizLineProperty::pageSheZhiFinish()
{
    if (CShuiPXSeal* bound = line(); bound && bLineChanged)
        handRecord<CEditShuiPingXian>(bound, oldShuiPXSeal);
}
