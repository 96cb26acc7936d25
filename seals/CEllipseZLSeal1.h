#pragma once

#include "seals/CFullSeal.h"

// 椭圆转轮印章1, oval rotary seal 1: a 47 by 35 mm oval, the company name in rows over
// 180 degrees of the upper arc, a closed 20 by 6 mm date window across the middle, and
// "现金(1)收讫" in a row below it.
class CEllipseZLSeal1 : public CFullSeal
{
public:
    CEllipseZLSeal1();
    explicit CEllipseZLSeal1(const CEllipseZLSeal1* other);

private:
    void init();
};
