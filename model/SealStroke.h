#pragma once

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <memory>

class QPainter;

// Every stroke of the seals and elements is drawn here. Qt's rasteriser works along the whole
// extent of a stroke, not only where the device shows it: a texture line of 99999 mm costs
// about a second however little of it is seen. On raster devices a wide stroke is therefore
// drawn as what the device shows of it, with the pixels of the whole stroke:
// - a stroke whose outline holds all that is shown (the device within the current clip) is a
//   fill of that;
// - a stroke reaching far past the device is outlined and filled only where it can show;
// - anything else, and every thin or cosmetic pen (width 0, or a few device pixels), is Qt's
//   own stroke. Printers, PDF and other vector devices always get Qt's stroke: their vectors
//   stay whole.

// Pens at most this many device pixels wide are thin: Qt's stroke of them costs little
// however far they reach, and a thin stroke's antialiased outline is Qt's own business.
constexpr double kThinStrokePixels = 4;

// Strokes of one pen drawn one after the other by one painter, where nothing but the same
// ink is painted between them (a text's glyph outlines and glyph fills, a table's grid). Once
// a stroke of an opaque solid pen has covered all that is shown, later strokes can change no
// pixel and cost nothing. From the second wide stroke of such a pen on, the batch learns which
// tiles of the device hold that ink in every pixel, and draws each further stroke only where
// it can still change a pixel: many wide strokes over one another cost about what the part of
// their union's rim they reach costs.
class SealStrokes
{
public:
    explicit SealStrokes(QPainter* painter);
    ~SealStrokes();
    SealStrokes(const SealStrokes&) = delete;
    SealStrokes& operator=(const SealStrokes&) = delete;

    void strokePath(const QPainterPath& path, const QPen& pen);
    // As the painter's drawLines with `pen` would draw them; the painter's pen is left as `pen`.
    void drawLines(const QList<QLineF>& lines, const QPen& pen);
    // The outline of a closed polygon, as the painter's drawPolygon with `pen` and no brush.
    void drawPolygonOutline(const QPolygonF& polygon, const QPen& pen);

private:
    struct Learnt;
    // What the batch knows of `pen`'s ink on what is shown, once it is worth learning.
    Learnt* learning(const QPen& pen, const QRectF& shown);
    bool coveredAlready(const QPen& pen) const;
    void noteCovered(const QPen& pen, const QRectF& shown);

    QPainter* p;
    int wideStrokes = 0;
    std::unique_ptr<Learnt> learnt;
    bool covered = false;
    QColor coveredInk;
    QRectF coveredShown; // device pixels
};

// One stroke on its own.
void sealStrokePath(QPainter* p, const QPainterPath& path, const QPen& pen);
void sealDrawLines(QPainter* p, const QList<QLineF>& lines, const QPen& pen);
void sealDrawPolygonOutline(QPainter* p, const QPolygonF& polygon, const QPen& pen);

// Plain geometry behind the strokes, in the pen's own coordinates unless noted.

// How wide `pen` lands on the device at most, in device pixels (0 for a cosmetic pen).
double strokeDevicePixels(const QPen& pen, const QTransform& toDevice);

// Whether the stroke of the polyline `line` (closed when its ends meet) with half width `half`
// and the given cap holds every point of the convex polygon `window` at least `margin` inside
// its outline, whatever the joins (each holds at least its bevel). A yes is certain; a no may
// only mean the test could not tell.
bool strokeCoversWindow(const QPolygonF& line, double half, Qt::PenCapStyle cap, const QPolygonF& window,
                        double margin);

// The subpaths of `path`, each a path of its own (curves kept).
QList<QPainterPath> pathSubpaths(const QPainterPath& path);
