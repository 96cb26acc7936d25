#include "elements/CQieJXSeal.h"

namespace {
const FramedShapeDefaults kDefaults{
    {
        SEAL_QIEJX,
        // frame: height, width, line width, shape, corner
        {20, 20, 1, KUANG_QIE_RECT, 3.5},
        // inner frame, liner: line width, gap
        {0, 8},
        {0, 0.8},
        // rotary lines: line width, width, height, gap, x, y (up), centre line, run out to the frame
        {0, 20, 10, 0, 0, 0, false, true},
        // icon: shown, star, width, height
        {true, false, 5, 5},
        // texts
        kCornerRectTexts,
    },
    // thin strokes of texts 1 to 4
    {true, false, true, true},
    // code ring: glyph w, h, length, offset, angle, on the frame line
    {0.8, 1, 16, 0, 30, true},
};
} // namespace

CQieJXSeal::CQieJXSeal() : CFramedShape(kDefaults) {}

CQieJXSeal::CQieJXSeal(const CQieJXSeal* other) : CFramedShape(other) {}

CQieJXSeal::InnerOrder CQieJXSeal::innerOrder() const
{
    return {RotaryLines, InnerFrame, Liner, CodeRing};
}
