#pragma once

#include "seals/CFullSeal.h"

// 圆转轮印章1, round rotary seal 1: the company name over 180 degrees, a closed date
// window 20 by 10 mm across the middle, and "现金清讫" and "(1)" below it.
class CYuanZLSeal1 : public CFullSeal
{
public:
    CYuanZLSeal1();
    explicit CYuanZLSeal1(const CYuanZLSeal1* other);

private:
    void init();
};
