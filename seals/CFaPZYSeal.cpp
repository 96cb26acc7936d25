#include "seals/CFaPZYSeal.h"

namespace {
using F = FullSealDefaults;
const F kDefaults{
    SEAL_FAPZY,
    // frame: height, width, line width, shape, corner
    {27, 40, 1, KUANG_ELLIPSE, 0},
    // inner frame, liner: line width, gap
    {0, 0},
    {0, 0},
    // rotary lines: line width, width, height, gap, x, y, centre line, run out to the frame
    // (no line width: a user who gives one gets a centre line across the oval)
    {0, 40, 6, 0, 0, 0, true, false},
    // icon: shown, star, width, height (no picture: it draws nothing)
    {true, false, 5, 5},
    // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
    {{
        {"江北青禾应用软件公司", 36, 23, 2.2, 3.5, 0, 160, F::UpperRing | F::Horizontal},
        {},
        {"883312345678988", 30, 4, 2, 4, 2, 90, F::Row},
        {"发票专用章", 36, 23, 3, 3.2, 0, 90, F::Ring | F::LeftToRight},
    }},
};
}  // namespace

CFaPZYSeal::CFaPZYSeal()
{
    init();
}

CFaPZYSeal::CFaPZYSeal(const CFaPZYSeal* other) : CFullSeal(other) {}

void CFaPZYSeal::init()
{
    applyDefaults(kDefaults);
}
