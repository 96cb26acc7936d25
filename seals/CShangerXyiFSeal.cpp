#include "seals/CShangerXyiFSeal.h"

namespace {
using F = NameSealDefaults;
// frame width, height, line; sample, takes the given text; text box w, h; glyph w, h;
// rows, ring angle, layout flags; liner gap
const F kDefaults{SEAL_SHANGERXYIF, 20, 20, 2, "双姓名", true, 14, 14, 6, 6, 1, 260, F::Row, 0};
}  // namespace

CShangerXyiFSeal::CShangerXyiFSeal(const QString& text)
{
    applyDefaults(kDefaults, text);
}

CShangerXyiFSeal::CShangerXyiFSeal(const CShangerXyiFSeal* other) : CNameSeal(other) {}

QList<QPointF> CShangerXyiFSeal::cellCorners() const
{
    const CellBox b = cellBox();
    // The lower glyph is drawn 1.5 times as wide and centred across the box.
    const QPointF lower(b.xo - 0.75 * b.cw, b.bottom);
    if (diYiWenZi.bLeftToRight)
        return {{b.left, b.top}, {b.right, b.top}, lower};
    return {{b.right, b.top}, {b.left, b.top}, lower};
}

int CShangerXyiFSeal::enlargedCell() const
{
    return 2;
}

double CShangerXyiFSeal::enlargedWidth() const
{
    return 1.5;
}
