#pragma once

#include <cmath>

// New over old frame size along one axis, by which a seal's texts follow a resize. A frame
// that had no extent on that axis gives no ratio to scale by, so the text boxes keep their
// size there instead of becoming infinite.
inline double frameSideRatio(double now, double before)
{
    if (!(before > 0))
        return 1;
    const double r = now / before;
    return std::isfinite(r) ? r : 1;
}
