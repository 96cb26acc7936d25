#pragma once

#include "seals/CFullSeal.h"

// 圆转轮印章2, round rotary seal 2: the company name over 138 degrees, a date window 6 mm
// high whose top and bottom lines run out to the frame, and "现金清讫" and "(1)" below it.
class CYuanZLSeal2 : public CFullSeal
{
public:
    CYuanZLSeal2();
    explicit CYuanZLSeal2(const CYuanZLSeal2* other);

private:
    void init();
};
