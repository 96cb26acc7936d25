#include "seals/CEllipseZLSeal1.h"

namespace {
using F = FullSealDefaults;
const F kDefaults{
    SEAL_ELLIPSEZL1,
    // frame: height, width, line width, shape, corner
    {35, 47, 1.2, KUANG_ELLIPSE, 0},
    // inner frame, liner: line width, gap
    {0, 8},
    {0, 0.8},
    // rotary lines: line width, width, height, gap, x, y, centre line, run out to the frame
    {0.5, 20, 6, 0, 0, 0, false, false},
    // icon: shown, star, width, height
    {false, false, 12, 20},
    // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
    {{
        {"江北青禾应用软件公司", 43, 31, 3, 4, 0, 180, F::UpperRing | F::Horizontal},
        {},
        {},
        {"现金(1)收讫", 26, 39, 3, 4.4, 9.5, 90, F::Row},
    }},
};
}  // namespace

CEllipseZLSeal1::CEllipseZLSeal1()
{
    init();
}

CEllipseZLSeal1::CEllipseZLSeal1(const CEllipseZLSeal1* other) : CFullSeal(other) {}

void CEllipseZLSeal1::init()
{
    applyDefaults(kDefaults);
}
