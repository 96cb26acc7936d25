#pragma once

#include "seals/CFullSeal.h"

// 方转轮印章1, square rotary seal 1: a 40 by 30 mm frame, the company name and the street
// address near the top, a closed 20 by 6 mm date window across the middle, and
// "现金(1)收讫" near the bottom.
class CFZhuanlunSeal1 : public CFullSeal
{
public:
    CFZhuanlunSeal1();
    explicit CFZhuanlunSeal1(const CFZhuanlunSeal1* other);

private:
    void init();
};
