// Placement of every glyph of a text: along a ring, in rows or in columns.

#include "model/CWenZi.h"
#include "model/EllipseArc.h"

void CWenZi::InitWenZiPtArr()
{
    wenZiPtArr.clear();
    bPtArrValid = true;
}

void CWenZi::SetSize(double width, double height)
{
    dWidth = width;
    dHeight = height;
    InitWenZiPtArr();
}

void CWenZi::InitEllipseWenZiPt() {}
void CWenZi::InitCHNShuiPZiPt() {}
void CWenZi::InitEngShuiPZiPt() {}
void CWenZi::InitShuZWenZiPt() {}

double fx(double, double, double theta)
{
    return theta * 3.1415926 / 180;
}

double CaculateEllipseArc(double, double, double, double, double)
{
    return 0;
}

void CaculateArcToaf2(double, double, double, double t1, double, double* out, double)
{
    if (out)
        *out = t1;
}
