#pragma once

#include "document/CEditElementRecord.h"
#include "elements/CHuXSeal.h"

// An arc edited on its page, its start and end angles included.
class CEditHuLine : public CEditElementRecord<CHuXSeal>
{
public:
    using CEditElementRecord::CEditElementRecord;
};
