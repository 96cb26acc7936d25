#pragma once

#include "seals/CNameSeal.h"

// 上二下一方章: two characters side by side above, the third below and 1.5 times as wide.
class CShangerXyiFSeal : public CNameSeal
{
public:
    // An empty text gives the sample name.
    explicit CShangerXyiFSeal(const QString& text);
    explicit CShangerXyiFSeal(const CShangerXyiFSeal* other);

protected:
    QList<QPointF> cellCorners() const override;
    int enlargedCell() const override;
    double enlargedWidth() const override;
};
