/*
 * Swaps the main frame's texture-line settings with the stored ones, reading them from mainKuang
 * directly but writing through SetWenLine.
 */
#include "document/CEditChangeWenLine.h"

#include "model/CSealBase.h"

CEditChangeWenLine::CEditChangeWenLine(LabelGraphicsView* v, CSealBase* s, CWenLine& l)
    : CEditRecord(v), seal(s)
{
    wenLine = l;
}

void CEditChangeWenLine::Operate()
{
    if (seal) {
        CWenLine live;
        live = seal->mainKuang.wenLine;
        seal->SetWenLine(wenLine);
        wenLine = live;
    }
    CEditRecord::Operate();
}
