/*
 * Swaps a text with its saved copy, then has the base reset the image of the seal holding it.
 */
#include "document/CEditChangeWenZi.h"

#include "document/ElementSnapshot.h"

CEditChangeWenZi::CEditChangeWenZi(LabelGraphicsView* v, CWenZi* target, CWenZi& old)
    : CEditRecord(v), saved(elementPlaceholder<CWenZi>()), wenZi(target)
{
    saved = old;
    holdSealOf(wenZi);
}

void CEditChangeWenZi::Operate()
{
    if (wenZi)
        swapWithSnapshot(*wenZi, saved);
    CEditRecord::Operate();
}
