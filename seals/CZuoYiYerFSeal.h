#pragma once

#include "seals/CNameSeal.h"

// 左一右二方章: two characters in the right column, the third on the left and twice as tall.
class CZuoYiYerFSeal : public CNameSeal
{
public:
    // The text is ignored: a new seal always shows the sample name.
    explicit CZuoYiYerFSeal(const QString& text);
    explicit CZuoYiYerFSeal(const CZuoYiYerFSeal* other);

    // The cell layout under this kind's name for it.
    void InitWenZiPtArr() { InitWenZiPt(); }

protected:
    QList<QPointF> cellCorners() const override;
    int enlargedCell() const override;
    double enlargedHeight() const override;
};
