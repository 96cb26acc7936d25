#pragma once

#include "document/CEditRecord.h"

class CWenZi;

// The rotation of a whole text (dWenZiJiao, degrees) changed on the glyph fine-tune page.
class CEditChangeWenZiJiao : public CEditRecord
{
public:
    CEditChangeWenZiJiao(LabelGraphicsView* view, CWenZi* wenZi, double wenZiJiao);
    void Operate() override;

    double wenZiJiao;
    CWenZi* wenZi;
};
