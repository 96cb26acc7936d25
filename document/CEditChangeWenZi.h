#pragma once

#include "document/CEditRecord.h"
#include "model/CWenZi.h"

// A text edited on the text pages. The whole text travels, its glyph placements and their
// layout flag included, so fine-tuning made before the edit comes back with an undo.
class CEditChangeWenZi : public CEditRecord
{
public:
    CEditChangeWenZi(LabelGraphicsView* view, CWenZi* wenZi, CWenZi& old);
    void Operate() override;

    CWenZi saved;
    CWenZi* wenZi;
};
