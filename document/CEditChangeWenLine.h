#pragma once

#include "document/CEditRecord.h"
#include "model/CWenLine.h"

class CSealBase;

// The main frame's texture-line settings edited on the texture-line page.
class CEditChangeWenLine : public CEditRecord
{
public:
    CEditChangeWenLine(LabelGraphicsView* view, CSealBase* seal, CWenLine& wenLine);
    void Operate() override;

    CWenLine wenLine;
    CSealBase* seal;
};
