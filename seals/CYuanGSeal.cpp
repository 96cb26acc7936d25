#include "seals/CYuanGSeal.h"

namespace {
using F = FullSealDefaults;
// The inner frame, liner and rotary window are set up but have no line width: a user who
// gives them one gets a sensible place for them.
const F kDefaults{
    SEAL_YUANG,
    // frame: height, width, line width, shape, corner
    {42, 42, 1.2, KUANG_ELLIPSE, 0},
    // inner frame, liner: line width, gap
    {0, 8},
    {0, 0.8},
    // rotary lines: line width, width, height, gap, x, y, centre line, run out to the frame
    {0, 20, 6, 0, 0, 0, false, true},
    // icon: shown, star, width, height
    {true, true, 15, 15},
    // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
    {{
        {"江北青禾软件公司", 37, 37, 4.5, 7.5, 0, 260, F::UpperRing},
    }},
};
}  // namespace

CYuanGSeal::CYuanGSeal()
{
    init();
}

CYuanGSeal::CYuanGSeal(const CYuanGSeal* other) : CFullSeal(other) {}

void CYuanGSeal::init()
{
    applyDefaults(kDefaults);
}
