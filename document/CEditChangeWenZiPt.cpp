#include "document/CEditChangeWenZiPt.h"

#include "model/CWenZi.h"

CEditChangeWenZiPt::CEditChangeWenZiPt(LabelGraphicsView* v, CWenZi* target, int i, CWenZiPt pt)
    : CEditRecord(v), wenZiPt(pt), index(i), wenZi(target)
{
    holdSealOf(wenZi);
}

void CEditChangeWenZiPt::Operate()
{
    // A text laid out again since the edit may hold fewer glyphs: then there is nothing to restore.
    if (wenZi && index >= 0 && index < wenZi->wenZiPtArr.size()) {
        const CWenZiPt live(wenZi->wenZiPtArr.at(index));
        wenZi->wenZiPtArr[index] = wenZiPt;
        wenZiPt = live;
    }
    CEditRecord::Operate();
}
