#pragma once

#include "seals/CFullSeal.h"

// 方转轮印章2, square rotary seal 2: a 40 by 30 mm frame, the company name and the street
// address near the top, a narrow date window whose top and bottom lines run out to the
// frame, and "现金(1)收讫" near the bottom.
class CFZhuanlunSeal2 : public CFullSeal
{
public:
    CFZhuanlunSeal2();
    explicit CFZhuanlunSeal2(const CFZhuanlunSeal2* other);

private:
    void init();
};
