#pragma once

#include "document/CEditRecord.h"
#include "model/CBianMa.h"

class CSealBase;

// The code ring edited on the code page; exchanged through GetSealBianMa / SetSealBianMa.
class CEditSingleBianMa : public CEditRecord
{
public:
    CEditSingleBianMa(LabelGraphicsView* view, CSealBase* seal, CBianMa& bianMa);
    void Operate() override;

    CBianMa bianMa;
    CSealBase* seal;
};
