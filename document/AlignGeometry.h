#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where alignment puts an item. Centres are in mm, rectangles and the page in scene units
// (0.01 mm), hence the division by 100 when an edge distance becomes a centre shift.

enum class SealAlign
{
    CenterXY,
    CenterX,
    CenterY,
    Left,
    Right,
    Top,
    Bottom
};
enum class PageAlign
{
    Left,
    Right,
    Top,
    Bottom
};

// The new centre of an item with centre c and rectangle r lined up with a reference item.
QPointF alignedCentre(SealAlign how, const QPointF& c, const QRectF& r, const QPointF& refCentre,
                      const QRectF& refRect);

// The new centre of an item of a selection whose bounding rectangle is block, when the block is
// pushed against an edge of the page: every item of the selection moves by the same offset.
QPointF pageAlignedCentre(PageAlign how, const QPointF& c, const QRectF& block, const QSizeF& page);
