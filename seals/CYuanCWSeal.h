#pragma once

#include "seals/CFullSeal.h"

// 圆财务章, the round finance seal: the company name over 235 degrees, a star and
// "财务专用章" in a row below it.
class CYuanCWSeal : public CFullSeal
{
public:
    CYuanCWSeal();
    explicit CYuanCWSeal(const CYuanCWSeal* other);

private:
    void init();
};
