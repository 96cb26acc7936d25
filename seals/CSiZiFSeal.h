#pragma once

#include "seals/CNameSeal.h"

// 四字方章: four characters in a two-by-two grid, in one of four reading orders.
class CSiZiFSeal : public CNameSeal
{
public:
    CSiZiFSeal();
    explicit CSiZiFSeal(const CSiZiFSeal* other);

protected:
    QList<QPointF> cellCorners() const override;

private:
    void init();
};
