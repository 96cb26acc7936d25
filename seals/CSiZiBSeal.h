#pragma once

#include "seals/CNameSeal.h"

// 四字扁章: four characters in one row of a flat frame.
class CSiZiBSeal : public CNameSeal
{
public:
    // An empty text gives the sample name.
    explicit CSiZiBSeal(const QString& text);
    explicit CSiZiBSeal(const CSiZiBSeal* other);

protected:
    QList<QPointF> cellCorners() const override;
};
