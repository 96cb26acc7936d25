#pragma once

#include "seals/CNameSeal.h"

// 三字扁章: three characters in one row of a flat frame.
class CSanZiSeal : public CNameSeal
{
public:
    // An empty text gives the sample name.
    explicit CSanZiSeal(const QString& text);
    explicit CSanZiSeal(const CSanZiSeal* other);

protected:
    QList<QPointF> cellCorners() const override;
};
