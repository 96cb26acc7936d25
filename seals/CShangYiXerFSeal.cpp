#include "seals/CShangYiXerFSeal.h"

namespace {
using F = NameSealDefaults;
// frame width, height, line; sample, takes the given text; text box w, h; glyph w, h;
// rows, ring angle, layout flags; liner gap
const F kDefaults{SEAL_SHANGYIXERF, 20, 20, 2, "姓名字", true, 15, 14, 7, 6.5, 1, 260, F::Row, 0};
}  // namespace

CShangYiXerFSeal::CShangYiXerFSeal(const QString& text)
{
    applyDefaults(kDefaults, text);
}

CShangYiXerFSeal::CShangYiXerFSeal(const CShangYiXerFSeal* other) : CNameSeal(other) {}

QList<QPointF> CShangYiXerFSeal::cellCorners() const
{
    const CellBox b = cellBox();
    // The upper glyph is drawn 1.5 times as wide and centred across the box.
    const QPointF upper(b.xo - 0.75 * b.cw, b.top);
    if (diYiWenZi.bLeftToRight)
        return {upper, {b.left, b.bottom}, {b.right, b.bottom}};
    return {upper, {b.right, b.bottom}, {b.left, b.bottom}};
}

int CShangYiXerFSeal::enlargedCell() const
{
    return 0;
}

double CShangYiXerFSeal::enlargedWidth() const
{
    return 1.5;
}

// Emptying the name and typing a new one keeps the fine-tuning of the cells.
bool CShangYiXerFSeal::keepsCellsWhileEmpty() const
{
    return true;
}
