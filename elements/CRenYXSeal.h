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

    // Position, colour, frame and inclination, each as the source has them. The frame is not
    // refitted to the inclination: after a resize the inclination is the frame's cut to whole
    // degrees, and a refit would change the frame that an undo or redo brings back.
    CRenYXSeal& operator=(const CRenYXSeal& o);

    // Degrees. The frame keeps its diagonal and takes the inclination folded into 0..90.
    void ChangeQinJ(int a);
    int GetQinJ() const { return iQinJ; }
    // The inclination follows the frame, as after a resize: its diagonal's angle, cut to whole
    // degrees.
    void QinJFromFrame();

    void serialize(QDataStream& s) const override;
    void deserialize(QDataStream& s, short version) override;
    void DrawShiJi(QPainter* p) override;
    // The base resize; the inclination then follows the new frame.
    void SetSize(double w, double h) override;

    int iQinJ = 45; // degrees
};
