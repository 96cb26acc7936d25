#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>

#include <array>

// Plain geometry of the canvas, in scene units (0.01 mm): the handles of a single selection,
// dragging them, the rubber band's rule and the grid. The scene draws and the view hit-tests
// with the same functions, so what the user sees is what the mouse finds.

// Half the side of a handle square: the handles are 2 mm squares.
constexpr double kHandleHalf = 100;

// The eight handle points of r: top-left, top middle, top-right, right middle, bottom-right,
// bottom middle, bottom-left, left middle. The view tests them in this order.
std::array<QPointF, 8> selectionHandlePoints(const QRectF& r);
// The square drawn and hit-tested round a handle point.
QRectF selectionHandleSquare(const QPointF& p);
// Index of the first handle of r whose square holds pt (edges included), or -1.
int selectionHandleAt(const QRectF& r, const QPointF& pt);
// The frame after handle `handle` moved by d. The frame is not normalised: an edge dragged past
// the opposite one gives a negative width or height, as the user dragged it.
QRectF dragSelectionHandle(QRectF frame, int handle, const QPointF& d);

// The rectangle spanned by two points, with non-negative width and height.
QRectF spannedRect(const QPointF& a, const QPointF& b);
// The rubber band takes an item whose rectangle it holds whole, or that holds a band corner.
bool bandSelects(const QRectF& band, const QRectF& item);

// The device pixels a rectangle in device coordinates touches, grown by `margin` pixels on every
// side: what a repaint of it must cover. Whatever lies far past any screen (a seal far off the
// page, a rectangle that is not a number) is first cut to a range whose integer arithmetic
// cannot overflow; no widget shows pixels out there.
QRect devicePixelsAround(const QRectF& device, int margin);

// Spacing of the page grid: 10 mm.
constexpr int kGridStep = 1000;
// Whole-unit positions of grid lines through the origin every kGridStep that lie within
// [from, to], ascending.
QList<int> gridLinePositions(double from, double to);

// The dashes of a dashed outline of r, as Qt's pens lay them out: starting at the top-left
// corner and going round clockwise, `on` long and `off` apart (scene units), a dash that turns a
// corner taking the corner point. Only dashes whose points come within `reach` of `within` are
// given, in order round the outline, so that a repaint of part of the outline draws the very
// dashes a repaint of all of it draws there.
QList<QPolygonF> outlineDashes(const QRectF& r, double on, double off, const QRectF& within, double reach);
