#pragma once

#include "seals/CNameSeal.h"

// 竖排两字方章: two wide, low characters one above the other, laid out as a plain column.
class CShuLiangZiFSeal : public CNameSeal
{
public:
    // An empty text gives the sample name.
    explicit CShuLiangZiFSeal(const QString& text);
    explicit CShuLiangZiFSeal(const CShuLiangZiFSeal* other);
};
