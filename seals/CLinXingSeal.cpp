#include "seals/CLinXingSeal.h"

namespace {
using F = FullSealDefaults;
const F kDefaults{
    SEAL_LINXING,
    // frame: height, width, line width, shape, corner
    {25, 45, 1, KUANG_LINGXING, 0},
    // inner frame, liner: line width, gap
    {0, 0},
    {0, 0.8},
    // rotary lines: line width, width, height, gap, x, y, centre line, run out to the frame
    {0.5, 20, 6, 0, 0, 0, false, false},
    // icon: shown, star, width, height
    {true, false, 5, 5},
    // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
    {{
        {"江北临川", 11, 6, 2.5, 3.5, -6, 260, F::Row | F::ArcAtTop},
        {},
        {},
        {"转讫", 11, 39, 3.5, 4, 6, 175, F::Row | F::ArcAtTop},
    }},
};
}  // namespace

CLinXingSeal::CLinXingSeal()
{
    init();
}

CLinXingSeal::CLinXingSeal(const CLinXingSeal* other) : CFullSeal(other) {}

void CLinXingSeal::init()
{
    applyDefaults(kDefaults);
    // Small italic code glyphs set on the frame line at the top; empty, so not drawn yet.
    bianMa = CBianMa("宋体", "", 0.5, 0.7, 3.8, 0, 30, 0, true, true, true, false);
}
