#pragma once

#include "seals/CFullSeal.h"

// 方财务印章, the square finance seal: a chamfered 22 mm square, the company name in two
// rows in the upper part and "财务专用章" in a row below it.
class CFCWSeal : public CFullSeal
{
public:
    CFCWSeal();
    explicit CFCWSeal(const CFCWSeal* other);

private:
    void init();
};
