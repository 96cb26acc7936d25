#pragma once

#include "document/CEditChangeSingleChenLine.h"

// The inner frame edited on the frame page: the same line element as the liner, reached
// through the seal's GetNeiKuang / SetNeiKuang.
class CEditChangeSingleNeiKuang : public CEditChangeSingleChenLine
{
public:
    CEditChangeSingleNeiKuang(LabelGraphicsView* view, CSealBase* seal, CChenLine& line);
    void Operate() override;
};
