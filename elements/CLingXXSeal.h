/*
 * Framed diamond that keeps the inner order it inherits.
 */
#pragma once

#include "elements/CFramedShape.h"

// 棱形, the diamond.
class CLingXXSeal : public CFramedShape
{
public:
    CLingXXSeal();
    explicit CLingXXSeal(const CLingXXSeal* other);
};
