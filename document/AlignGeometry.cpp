/*
 * Works out new centres from positions and rectangles alone, touching no item, so callers can
 * compute a whole selection before moving anything. Centring copies a coordinate of the reference;
 * edge cases shift the old centre by the distance between edges, leaving the other coordinate
 * alone.
 */
#include "document/AlignGeometry.h"

QPointF alignedCentre(SealAlign how, const QPointF& c, const QRectF& r, const QPointF& refCentre,
                      const QRectF& refRect)
{
    switch (how) {
    case SealAlign::CenterXY:
        return refCentre;
    case SealAlign::CenterX:
        return QPointF(refCentre.x(), c.y());
    case SealAlign::CenterY:
        return QPointF(c.x(), refCentre.y());
    case SealAlign::Left:
        return QPointF(c.x() + (refRect.left() - r.left()) / 100, c.y());
    case SealAlign::Right:
        return QPointF(c.x() + (refRect.right() - r.right()) / 100, c.y());
    case SealAlign::Top:
        return QPointF(c.x(), c.y() + (refRect.top() - r.top()) / 100);
    case SealAlign::Bottom:
        return QPointF(c.x(), c.y() + (refRect.bottom() - r.bottom()) / 100);
    }
    return c;
}

QPointF pageAlignedCentre(PageAlign how, const QPointF& c, const QRectF& block, const QSizeF& page)
{
    // The page starts at (0, 0). A block ending at 4500 on a page 21000 wide moves right by (21000
    // - 4500) / 100 = 165 mm.
    switch (how) {
    case PageAlign::Left:
        return QPointF(c.x() - block.left() / 100, c.y());
    case PageAlign::Right:
        return QPointF(c.x() + (page.width() - block.right()) / 100, c.y());
    case PageAlign::Top:
        return QPointF(c.x(), c.y() - block.top() / 100);
    case PageAlign::Bottom:
        return QPointF(c.x(), c.y() + (page.height() - block.bottom()) / 100);
    }
    return c;
}
