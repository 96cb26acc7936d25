#pragma once

#include "document/CEditElementRecord.h"
#include "elements/CRenYXSeal.h"

// An oblique line edited on its page, its inclination included.
class CEditRenYiLine : public CEditElementRecord<CRenYXSeal>
{
public:
    using CEditElementRecord::CEditElementRecord;
};
