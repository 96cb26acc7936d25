#pragma once

#include "document/CEditElementRecord.h"
#include "elements/CShuiPXSeal.h"

// A horizontal line edited on its page: position, colour and frame.
class CEditShuiPingXian : public CEditElementRecord<CShuiPXSeal>
{
public:
    using CEditElementRecord::CEditElementRecord;
};
