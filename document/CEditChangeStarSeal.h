#pragma once

#include "document/CEditElementRecord.h"
#include "elements/CStarXSeal.h"

// A star edited on its page.
class CEditChangeStarSeal : public CEditElementRecord<CStarXSeal>
{
public:
    using CEditElementRecord::CEditElementRecord;
};
