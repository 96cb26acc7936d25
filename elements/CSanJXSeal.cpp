#include "elements/CSanJXSeal.h"

namespace {
const FramedShapeDefaults kDefaults{
    {
        SEAL_SANJX,
        // frame: height, width, line width, shape, corner
        {38.97, 45, 1.2, KUANG_SANJIAO, 0},
        // inner frame, liner: line width, gap
        {0, 8},
        {0, 0.8},
        // rotary lines: line width, width, height, gap, x, y (up), centre line, run out to the frame
        {0, 20, 6, 0, 0, -5.5, false, false},
        // icon: shown, star, width, height
        {true, false, 5, 5},
        // texts
        kStandardShapeTexts,
    },
    // thin strokes of texts 1 to 4
    {false, false, false, false},
    // code ring: glyph w, h, length, offset, angle, on the frame line
    {0.8, 1.1, 8, 6, 30, true},
};
} // namespace

CSanJXSeal::CSanJXSeal() : CFramedShape(kDefaults) {}

CSanJXSeal::CSanJXSeal(const CSanJXSeal* other) : CFramedShape(other) {}
