#pragma once

#include "document/CEditElementRecord.h"
#include "elements/CImageSeal.h"

// A picture element edited on the image page: position, picture and size.
class CEditChangeImageSeal : public CEditElementRecord<CImageSeal>
{
public:
    using CEditElementRecord::CEditElementRecord;
};
