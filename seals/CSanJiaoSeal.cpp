#include "seals/CSanJiaoSeal.h"

namespace {
using F = FullSealDefaults;
const F kDefaults{
    SEAL_SANJIAO,
    // frame: height, width, line width, shape, corner
    {38.97, 45, 1, KUANG_SANJIAO, 0},
    // inner frame, liner: line width, gap
    {0, 0},
    {0, 0},
    // rotary lines: line width, width, height, gap, x, y, centre line, run out to the frame
    {0.5, 20, 6, 0, 0, 5.5, false, false},
    // icon: shown, star, width, height
    {true, false, 5, 5},
    // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
    {{
        {"江北青禾软件公司", 33, 39, 3, 4, -14, 260, F::Row | F::ArcAtTop},
        {},
        {"转账", 15, 25, 4, 4, 1, 175, F::Row | F::ArcAtTop},
        {"转讫", 39, 10, 3.5, 4, 9, 175, F::LeftToRight | F::ArcAtTop},
    }},
};
}  // namespace

CSanJiaoSeal::CSanJiaoSeal()
{
    init();
}

CSanJiaoSeal::CSanJiaoSeal(const CSanJiaoSeal* other) : CFullSeal(other) {}

void CSanJiaoSeal::init()
{
    applyDefaults(kDefaults);
}
