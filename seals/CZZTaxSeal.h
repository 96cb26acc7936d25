#pragma once

#include "seals/CFullSeal.h"

class QString;

// 增值税章, the VAT seal: a long, low 50 by 12 mm rectangle with a thin frame line and the
// company name in one straight row.
//
// Its record has no inner frame and no code ring: files written with this kind have always
// lacked them, so a seal read back keeps the constructor's inner frame and code ring.
// In memory (and in copies) the two are kept like in every other full seal.
class CZZTaxSeal : public CFullSeal
{
public:
    // The four strings are not used; callers pass empty ones.
    CZZTaxSeal(QString, QString, QString, QString);
    explicit CZZTaxSeal(const CZZTaxSeal* other);

    // Texts 1 to 4, liner, rotary lines, then the base record.
    void serialize(QDataStream& s) const override;
    void deserialize(QDataStream& s, short version) override;

private:
    void init();
};
