#include "seals/CHengLiangZiFSeal.h"

namespace {
using F = NameSealDefaults;
// frame width, height, line; sample, takes the given text; text box w, h; glyph w, h;
// rows, ring angle, layout flags; liner gap
const F kDefaults{SEAL_HENGLIANGZIF, 20, 20, 2, "姓名", false, 14, 39, 6, 13, 1, 260, F::Row, 0};
}  // namespace

CHengLiangZiFSeal::CHengLiangZiFSeal(const QString& text)
{
    applyDefaults(kDefaults, text);
}

CHengLiangZiFSeal::CHengLiangZiFSeal(const CHengLiangZiFSeal* other) : CNameSeal(other) {}

QList<QPointF> CHengLiangZiFSeal::cellCorners() const
{
    const CellBox b = cellBox();
    // Both centred on the box's middle line, so the box height plays no part.
    if (diYiWenZi.bLeftToRight)
        return {{b.left, b.middleY}, {b.right, b.middleY}};
    return {{b.right, b.middleY}, {b.left, b.middleY}};
}
