#include "seals/CZuoYiYerFSeal.h"

namespace {
using F = NameSealDefaults;
// frame width, height, line; sample, takes the given text; text box w, h; glyph w, h;
// rows, ring angle, layout flags; liner gap
const F kDefaults{SEAL_ZUOYIYERF, 20, 20, 2, "姓名印", false, 14, 14, 6, 6, 1, 235, F::LeftToRight, 0};
}  // namespace

CZuoYiYerFSeal::CZuoYiYerFSeal(const QString& text)
{
    applyDefaults(kDefaults, text);
}

CZuoYiYerFSeal::CZuoYiYerFSeal(const CZuoYiYerFSeal* other) : CNameSeal(other) {}

QList<QPointF> CZuoYiYerFSeal::cellCorners() const
{
    const CellBox b = cellBox();
    // The left glyph is drawn twice as tall and centred on the box's middle line.
    return {{b.right, b.top}, {b.right, b.bottom}, {b.left, b.ch + b.yo}};
}

int CZuoYiYerFSeal::enlargedCell() const
{
    return 2;
}

double CZuoYiYerFSeal::enlargedHeight() const
{
    return 2;
}
