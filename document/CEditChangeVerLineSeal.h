#pragma once

#include "document/CEditElementRecord.h"
#include "elements/CShuZXSeal.h"

// A vertical line edited on its page.
class CEditChangeVerLineSeal : public CEditElementRecord<CShuZXSeal>
{
public:
    using CEditElementRecord::CEditElementRecord;
};
