#pragma once

#include "document/CEditRecord.h"
#include "model/CIcon.h"

// The icon edited on the icon page. The icon's colour and anti-colour flag follow the seal and
// are not part of the exchange.
class CEditSingleIcon : public CEditRecord
{
public:
    CEditSingleIcon(LabelGraphicsView* view, CIcon* icon, CIcon& old);
    void Operate() override;

    CIcon saved;
    CIcon* icon;
};
