#pragma once

#include "document/CEditRecord.h"
#include "model/CWenZiPt.h"

class CWenZi;

// One glyph's placement and fine-tune changed on the glyph fine-tune page.
class CEditChangeWenZiPt : public CEditRecord
{
public:
    CEditChangeWenZiPt(LabelGraphicsView* view, CWenZi* wenZi, int index, CWenZiPt wenZiPt);
    void Operate() override;

    CWenZiPt wenZiPt;
    int index;
    CWenZi* wenZi;
};
