#pragma once

#include "document/CEditRecord.h"
#include "model/CKuang.h"

class CSealBase;

// The main frame's geometry edited on the frame page. Only the geometry travels: the frame's
// texture-line settings stay as they are now (they have a record of their own).
class CEditChangeSingleKuang : public CEditRecord
{
public:
    CEditChangeSingleKuang(LabelGraphicsView* view, CSealBase* seal, CKuang kuang);
    void Operate() override;

    CKuang kuang;
    CSealBase* seal;
};
