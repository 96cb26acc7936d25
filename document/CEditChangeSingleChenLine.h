#pragma once

#include "document/CEditRecord.h"
#include "model/CChenLine.h"

class CSealBase;

// The liner edited on the frame page; exchanged through the seal's GetChenXian / SetChenXian.
class CEditChangeSingleChenLine : public CEditRecord
{
public:
    CEditChangeSingleChenLine(LabelGraphicsView* view, CSealBase* seal, CChenLine& line);
    void Operate() override;

    CChenLine chenLine;
    CSealBase* seal;
};
