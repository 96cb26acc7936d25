#pragma once

#include "seals/CFullSeal.h"

// 三角印章, the triangle seal: an equilateral triangle of side 45 mm, the company name in a
// row near the apex, a closed date window, "转账" below it and "转讫" in a column lower down.
class CSanJiaoSeal : public CFullSeal
{
public:
    CSanJiaoSeal();
    explicit CSanJiaoSeal(const CSanJiaoSeal* other);

private:
    void init();
};
