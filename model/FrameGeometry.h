#pragma once

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

class CKuang;
class CZhuanLun;

// Outlines of the six frame shapes, in scene units (0.01 mm) centred on the seal centre with
// y downward. The frame drawing only strokes and fills what these functions compute, so the
// geometry can be checked without a painter.

// One frame as drawn: a main frame at 100 × its millimetres, or an inner frame or liner
// derived from it.
struct FrameShape
{
    int type = 0;          // KUANG_TYPE; any other value draws nothing
    double height = 0;     // H
    double width = 0;      // W
    double lineWidth = 0;  // t, the band
    double corner = 0;     // C: chamfer, corner radius; its sign turns the triangle
};

FrameShape frameShapeOf(const CKuang& k);

// The inner frame or liner of the given width that runs inside `main`'s band, separated from
// it by `jianJu` (both mm). False when nothing is drawn: no width, or an unknown shape.
bool derivedFrameShape(const CKuang& main, double lineWidth, double jianJu, FrameShape* out);

// Rectangle and ellipse. Yang strokes `band` with a pen `bandWidth` wide, or fills `outer`
// when the band covers the whole frame (`solid`); yin fills `face` and hairlines `outer`.
struct BoxFrame
{
    QRectF outer;
    QRectF band;
    double bandWidth = 0;
    QRectF face;
    bool solid = false;
};

BoxFrame rectangleFrame(const FrameShape& f);
BoxFrame ellipseFrame(const FrameShape& f);

// The four outline shapes: yang strokes the outer outline with a 1-unit pen and fills the
// ring between the outlines; yin hairlines the outer outline and fills the inner one.
// The rounded rectangle is given by its boxes and radii, the others by their corners.
struct OutlineFrame
{
    bool rounded = false;
    QPolygonF outer;
    QPolygonF inner;
    QRectF outerRect;
    QRectF innerRect;
    double outerRadius = 0;  // 0: square corners
    double innerRadius = 0;

    QPainterPath outerPath() const;
    QPainterPath innerPath() const;
    // Both outlines under the odd-even rule: the yang band.
    QPainterPath ringPath() const;
};

OutlineFrame yuanRectangleFrame(const FrameShape& f);
OutlineFrame qieRectangleFrame(const FrameShape& f);
OutlineFrame lingXingFrame(const FrameShape& f);
OutlineFrame sanJiaoFrame(const FrameShape& f);

// The octagon with corners cut by k, starting on the top side; two points of a side that
// meet or cross both go to the side's middle.
QPolygonF chamferOctagon(double xl, double yt, double xr, double yb, double k);

// The lines of a rotary window in drawing order: the two halves of the centre line, or the
// four half edges and the two sides of the box. Empty when the line width is not positive.
QList<QLineF> zhuanLunLines(const CZhuanLun& z, const CKuang& main);
