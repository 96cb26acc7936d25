#include "elements/CHuanPWenZiSeal.h"

namespace {
// kind, box w, h, glyph w, h, rows, ring, arc at top, angle
const TextElementDefaults kDefaults{SEAL_HUANPWENZI, 42, 39, 4.5, 7.5, false, true, true, 235};
} // namespace

CHuanPWenZiSeal::CHuanPWenZiSeal(QString text) : CTextElement(kDefaults, text) {}

CHuanPWenZiSeal::CHuanPWenZiSeal(const CHuanPWenZiSeal* other) : CTextElement(other) {}
