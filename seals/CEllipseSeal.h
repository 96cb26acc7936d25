#pragma once

#include "seals/CFullSeal.h"

// 椭圆印章, the oval seal: the company name along the upper arc, a star on a centre line
// with a gap around it, and "合同专用章" in a row below.
// Text 2 is drawn before text 1, so where they overlap the company name lies on top.
class CEllipseSeal : public CFullSeal
{
public:
    CEllipseSeal();
    explicit CEllipseSeal(CEllipseSeal* other);

protected:
    TextOrder textOrder() const override;

private:
    void init();
};
