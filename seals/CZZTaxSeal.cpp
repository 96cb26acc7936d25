#include "seals/CZZTaxSeal.h"

#include <QString>

namespace {
using F = FullSealDefaults;
const F kDefaults{
    SEAL_ZZTAX,
    // frame: height, width, line width, shape, corner
    {12, 50, 0.3, KUANG_RECT, 0},
    // inner frame, liner: line width, gap
    {0, 0.8},
    {0, 0.8},
    // rotary lines: line width, width, height, gap, x, y, centre line, run out to the frame
    {0, 20, 6, 0, 0, 0, false, true},
    // icon: shown, star, width, height
    {true, false, 5, 5},
    // texts: string, box w, h, glyph w, h, y offset, ring angle, layout
    {{
        {"江北青禾应用软件公司", 48, 11, 3, 5, 0, 235, F::Row | F::ArcAtTop},
        {},
        {},
        {},
    }},
};
}  // namespace

CZZTaxSeal::CZZTaxSeal(QString, QString, QString, QString)
{
    init();
}

CZZTaxSeal::CZZTaxSeal(const CZZTaxSeal* other) : CFullSeal(other) {}

void CZZTaxSeal::init()
{
    applyDefaults(kDefaults);
}

void CZZTaxSeal::serialize(QDataStream& s) const
{
    writeRecord(s, false);
}

void CZZTaxSeal::deserialize(QDataStream& s, short version)
{
    readRecord(s, version, false);
}
