#include "seals/CLiangZiSeal.h"

namespace {
using F = NameSealDefaults;
// frame width, height, line; sample, takes the given text; text box w, h; glyph w, h;
// rows, ring angle, layout flags; liner gap
const F kDefaults{SEAL_LIANGZI, 13, 6, 0.8, "姓名", true, 9.5, 5, 4, 3.5, 1, 260, F::Row, 0};
}  // namespace

CLiangZiSeal::CLiangZiSeal(const QString& text)
{
    applyDefaults(kDefaults, text);
}

CLiangZiSeal::CLiangZiSeal(const CLiangZiSeal* other) : CNameSeal(other) {}
