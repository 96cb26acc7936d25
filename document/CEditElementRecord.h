#pragma once

#include "document/CEditRecord.h"

// A drawing element (line, arc, star, table, picture) edited on its page. The element is a seal
// item of its own, so the saved state is a spare element of the same class that the old state is
// assigned to: what undo restores is exactly what that class's assignment copies.
template <class Element> class CEditElementRecord : public CEditRecord
{
public:
    CEditElementRecord(LabelGraphicsView* view, Element* live, Element& old) : CEditRecord(view), element(live)
    {
        saved = old;
    }

    void Operate() override
    {
        if (element) {
            Element held;
            held = *element;
            *element = saved;
            saved = held;
            // The element may be blurred or a group member, whose raster nothing else drops.
            element->ResetImg();
        }
        CEditRecord::Operate();
    }

    Element saved;
    Element* element;
};
