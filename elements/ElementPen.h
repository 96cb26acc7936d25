#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>

// The pen of the line and arc elements: a solid line of the element's colour, its width
// the frame's line width (mm, drawn in 0.01 mm), with round ends. An ink-texture brush,
// when the element has one, takes the place of the solid colour.
inline QPen elementLinePen(const QColor& colour, double lineWidthMm, const QBrush* texture)
{
    QPen pen(QBrush(colour), 100 * lineWidthMm, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCapStyle(Qt::RoundCap);
    if (texture)
        pen.setBrush(*texture);
    return pen;
}

#include "model/CSealBase.h"

// The part of an element that its line page edits and a snapshot record puts back: position,
// colour (which also recolours the icon and drops the raster cache) and the frame's geometry.
inline void assignPlacedFrame(CSealBase& to, const CSealBase& from)
{
    to.SetCenterPt(from.GetCenterPt());
    to.SetColor(from.color);
    to.mainKuang = from.mainKuang;
}

#include <QLineF>
#include <QPainter>

#include <memory>

#include "model/SealStroke.h"

// One straight line of a line element in its pen, in 0.01 mm around the element's centre.
inline void drawElementLine(const CSealBase& e, QPainter* p, const QLineF& line)
{
    const std::unique_ptr<QBrush> texture(e.CreateTextureBrush());
    sealDrawLines(p, {line}, elementLinePen(e.color, e.mainKuang.dLineWidth, texture.get()));
}
