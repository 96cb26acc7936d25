#pragma once

#include <QFont>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QTransform>

class CBianMa;
class CKuang;
class CWenZi;
class CWenZiPt;

// Numbers behind the drawing of texts, the code ring, the icon picture and the star. The
// drawing code only strokes and fills what these compute, so the geometry is tested without
// a painter. Lengths of elements are mm, results are scene units (0.01 mm) unless noted.

// Largest font pixel size a glyph is drawn at (a glyph 10 m high): sizes beyond it come only
// from damaged files and would make the font engine build enormous outlines.
constexpr int kMaxGlyphPixelSize = 1000000;
// Largest side of the icon picture scaled for one drawing, in device pixels.
constexpr int kMaxIconPixels = 16384;

// The font of a text's glyphs. A family name starting with '@' asks for vertical glyphs: the
// '@'s are dropped from the name and *vertical is set.
QFont sealGlyphFont(const CWenZi& text, bool* vertical);

// How far below the baseline a glyph is lifted so that the bottom of its em square stands on its
// anchor. The seal fonts the files name ("宋体") have a line box exactly one em high, where this
// is the font's descent; the CJK families that stand in for them here have taller line boxes, so
// the em square is found from an ideograph's ink, which CJK fonts centre in it. A font without
// ideographs falls back to its descent. Pixels of the font's size.
double sealGlyphLift(const QFont& font);

// How one glyph stands: `local` maps the glyph's own frame (font units = scene units, origin
// on the baseline start) into item coordinates; the painter's transform is applied after it.
struct GlyphBox
{
    bool drawable = false; // false when the glyph has no size (or an absurd one)
    QTransform local;
    int pixelSize = 0;   // font pixel size
    double penWidth = 0; // outline width
};
GlyphBox sealGlyphBox(const CWenZi& text, const CWenZiPt& place, bool vertical);

// The part of a closed polygon that lies inside `rect` (Sutherland-Hodgman), a closed polygon
// again, empty when nothing is inside. Inside the rectangle every point keeps its winding
// number, so filling the clipped polygons of a path with the winding rule inks there exactly
// what the whole path inks.
QPolygonF clipPolygonToRect(const QPolygonF& polygon, const QRectF& rect);

// Settings of the working text that draws a code ring along a frame that is not a diamond:
// a ring on an ellipse, one row along the bottom edge of any other shape. `work` starts as the
// standard text; its layout is left to the caller.
void setUpCodeRingText(CWenZi& work, const CBianMa& code, const CKuang& frame);
// The same for a diamond frame; here the placements are computed too (along the lower left
// edge with bAtShangBu, else along the upper right one) and marked valid.
void setUpDiamondCodeText(CWenZi& work, const CBianMa& code, const CKuang& frame);

// The ten points of a five-point star, outer and inner alternately, clockwise from the top,
// in a frame whose y axis points up (the drawing flips the painter). w, h, x, y: the icon's
// size and offset in mm.
QPolygonF sealStarPoints(double w, double h, double x, double y);
// The star's points moved inwards by z scene units (the filled star of a yin seal), with
// (qx, ry) the star's centre in the same frame.
QPolygonF sealStarInset(const QPolygonF& points, double qx, double ry, double z);

// Where the icon picture lands on the device, in device pixels: its centre and its size.
// viewIsWindow: the painter's viewport equals its window (screen, printer); then t, the
// painter's world transform with the seal's turn undone, maps the icon box. Otherwise the
// painter renders into an image through window and viewport, and the seal position sealPos
// (mm) places the icon. x, y, w, h: the icon's offset and size in mm. An empty size means
// there is nothing to draw.
struct IconBox
{
    QPointF centre;
    QSize size;
};
IconBox sealIconBox(bool viewIsWindow, const QTransform& t, const QRect& viewport, const QRect& window,
                    const QPointF& sealPos, double x, double y, double w, double h);
