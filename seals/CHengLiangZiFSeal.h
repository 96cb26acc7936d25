#pragma once

#include "seals/CNameSeal.h"

// 横排两字方章: two tall characters side by side.
class CHengLiangZiFSeal : public CNameSeal
{
public:
    // The text is ignored: a new seal always shows the sample name.
    explicit CHengLiangZiFSeal(const QString& text);
    explicit CHengLiangZiFSeal(const CHengLiangZiFSeal* other);

protected:
    QList<QPointF> cellCorners() const override;
};
