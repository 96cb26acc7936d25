/*
 * Swaps a text's angle with the stored one; the constructor leaves the text alone, so the value
 * waits for Operate.
 */
#include "document/CEditChangeWenZiJiao.h"

#include <utility>

#include "model/CWenZi.h"

CEditChangeWenZiJiao::CEditChangeWenZiJiao(LabelGraphicsView* v, CWenZi* target, double angle)
    : CEditRecord(v), wenZiJiao(angle), wenZi(target)
{
    holdSealOf(wenZi);
}

void CEditChangeWenZiJiao::Operate()
{
    if (wenZi)
        std::swap(wenZi->dWenZiJiao, wenZiJiao);
    CEditRecord::Operate();
}
