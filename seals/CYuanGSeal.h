#pragma once

#include "seals/CFullSeal.h"

// 圆公章, the round company seal: the company name over 260 degrees above a star.
class CYuanGSeal : public CFullSeal
{
public:
    CYuanGSeal();
    explicit CYuanGSeal(const CYuanGSeal* other);

private:
    void init();
};
