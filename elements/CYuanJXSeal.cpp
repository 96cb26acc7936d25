#include "elements/CYuanJXSeal.h"

namespace {
const FramedShapeDefaults kDefaults{
    {
        SEAL_YUANJX,
        // frame: height, width, line width, shape, corner
        {20, 20, 1.2, KUANG_YUAN_RECT, 3.5},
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
    {0.8, 1.1, 8, 6, 30, true},
};
} // namespace

CYuanJXSeal::CYuanJXSeal() : CFramedShape(kDefaults) {}

CYuanJXSeal::CYuanJXSeal(const CYuanJXSeal* other) : CFramedShape(other) {}

CYuanJXSeal::InnerOrder CYuanJXSeal::innerOrder() const
{
    return {RotaryLines, InnerFrame, Liner, CodeRing};
}
