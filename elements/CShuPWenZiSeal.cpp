#include "elements/CShuPWenZiSeal.h"

namespace {
// kind, box w, h, glyph w, h, rows, ring, arc at top, angle
const TextElementDefaults kDefaults{SEAL_SHUPWENZI, 70, 6.5, 6, 6.5, true, false, false, 235};
} // namespace

CShuPWenZiSeal::CShuPWenZiSeal(QString text) : CTextElement(kDefaults, text) {}

CShuPWenZiSeal::CShuPWenZiSeal(const CShuPWenZiSeal* other) : CTextElement(other) {}
