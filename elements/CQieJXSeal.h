/*
 * Framed chamfered rectangle whose inner order starts with the rotary lines.
 */
#pragma once

#include "elements/CFramedShape.h"

// 切角矩形, the chamfered rectangle.
class CQieJXSeal : public CFramedShape
{
public:
    CQieJXSeal();
    explicit CQieJXSeal(const CQieJXSeal* other);

protected:
    InnerOrder innerOrder() const override;
};
