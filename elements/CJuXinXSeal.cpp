#include "elements/CJuXinXSeal.h"

namespace {
using F = FullSealDefaults;
const FramedShapeDefaults kDefaults{
    {
        SEAL_JUXINX,
        // frame: height, width, line width, shape, corner
        {20, 20, 1.2, KUANG_RECT, 0},
        // inner frame, liner: line width, gap
        {0, 8},
        {0, 0.8},
        // rotary lines: line width, width, height, gap, x, y (up), centre line, run out to the frame
        {0, 20, 10, 0, 0, 0, false, true},
        // icon: shown, star, width, height
        {true, false, 5, 5},
        // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
        {{
            {"", 15.5, 15.5, 5.5, 8, 0, 260, F::Horizontal | F::Ring | F::ArcAtTop},
            {"", 17, 17, 3, 4, 0, 235, F::Horizontal},
            {"", 17, 17, 4, 4, 7, 235, F::Horizontal},
            {"", 17, 17, 4.5, 4.5, 4, 235, F::Horizontal},
        }},
    },
    // thin strokes of texts 1 to 4
    {true, true, true, true},
    // code ring: glyph w, h, length, offset, angle, on the frame line
    {1.25, 1.1, 16, 0, 30, false},
};
} // namespace

CJuXinXSeal::CJuXinXSeal() : CFramedShape(kDefaults) {}

CJuXinXSeal::CJuXinXSeal(const CJuXinXSeal* other) : CFramedShape(other) {}

CJuXinXSeal::InnerOrder CJuXinXSeal::innerOrder() const
{
    return {RotaryLines, InnerFrame, Liner, CodeRing};
}
