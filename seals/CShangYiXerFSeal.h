#pragma once

#include "seals/CNameSeal.h"

// 上一下二方章: the first character across the upper half, the other two side by side below.
class CShangYiXerFSeal : public CNameSeal
{
public:
    // An empty text gives the sample name.
    explicit CShangYiXerFSeal(const QString& text);
    explicit CShangYiXerFSeal(const CShangYiXerFSeal* other);

protected:
    QList<QPointF> cellCorners() const override;
    int enlargedCell() const override;
    double enlargedWidth() const override;
    bool keepsCellsWhileEmpty() const override;
};
