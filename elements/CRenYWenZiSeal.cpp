#include "elements/CRenYWenZiSeal.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// The program's own value of pi for the inclination; stored layouts were made with it.
constexpr double kPi = 3.1415926;
// kind, box w, h, glyph w, h, rows, ring, arc at top, inclination
const TextElementDefaults kDefaults{SEAL_RENYWENZI, 42, 42, 4.5, 6.5, true, true, false, 45};
} // namespace

CRenYWenZiSeal::CRenYWenZiSeal(QString text) : CTextElement(kDefaults, text)
{
    InitWenZiPt();
}

CRenYWenZiSeal::CRenYWenZiSeal(const CRenYWenZiSeal* other) : CTextElement(other) {}

void CRenYWenZiSeal::ChangeQinJ(double a)
{
    // The diagonal is the frame's: a text just taken with a new inclination keeps the old
    // box's diagonal, not the one of the box it brought.
    diYiWenZi.dAngle = a;
    const double W = mainKuang.dWidth, H = mainKuang.dHeight;
    const double d = std::sqrt(H * H + W * W);
    const double r = a * kPi / 180;
    const double floor = diYiWenZi.dZiHeight;
    const double newH = std::max(std::fabs(std::sin(r)) * d, floor);
    const double newW = std::max(std::fabs(std::cos(r)) * d, floor);
    mainKuang.dHeight = diYiWenZi.dHeight = newH;
    mainKuang.dWidth = diYiWenZi.dWidth = newW;
    diYiWenZi.bPtArrValid = false;
}

void CRenYWenZiSeal::InitWenZiPt()
{
    CWenZi& t = diYiWenZi;
    if (t.text.isEmpty())
        return;
    t.bPtArrValid = true;
    t.wenZiPtArr.clear();
    GetSealRect(); // the frame is the box whose diagonal the glyphs follow
    const double fw = 100 * mainKuang.dWidth, fh = 100 * mainKuang.dHeight;
    const double D = std::sqrt(fw * fw + fh * fh);
    const int n = t.GetLength();
    const double gap = (D - n * 100 * t.dZiWidth) / (n + 1);
    double x = gap - D / 2;
    const double y0 = -50 * t.dZiHeight;
    const double a = t.dAngle * kPi / 180;
    const double c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < n; ++i) {
        CWenZiPt pt;
        pt.pt = QPointF(x * c - y0 * s, -y0 * c - x * s);
        pt.dJiao = -t.dAngle;
        if (t.bLeftToRight)
            t.wenZiPtArr.append(pt);
        else
            t.wenZiPtArr.prepend(pt);
        x += 100 * t.dZiWidth + gap;
    }
}

bool CRenYWenZiSeal::SetDiYiWenZi(const CWenZi& text)
{
    GetSealRect(); // the frame holds the old box, whose diagonal a new inclination keeps
    const bool turned = float(text.dAngle) != float(diYiWenZi.dAngle);
    diYiWenZi = text;
    if (turned) {
        // The box is refitted from the frame's diagonal, which is still the old box.
        ChangeQinJ(text.dAngle);
    } else {
        mainKuang.dWidth = diYiWenZi.dWidth;
        mainKuang.dHeight = diYiWenZi.dHeight;
    }
    diYiWenZi.bHuanPai = true;
    InitWenZiPt();
    dropSealImg();
    return true;
}

void CRenYWenZiSeal::DrawShiJi(QPainter* p)
{
    if (!diYiWenZi.bPtArrValid)
        InitWenZiPt();
    CTextElement::DrawShiJi(p);
}

void CRenYWenZiSeal::SetSize(double w, double h)
{
    CTextElement::SetSize(w, h);
    const double a = std::atan2(diYiWenZi.dHeight, diYiWenZi.dWidth) * 180 / kPi;
    if (std::isfinite(a))
        diYiWenZi.dAngle = a;
    GetSealRect();
    InitWenZiPt();
}
