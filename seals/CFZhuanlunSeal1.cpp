#include "seals/CFZhuanlunSeal1.h"

namespace {
using F = FullSealDefaults;
const F kDefaults{
    SEAL_FZHUANLUN1,
    // frame: height, width, line width, shape, corner
    {30, 40, 1, KUANG_RECT, 0},
    // inner frame, liner: line width, gap
    {0, 0},
    {0, 0},
    // rotary lines: line width, width, height, gap, x, y, centre line, run out to the frame
    {0.5, 20, 6, 0, 0, 0, false, false},
    // icon: shown, star, width, height
    {true, false, 5, 5},
    // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
    {{
        {"江北青禾应用软件公司", 36, 8, 3, 3.5, -11, 260, F::Row | F::ArcAtTop},
        {"兴业路18号", 28, 8, 3, 3.5, -6, 260, F::Row | F::ArcAtTop},
        {},
        {"现金(1)收讫", 35, 10, 4, 6, 9, 175, F::Row | F::ArcAtTop},
    }},
};
}  // namespace

CFZhuanlunSeal1::CFZhuanlunSeal1()
{
    init();
}

CFZhuanlunSeal1::CFZhuanlunSeal1(const CFZhuanlunSeal1* other) : CFullSeal(other) {}

void CFZhuanlunSeal1::init()
{
    applyDefaults(kDefaults);
}
