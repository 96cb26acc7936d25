#include "seals/CYuanZLSeal1.h"

namespace {
using F = FullSealDefaults;
const F kDefaults{
    SEAL_YUANZL1,
    // frame: height, width, line width, shape, corner
    {42, 42, 1.2, KUANG_ELLIPSE, 0},
    // inner frame, liner: line width, gap
    {0, 0},
    {0, 0},
    // rotary lines: line width, width, height, gap, x, y, centre line, run out to the frame
    {0.5, 20, 10, 0, 0, 0, false, false},
    // icon: shown, star, width, height (no picture: it draws nothing)
    {true, false, 5, 5},
    // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
    {{
        {"江北青禾应用软件公司", 37, 37, 3, 5, 0, 180, F::UpperRing | F::Horizontal},
        {},
        {"现金清讫", 28, 25, 5, 6, 9, 90, F::Row},
        {"(1)", 10, 39, 3, 5, 16, 90, F::Row},
    }},
};
}  // namespace

CYuanZLSeal1::CYuanZLSeal1()
{
    init();
}

CYuanZLSeal1::CYuanZLSeal1(const CYuanZLSeal1* other) : CFullSeal(other) {}

void CYuanZLSeal1::init()
{
    applyDefaults(kDefaults);
}
