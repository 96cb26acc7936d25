#include "seals/CFCWSeal.h"

namespace {
using F = FullSealDefaults;
const F kDefaults{
    SEAL_FCW,
    // frame: height, width, line width, shape, corner
    {22, 22, 1, KUANG_QIE_RECT, 1.2},
    // inner frame, liner: line width, gap
    {0, 0},
    {0, 0.8},
    // rotary lines: line width, width, height, gap, x, y, centre line, run out to the frame
    {0, 0, 0, 0, 0, 0, false, false},
    // icon: shown, star, width, height
    {true, false, 5, 5},
    // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
    {{
        {"江北青禾应用软件公司", 18, 12, 3, 5, -3, 260, F::Row | F::ArcAtTop},
        {},
        {"财务专用章", 18, 6, 3.5, 4.5, 6.5, 175, F::Row | F::ArcAtTop},
        {},
    }},
};
}  // namespace

CFCWSeal::CFCWSeal()
{
    init();
}

CFCWSeal::CFCWSeal(const CFCWSeal* other) : CFullSeal(other) {}

void CFCWSeal::init()
{
    applyDefaults(kDefaults);
    // The company name is split over two rows.
    diYiWenZi.iRowNum = 2;
}
