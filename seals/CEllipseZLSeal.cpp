#include "seals/CEllipseZLSeal.h"

namespace {
using F = FullSealDefaults;
const F kDefaults{
    SEAL_ELLIPSEZL,
    // frame: height, width, line width, shape, corner
    {35, 47, 1, KUANG_ELLIPSE, 0},
    // inner frame, liner: line width, gap
    {0, 8},
    {0, 0.8},
    // rotary lines: line width, width, height, gap, x, y, centre line, run out to the frame
    {0.8, 7, 5, 0, 0, 0, false, true},
    // icon: shown, star, width, height
    {false, false, 12, 20},
    // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
    {{
        {"江北青禾应用软件公司", 43, 31, 3, 4, 0, 145, F::UpperRing},
        {},
        {},
        {"现金(1)收讫", 26, 39, 3, 5, 9.5, 90, F::Row},
    }},
};
}  // namespace

CEllipseZLSeal::CEllipseZLSeal()
{
    init();
}

CEllipseZLSeal::CEllipseZLSeal(const CEllipseZLSeal* other) : CFullSeal(other) {}

void CEllipseZLSeal::init()
{
    applyDefaults(kDefaults);
}
