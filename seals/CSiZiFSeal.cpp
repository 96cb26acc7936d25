#include "seals/CSiZiFSeal.h"

namespace {
using F = NameSealDefaults;
// A small italic code on the frame line at the top, shown once it is given a text.
const F::Code kCode{0.9, 1.2, 3.8, 0, 30, 3, true, true};
// frame width, height, line; sample, takes the given text; text box w, h; glyph w, h;
// rows, ring angle, layout flags; liner gap
const F kDefaults{SEAL_SIZIF, 20, 20, 2, "姓名字印", true, 14, 14, 6, 6, 2, 260, F::Vertical, 0.8, &kCode};
}  // namespace

CSiZiFSeal::CSiZiFSeal()
{
    init();
}

CSiZiFSeal::CSiZiFSeal(const CSiZiFSeal* other) : CNameSeal(other) {}

void CSiZiFSeal::init()
{
    applyDefaults(kDefaults, QString());
}

QList<QPointF> CSiZiFSeal::cellCorners() const
{
    const CellBox b = cellBox();
    const QPointF lt(b.left, b.top), lb(b.left, b.bottom), rt(b.right, b.top), rb(b.right, b.bottom);
    if (!diYiWenZi.bHengXiang)  // by columns, each top to bottom
        return diYiWenZi.bLeftToRight ? QList<QPointF>{lt, lb, rt, rb} : QList<QPointF>{rt, rb, lt, lb};
    // by rows, the upper row first
    return diYiWenZi.bLeftToRight ? QList<QPointF>{lt, rt, lb, rb} : QList<QPointF>{rt, lt, rb, lb};
}
