#pragma once

#include "model/CSealBase.h"

// The star and the image element are drawn from their icon, which is as large as their frame.
// Their pages and undo records give both exactly w x h mm: the base resize solves the size for
// the element's turn and drifts (a 12 mm star asked for 12 mm again came back 12.37 mm wide).
// The icon's texture lines are drawn anew for the new size.
inline void setIconElementSize(CSealBase& element, double w, double h)
{
    element.mainKuang.dWidth = w;
    element.mainKuang.dHeight = h;
    element.sealIcon.SetSize(w, h);
    element.ResetImg();
}
