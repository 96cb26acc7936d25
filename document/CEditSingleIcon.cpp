/*
 * Swaps an icon with its saved copy; a null icon skips the swap but the change is still reported.
 */
#include "document/CEditSingleIcon.h"

#include "document/ElementSnapshot.h"

CEditSingleIcon::CEditSingleIcon(LabelGraphicsView* v, CIcon* target, CIcon& old)
    : CEditRecord(v), saved(elementPlaceholder<CIcon>()), icon(target)
{
    saved = old;
    holdSealOf(icon);
}

void CEditSingleIcon::Operate()
{
    if (icon)
        swapWithSnapshot(*icon, saved);
    CEditRecord::Operate();
}
