/*
 * Swaps the rotary lines with their saved copy.
 */
#include "document/CEditSingleZhuanLun.h"

#include "document/ElementSnapshot.h"

CEditSingleZhuanLun::CEditSingleZhuanLun(LabelGraphicsView* v, CZhuanLun* target, CZhuanLun& old)
    : CEditRecord(v), saved(elementPlaceholder<CZhuanLun>()), zhuanLun(target)
{
    saved = old;
    // Finds the seal around the lines, whose image the base then resets on each Operate.
    holdSealOf(zhuanLun);
}

void CEditSingleZhuanLun::Operate()
{
    if (zhuanLun)
        swapWithSnapshot(*zhuanLun, saved);
    CEditRecord::Operate();
}
