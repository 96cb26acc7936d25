#pragma once

#include "seals/CNameSeal.h"

// 左二右一方章: two characters in the left column, read from the bottom, the third on the right and twice as tall.
class CZuoErYyiFSeal : public CNameSeal
{
public:
    // An empty text gives the sample name.
    explicit CZuoErYyiFSeal(const QString& text);
    explicit CZuoErYyiFSeal(const CZuoErYyiFSeal* other);

protected:
    QList<QPointF> cellCorners() const override;
    int enlargedCell() const override;
    double enlargedHeight() const override;
};
