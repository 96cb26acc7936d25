#include "seals/CYuanZLSeal2.h"

namespace {
using F = FullSealDefaults;
const F kDefaults{
    SEAL_YUANZL2,
    // frame: height, width, line width, shape, corner
    {42, 42, 1.2, KUANG_ELLIPSE, 0},
    // inner frame, liner: line width, gap
    {0, 0},
    {0, 0},
    // rotary lines: line width, width, height, gap, x, y, centre line, run out to the frame
    {0.5, 20, 6, 0, 0, 0, false, true},
    // icon: shown, star, width, height (no picture: it draws nothing)
    {true, false, 5, 5},
    // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
    {{
        {"江北青禾软件公司", 37.5, 37.5, 3.5, 5, 0, 138, F::UpperRing | F::Horizontal},
        {},
        {"现金清讫", 26, 24.5, 5, 6, 9, 90, F::Row},
        {"(1)", 10, 39, 3, 4.5, 16, 90, F::Row},
    }},
};
}  // namespace

CYuanZLSeal2::CYuanZLSeal2()
{
    init();
}

CYuanZLSeal2::CYuanZLSeal2(const CYuanZLSeal2* other) : CFullSeal(other) {}

void CYuanZLSeal2::init()
{
    applyDefaults(kDefaults);
}
