#include "elements/CEllipseXSeal.h"

namespace {
using F = FullSealDefaults;
const FramedShapeDefaults kDefaults{
    {
        SEAL_ELLIPSEX,
        // frame: height, width, line width, shape, corner
        {20, 20, 1.2, KUANG_ELLIPSE, 0},
        // inner frame, liner: line width, gap
        {0, 8},
        {0, 0.8},
        // rotary lines: line width, width, height, gap, x, y (up), centre line, run out to the frame
        {0, 20, 10, 0, 0, 0, false, true},
        // icon: shown, star, width, height
        {true, false, 15, 15},
        // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
        {{
            {"", 15.5, 25, 3, 4, 0, 0, F::Horizontal | F::ArcAtTop},
            {"", 25, 8, 4, 4.3, 0, 235, F::Horizontal},
            {"", 25, 25, 3, 4, 7, 235, F::Horizontal},
            {"", 39, 39, 4.5, 4.5, 14, 235, F::Horizontal},
        }},
    },
    // thin strokes of texts 1 to 4
    {true, false, true, true},
    // code ring: glyph w, h, length, offset, angle, on the frame line
    {1.1, 1.25, 8, 0.8, 60, false},
};
} // namespace

CEllipseXSeal::CEllipseXSeal() : CFramedShape(kDefaults) {}

CEllipseXSeal::CEllipseXSeal(const CEllipseXSeal* other) : CFramedShape(other) {}

CEllipseXSeal::InnerOrder CEllipseXSeal::innerOrder() const
{
    return {InnerFrame, RotaryLines, Liner, CodeRing};
}
