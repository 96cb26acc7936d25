/*
 * A framed shape with its own starting values and its own order of inner parts.
 */
#pragma once

#include "elements/CFramedShape.h"

// 圆角矩形, the rounded rectangle.
class CYuanJXSeal : public CFramedShape
{
public:
    CYuanJXSeal();
    explicit CYuanJXSeal(const CYuanJXSeal* other);

protected:
    InnerOrder innerOrder() const override;
};
