#include "seals/CShuLiangZiFSeal.h"

namespace {
using F = NameSealDefaults;
// frame width, height, line; sample, takes the given text; text box w, h; glyph w, h;
// rows, ring angle, layout flags; liner gap
const F kDefaults{SEAL_SHULIANGZIF, 20, 20, 2, "姓名", true, 15.5, 14, 13, 6, 1, 260, F::LeftToRight, 0};
}  // namespace

CShuLiangZiFSeal::CShuLiangZiFSeal(const QString& text)
{
    applyDefaults(kDefaults, text);
}

CShuLiangZiFSeal::CShuLiangZiFSeal(const CShuLiangZiFSeal* other) : CNameSeal(other) {}
