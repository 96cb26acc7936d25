#include "seals/CEllipseSeal.h"

namespace {
using F = FullSealDefaults;
const F kDefaults{
    SEAL_ELLIPSE,
    // frame: height, width, line width, shape, corner
    {35, 47, 1.2, KUANG_ELLIPSE, 0},
    // inner frame, liner: line width, gap
    {0, 8},
    {0, 0},
    // rotary lines: line width, width, height, gap, x, y, centre line, run out to the frame
    {0.5, 40, 6, 12, 0, 0, true, false},
    // icon: shown, star, width, height
    {true, true, 15, 15},
    // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
    {{
        {"江北青禾软件公司", 42, 30, 3, 4, 0, 165, F::UpperRing},
        {},
        {},
        {"合同专用章", 24, 39, 4, 4, 10, 90, F::Row},
    }},
};
}  // namespace

CEllipseSeal::CEllipseSeal()
{
    init();
}

// The source is taken as a modifiable pointer, as callers hand it, but is left unchanged.
CEllipseSeal::CEllipseSeal(CEllipseSeal* other) : CFullSeal(other) {}

void CEllipseSeal::init()
{
    applyDefaults(kDefaults);
}

CEllipseSeal::TextOrder CEllipseSeal::textOrder() const
{
    return {1, 0, 2, 3};
}
