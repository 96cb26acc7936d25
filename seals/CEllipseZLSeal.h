#pragma once

#include "seals/CFullSeal.h"

// 椭圆转轮印章2, oval rotary seal 2: a 47 by 35 mm oval, the company name in columns along
// the upper arc, a narrow date window whose top and bottom lines run out to the frame, and
// "现金(1)收讫" in a row below it.
class CEllipseZLSeal : public CFullSeal
{
public:
    CEllipseZLSeal();
    explicit CEllipseZLSeal(const CEllipseZLSeal* other);

private:
    void init();
};
