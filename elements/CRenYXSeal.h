#pragma once

#include "model/CSealBase.h"

// 斜线, the oblique line: the diagonal of its frame, rising to the right. The inclination
// only shapes the frame; the line keeps its length when the inclination changes.
class CRenYXSeal : public CSealBase
{
public:
    CRenYXSeal();
    explicit CRenYXSeal(const CRenYXSeal* other);
    ~CRenYXSeal() override = default;

    // Position, colour, frame, then the inclination (which refits the frame to it).
    CRenYXSeal& operator=(const CRenYXSeal& o);

    // Degrees. The frame keeps its diagonal and takes the inclination folded into 0..90.
    void ChangeQinJ(int a);
    int GetQinJ() const { return iQinJ; }

    void serialize(QDataStream& s) const override;
    void deserialize(QDataStream& s, short version) override;
    void DrawShiJi(QPainter* p) override;
    // The base resize; the inclination then follows the new frame.
    void SetSize(double w, double h) override;

    int iQinJ = 45; // degrees
};
