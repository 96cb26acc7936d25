#include "seals/CYuanCWSeal.h"

namespace {
using F = FullSealDefaults;
const F kDefaults{
    SEAL_YUANCW,
    // frame: height, width, line width, shape, corner
    {42, 42, 1.2, KUANG_ELLIPSE, 0},
    // inner frame, liner: line width, gap
    {0, 0},
    {0, 0},
    // rotary lines: line width, width, height, gap, x, y, centre line, run out to the frame
    {0, 0, 0, 0, 0, 0, false, false},
    // icon: shown, star, width, height
    {true, true, 15, 15},
    // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
    {{
        {"江北青禾应用软件公司", 37, 37, 4.5, 7.5, 0, 235, F::UpperRing | F::Horizontal},
        {},
        {},
        {"财务专用章", 20, 39, 4, 6.5, 12.75, 90, F::Row},
    }},
};
}  // namespace

CYuanCWSeal::CYuanCWSeal()
{
    init();
}

CYuanCWSeal::CYuanCWSeal(const CYuanCWSeal* other) : CFullSeal(other) {}

void CYuanCWSeal::init()
{
    applyDefaults(kDefaults);
}
