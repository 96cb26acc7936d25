/*
 * Framed rectangle whose inner order puts rotary lines before the inner frame.
 */
#pragma once

#include "elements/CFramedShape.h"

// 矩形, the rectangle.
class CJuXinXSeal : public CFramedShape
{
public:
    CJuXinXSeal();
    explicit CJuXinXSeal(const CJuXinXSeal* other);

protected:
    InnerOrder innerOrder() const override;
};
