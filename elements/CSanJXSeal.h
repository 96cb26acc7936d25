#pragma once

#include "elements/CFramedShape.h"

// 三角形, the triangle, standing on its apex while the frame's corner setting is 0.
class CSanJXSeal : public CFramedShape
{
public:
    CSanJXSeal();
    explicit CSanJXSeal(const CSanJXSeal* other);
};
