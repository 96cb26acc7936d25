#pragma once

#include "seals/CFullSeal.h"

// 发票专用章, the invoice seal: an oval with the company name along the upper arc, the
// taxpayer number across the middle and "发票专用章" along the lower arc.
class CFaPZYSeal : public CFullSeal
{
public:
    CFaPZYSeal();
    explicit CFaPZYSeal(const CFaPZYSeal* other);

private:
    void init();
};
