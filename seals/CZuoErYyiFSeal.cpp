#include "seals/CZuoErYyiFSeal.h"

namespace {
using F = NameSealDefaults;
// frame width, height, line; sample, takes the given text; text box w, h; glyph w, h;
// rows, ring angle, layout flags; liner gap
const F kDefaults{SEAL_ZUOERYYIF, 20, 20, 2, "姓名印", true, 14, 14, 6, 6, 1, 260, F::LeftToRight, 0};
}  // namespace

CZuoErYyiFSeal::CZuoErYyiFSeal(const QString& text)
{
    applyDefaults(kDefaults, text);
}

CZuoErYyiFSeal::CZuoErYyiFSeal(const CZuoErYyiFSeal* other) : CNameSeal(other) {}

QList<QPointF> CZuoErYyiFSeal::cellCorners() const
{
    const CellBox b = cellBox();
    // The right glyph is drawn twice as tall and centred on the box's middle line.
    return {{b.left, b.bottom}, {b.left, b.top}, {b.right, b.ch + b.yo}};
}

int CZuoErYyiFSeal::enlargedCell() const
{
    return 2;
}

double CZuoErYyiFSeal::enlargedHeight() const
{
    return 2;
}
