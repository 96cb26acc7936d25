/*
 * Framed circle whose inner order puts the inner frame before the rotary lines.
 */
#pragma once

#include "elements/CFramedShape.h"

// 圆, the circle.
class CEllipseXSeal : public CFramedShape
{
public:
    CEllipseXSeal();
    explicit CEllipseXSeal(const CEllipseXSeal* other);

protected:
    InnerOrder innerOrder() const override;
};
