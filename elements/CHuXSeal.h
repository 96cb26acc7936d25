#pragma once

#include "model/CSealBase.h"

// 弧线, the arc: an open elliptic arc or a closed sector inside the frame, the frame inset by
// half the line width.
class CHuXSeal : public CSealBase
{
public:
    CHuXSeal();
    explicit CHuXSeal(const CHuXSeal* other);
    ~CHuXSeal() override = default;

    // Position, colour, frame, then the angles and the arc flag.
    CHuXSeal& operator=(const CHuXSeal& o);

    void SetStartJiao(int a);
    void SetEndJiao(int a);
    void SetArc(bool arc);

    void serialize(QDataStream& s) const override;
    void deserialize(QDataStream& s, short version) override;
    void DrawShiJi(QPainter* p) override;

    int iStartJiao = 30; // degrees, counter-clockwise from 3 o'clock
    int iEndJiao = 150;  // degrees; the arc spans end - start
    bool bArc = false;   // true: open arc; false: closed sector
};
