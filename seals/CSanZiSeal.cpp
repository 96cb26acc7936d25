#include "seals/CSanZiSeal.h"

namespace {
using F = NameSealDefaults;
// frame width, height, line; sample, takes the given text; text box w, h; glyph w, h;
// rows, ring angle, layout flags; liner gap
const F kDefaults{SEAL_SANZI, 13, 6, 0.8, "姓名字", true, 10.5, 5, double(3.1f), double(3.3f), 1, 260, F::Row, 0};
}  // namespace

CSanZiSeal::CSanZiSeal(const QString& text)
{
    applyDefaults(kDefaults, text);
}

CSanZiSeal::CSanZiSeal(const CSanZiSeal* other) : CNameSeal(other) {}

QList<QPointF> CSanZiSeal::cellCorners() const
{
    const CellBox b = cellBox();
    // Left edge, centre and right edge of the box, on its middle line.
    if (diYiWenZi.bLeftToRight)
        return {{b.left, b.middleY}, {b.middleX, b.middleY}, {b.right, b.middleY}};
    return {{b.right, b.middleY}, {b.middleX, b.middleY}, {b.left, b.middleY}};
}
