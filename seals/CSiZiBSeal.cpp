#include "seals/CSiZiBSeal.h"

namespace {
using F = NameSealDefaults;
// frame width, height, line; sample, takes the given text; text box w, h; glyph w, h;
// rows, ring angle, layout flags; liner gap
const F kDefaults{SEAL_SIZIB, 13, 6, 0.8, "双姓名字", true, 11, 5, double(2.2f), double(3.2f), 1, 260, F::Row, 0.8};
}  // namespace

CSiZiBSeal::CSiZiBSeal(const QString& text)
{
    applyDefaults(kDefaults, text);
}

CSiZiBSeal::CSiZiBSeal(const CSiZiBSeal* other) : CNameSeal(other) {}

QList<QPointF> CSiZiBSeal::cellCorners() const
{
    const CellBox b = cellBox();
    // Equal gaps from the left edge to the right one; glyphs wider than a quarter overlap.
    const double gap = (diYiWenZi.dWidth - 4 * diYiWenZi.dZiWidth) * 100 / 3;
    const double step = b.cw + gap;
    QList<QPointF> cells;
    for (int i = 0; i < 4; ++i)
        cells.append(diYiWenZi.bLeftToRight ? QPointF(b.left + i * step, b.middleY)
                                            : QPointF(b.right - i * step, b.middleY));
    return cells;
}
