#pragma once

#include "seals/CNameSeal.h"

// 两字扁章: two characters in one row of a flat frame, laid out as a plain row.
class CLiangZiSeal : public CNameSeal
{
public:
    // An empty text gives the sample name.
    explicit CLiangZiSeal(const QString& text);
    explicit CLiangZiSeal(const CLiangZiSeal* other);
};
