/*
 * Fills a new framed shape from its table: shared seal values first, then stroke flags and the
 * code ring.
 */
#include "elements/CFramedShape.h"

CFramedShape::CFramedShape(const FramedShapeDefaults& d)
{
    applyDefaults(d.seal);
    for (int i = 0; i < 4; ++i)
        text(i).bXiPenWidth = d.thinTexts[size_t(i)];
    const FramedShapeDefaults::CodeRing& c = d.codeRing;
    bianMa = CBianMa("宋体", "", c.ziWidth, c.ziHeight, c.length, c.offset, c.angle, 0, c.atFrame, false,
                     false, false);
}
