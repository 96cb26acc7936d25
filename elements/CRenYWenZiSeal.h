#pragma once

#include "elements/CTextElement.h"

// 任意文字, the free text: its glyphs run evenly spaced along the diagonal of its box, turned by
// the inclination (kept in the text's angle, degrees), rising to the right.
class CRenYWenZiSeal : public CTextElement
{
public:
    // An empty text shows the sample company name; the glyphs are laid out at once.
    explicit CRenYWenZiSeal(QString text = QString());
    // The source's placements are kept: no new layout.
    explicit CRenYWenZiSeal(const CRenYWenZiSeal* other);

    // New inclination: the box keeps its diagonal, no side shorter than a glyph is high.
    void ChangeQinJ(double a);
    // The diagonal layout; an empty text keeps its old placements.
    void InitWenZiPt();

    // A text whose inclination differs refits the box to it at the current diagonal; either
    // way it is laid out again.
    bool SetDiYiWenZi(const CWenZi& text) override;
    void DrawShiJi(QPainter* p) override;
    // The family's resize; the inclination then follows the new box.
    void SetSize(double w, double h) override;
};
