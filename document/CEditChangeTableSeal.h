#pragma once

#include "document/CEditElementRecord.h"
#include "elements/CTableSeal.h"

// A table edited on its page, its rows and columns included.
class CEditChangeTableSeal : public CEditElementRecord<CTableSeal>
{
public:
    using CEditElementRecord::CEditElementRecord;
};
