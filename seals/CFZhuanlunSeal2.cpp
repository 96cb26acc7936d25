#include "seals/CFZhuanlunSeal2.h"

namespace {
using F = FullSealDefaults;
const F kDefaults{
    SEAL_FZHUANLUN2,
    // frame: height, width, line width, shape, corner
    {30, 40, 1, KUANG_RECT, 0},
    // inner frame, liner: line width, gap
    {0, 0},
    {0, 0},
    // rotary lines: line width, width, height, gap, x, y, centre line, run out to the frame
    {0.8, 7, 5, 0, 0, 0, false, true},
    // icon: shown, star, width, height
    {true, false, 5, 5},
    // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
    {{
        {"江北青禾应用软件公司", 36, 8, 2.5, 3, -11, 260, F::Row | F::ArcAtTop},
        {"兴业路18号", 28, 8, 2.5, 3, -6, 260, F::Row | F::ArcAtTop},
        {},
        {"现金(1)收讫", 35, 10, 3, 6, 9, 175, F::Row | F::ArcAtTop},
    }},
};
}  // namespace

CFZhuanlunSeal2::CFZhuanlunSeal2()
{
    init();
}

CFZhuanlunSeal2::CFZhuanlunSeal2(const CFZhuanlunSeal2* other) : CFullSeal(other) {}

void CFZhuanlunSeal2::init()
{
    applyDefaults(kDefaults);
}
