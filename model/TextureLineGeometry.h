#pragma once

#include <QPointF>
#include <QRectF>

// Geometry of texture lines: the closed figures the frame's lines start and end on, walked
// by arc length from a fixed starting point, and the bend of a curved line. Scene units
// (0.01 mm) around the seal centre, y downward.

// Counts beyond the editor's range (kMaxTextureLineCount) come only from code that writes
// the fields directly; they are drawn as that many lines rather than stalling the drawing.
int cappedTextureLineCount(int n);

// Derived forms of one sealRand() draw: a position 0..10 along a step, and an icon draw 1..8.
int texturePositionDraw(int u);
int textureIconDraw(int u);

// A frame's outline moved inward by an inset; it shrinks to a point or a segment on the
// centre rather than turning inside out.
struct TextureFigure
{
    int type = 0;  // KUANG_TYPE family of the walk
    // rectangle family
    QRectF box;
    // ellipse: semi-axes
    double a = 0, b = 0;
    // diamond: its width, height and the frame box's angles
    double we = 0, he = 0, thetaX = 0, thetaY = 0;
    // triangle (apex down): left base corner, base length, height, base angle
    double x0 = 0, y0 = 0, base = 0, height = 0, beta = 0;

    double perimeter = 0;
    double width = 0;  // the width a curved line's bend is measured against

    QPointF at(double s) const;
    double side() const;  // diamond and triangle side length
};

// The figure of a frame W × H (scene units) of the given shape moved inward by `inset`.
// Chamfered and rounded rectangles walk their box.
TextureFigure textureFigure(int kuangType, double width, double height, double inset);

// Sets pts[1] and pts[2], the control points of an S-shaped wave from pts[0] to pts[3]
// whose bend turns with `angle`. When the ends coincide the controls are the ends.
void CReateBezer(QPointF* pts, double angle);
