#include "model/SealStroke.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/SealDrawingGeometry.h"

namespace {

// Antialiasing reaches a pixel beyond an edge: what is shown is taken this much larger, so
// that its border pixels are filled or outlined exactly as the whole stroke would be.
constexpr double kBorderPixels = 2;
// Curves are flattened to within half a device pixel; a covering test keeps this much more
// than that away from the outline.
constexpr double kCoverMarginPixels = 1.5;

double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double length(const QPointF& v)
{
    return std::hypot(v.x(), v.y());
}

double distanceToSegment(const QPointF& q, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double len2 = dot(ab, ab);
    const double t = len2 > 0 ? std::clamp(dot(q - a, ab) / len2, 0.0, 1.0) : 0.0;
    return length(q - (a + t * ab));
}

// The smallest factor by which a unit length may shrink on the way to the device.
double smallestScale(const QTransform& t)
{
    const double a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
    const double s = a * a + b * b + c * c + d * d;
    const double det = a * d - b * c;
    const double root = std::sqrt(std::max(0.0, s * s - 4 * det * det));
    return std::sqrt(std::max(0.0, (s - root) / 2));
}

double largestScale(const QTransform& t)
{
    const double a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
    const double s = a * a + b * b + c * c + d * d;
    const double det = a * d - b * c;
    const double root = std::sqrt(std::max(0.0, s * s - 4 * det * det));
    return std::sqrt((s + root) / 2);
}

// The polyline without repeated points.
QPolygonF withoutRepeats(const QPolygonF& line)
{
    QPolygonF out;
    out.reserve(line.size());
    for (const QPointF& pt : line) {
        if (out.isEmpty() || out.last() != pt)
            out.append(pt);
    }
    return out;
}

// Every corner of `window` lies in the rectangle the segment a-b sweeps with half width
// `half` (extended by a square cap of `before` and `after` at its ends), `margin` inside.
bool segmentHolds(const QPointF& a, const QPointF& b, double half, double before, double after,
                  const QPolygonF& window, double margin)
{
    const QPointF ab = b - a;
    const double len = length(ab);
    if (!(len > 0))
        return false;
    const QPointF t = ab / len;
    for (const QPointF& q : window) {
        const double along = dot(q - a, t), across = std::abs(cross(t, q - a));
        if (along < margin - before || along > len + after - margin || across > half - margin)
            return false;
    }
    return true;
}

// What a painter shows: its device within its clip, in device pixels.
QRectF shownRect(const QPainter* p, const QTransform& toDevice)
{
    const QPaintDevice* device = p->device();
    QRectF shown(0, 0, device->width(), device->height());
    if (p->hasClipping())
        shown &= toDevice.mapRect(p->clipBoundingRect());
    return shown;
}

bool opaqueSolid(const QPainter* p, const QPen& pen)
{
    return pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255 && p->opacity() >= 1 &&
           p->compositionMode() == QPainter::CompositionMode_SourceOver;
}

// The answer of one stroke: how it was drawn.
enum class Drawn
{
    ByQt,
    Covered,
    InParts
};

// What is shown, as a window for the covering test: in device pixels with the antialiasing
// border, and in the pen's coordinates.
struct Window
{
    Window(const QRectF& shown, const QTransform& toDevice)
        : device(shown.adjusted(-kBorderPixels, -kBorderPixels, kBorderPixels, kBorderPixels)),
          toPen(toDevice.inverted()), inPen(toPen.map(QPolygonF(device))),
          margin(kCoverMarginPixels / smallestScale(toDevice))
    {
    }

    // Fills the window if the stroke of `polyline` (device pixels) holds it.
    bool fillIfCovered(QPainter* p, const QPolygonF& polyline, const QPen& pen) const
    {
        if (!strokeCoversWindow(toPen.map(polyline), pen.widthF() / 2, pen.capStyle(), inPen, margin))
            return false;
        QPainterPath fill;
        fill.addPolygon(inPen);
        fill.closeSubpath();
        p->fillPath(fill, pen.brush());
        return true;
    }

    QRectF device;
    QTransform toPen;
    QPolygonF inPen;
    double margin;
};

// Adds to `visible` (in the pen's coordinates, `toPen`) the parts within `rects` (device pixels)
// of the stroke outline `outline`. Its curves are flattened as the raster engine flattens them
// (to a quarter of a device pixel: half a pixel of twice the size), so that the outline fills
// the pixels of Qt's own stroke (a few edge pixels antialiased up to an eighth of the range
// apart, as Qt's own stroke differs between devices); rects that do not overlap keep each
// pixel's coverage.
void addClippedOutline(QPainterPath& visible, const QPainterPath& outline, const QTransform& toDevice,
                       const QTransform& toPen, const QList<QRectF>& rects)
{
    const QTransform twice = toDevice * QTransform::fromScale(2, 2);
    const QTransform halved = QTransform::fromScale(0.5, 0.5);
    for (const QPolygonF& polygon : outline.toSubpathPolygons(twice)) {
        const QPolygonF device = halved.map(polygon);
        const QRectF bounds = device.boundingRect();
        for (const QRectF& rect : rects) {
            if (!bounds.intersects(rect))
                continue;
            const QPolygonF clipped = clipPolygonToRect(device, rect);
            if (!clipped.isEmpty())
                visible.addPolygon(toPen.map(clipped));
        }
    }
}

bool isOneLine(const QPainterPath& path)
{
    return path.elementCount() == 2 && path.elementAt(1).isLineTo();
}

// How far the stroke of `pen` reaches past its line, in the pen's coordinates: square caps and
// bevels at most √2 half widths; miters as far as their limit lets them.
double strokeReach(const QPen& pen)
{
    double reachFactor = std::sqrt(2.0);
    if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin)
        reachFactor = std::max(reachFactor, pen.miterLimit());
    return pen.widthF() / 2 * reachFactor;
}

// The stroke of `path` with `pen`, where `toDevice` is the painter's and the pen is wide on a
// raster device. `shown` is what the device shows, in device pixels.
Drawn strokeWide(QPainter* p, const QPainterPath& path, const QPen& pen, const QTransform& toDevice,
                 const QRectF& shown)
{
    const Window window(shown, toDevice);
    const double reach = strokeReach(pen);
    const QRectF whole = toDevice.mapRect(path.controlPointRect().adjusted(-reach, -reach, reach, reach));
    const QRectF& w = window.device;
    const QRectF near = w.adjusted(-w.width(), -w.height(), w.width(), w.height());
    if (near.contains(whole)) {
        p->strokePath(path, pen);
        return Drawn::ByQt;
    }

    const QList<QPainterPath> subpaths = pathSubpaths(path);
    QList<const QPainterPath*> parts;
    for (const QPainterPath& sub : subpaths) {
        const QRectF reached =
            toDevice.mapRect(sub.controlPointRect().adjusted(-reach, -reach, reach, reach));
        if (!reached.intersects(w))
            continue;
        // One fill of the window: every pixel shown is inked once, as by the whole stroke.
        const QList<QPolygonF> flat = sub.toSubpathPolygons(toDevice);
        if (!flat.isEmpty() && window.fillIfCovered(p, flat.first(), pen))
            return Drawn::Covered;
        parts.append(&sub);
    }
    // Qt's own rasteriser draws a single line within the device, however wide.
    if (isOneLine(path)) {
        p->strokePath(path, pen);
        return Drawn::ByQt;
    }

    // One fill of all the visible parts' outlines: parts drawn one by one would each add their
    // own antialiasing where their edges meet.
    QPainterPath visible;
    visible.setFillRule(Qt::WindingFill);
    QPainterPathStroker stroker(pen);
    for (const QPainterPath* part : std::as_const(parts))
        addClippedOutline(visible, stroker.createStroke(*part), toDevice, window.toPen, {w});
    if (!visible.isEmpty())
        p->fillPath(visible, pen.brush());
    return Drawn::InParts;
}

// Whether this stroke goes its own way: a pen wide on a raster device.
bool wideOnRaster(const QPainter* p, const QPen& pen, const QTransform& toDevice)
{
    if (pen.style() != Qt::SolidLine || pen.isCosmetic() || !(pen.widthF() > 0))
        return false;
    const QPaintEngine* engine = p->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !p->device() || !toDevice.isInvertible())
        return false;
    return strokeDevicePixels(pen, toDevice) > kThinStrokePixels;
}

} // namespace

double strokeDevicePixels(const QPen& pen, const QTransform& toDevice)
{
    if (pen.isCosmetic())
        return 0;
    return pen.widthF() * largestScale(toDevice);
}

bool strokeCoversWindow(const QPolygonF& polyline, double half, Qt::PenCapStyle cap, const QPolygonF& window,
                        double margin)
{
    const QPolygonF line = withoutRepeats(polyline);
    if (line.size() < 2 || window.isEmpty() || !(half > margin))
        return false;
    const bool closed = line.size() > 2 && line.first() == line.last();
    const double capReach = cap == Qt::SquareCap ? half : 0;

    // One segment's sweep may hold the window on its own.
    for (int i = 0; i + 1 < line.size(); ++i) {
        const bool first = i == 0 && !closed, last = i + 2 == line.size() && !closed;
        if (segmentHolds(line[i], line[i + 1], half, first ? capReach : 0, last ? capReach : 0, window,
                         margin))
            return true;
    }
    if (!closed && cap == Qt::FlatCap)
        return false;

    // Every join holds at least its bevel, and with round or square caps (or no ends) every
    // point nearer the line than the shallowest bevel is inked: the window is held when its
    // farthest point from its centre is that near.
    double reach = half;
    const int n = line.size();
    for (int i = 1; i + 1 < n + (closed ? 1 : 0); ++i) {
        const QPointF before = line[i] - line[i - 1];
        const QPointF after = (i + 1 < n ? line[i + 1] : line[1]) - line[i];
        const double turn = std::atan2(std::abs(cross(before, after)), dot(before, after));
        reach = std::min(reach, half * std::cos(turn / 2));
    }
    QPointF centre(0, 0);
    for (const QPointF& q : window)
        centre += q;
    centre /= window.size();
    double radius = 0;
    for (const QPointF& q : window)
        radius = std::max(radius, length(q - centre));
    double nearest = std::numeric_limits<double>::infinity();
    for (int i = 0; i + 1 < n; ++i)
        nearest = std::min(nearest, distanceToSegment(centre, line[i], line[i + 1]));
    return nearest + radius <= reach - margin;
}

QList<QPainterPath> pathSubpaths(const QPainterPath& path)
{
    QList<QPainterPath> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            out.append(QPainterPath(e));
            out.last().setFillRule(path.fillRule());
            break;
        case QPainterPath::LineToElement:
            out.last().lineTo(e);
            break;
        case QPainterPath::CurveToElement:
            out.last().cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
            break;
        default:
            break;
        }
    }
    return out;
}

// What a batch has learnt of an opaque solid ink: which tiles of what is shown hold it in every
// pixel, and the stroke outlines of the paths it strokes again and again (a text's repeated
// characters). A pixel that holds an opaque ink keeps it when more of that ink is painted over
// it, so a stroke is drawn only in the tiles not yet known; each of those gets the coverage the
// whole stroke gives it, as the tiles are disjoint and pixel-aligned.
struct SealStrokes::Learnt
{
    static constexpr int kTile = 16;                   // device pixels
    static constexpr qint64 kMostPixels = 4096 * 4096; // of the coverage image kept
    static constexpr int kMostOutlines = 64;

    QColor ink;
    QRectF shown;
    QRect area; // the device pixels the tiles cover, from their top left
    int columns = 0;
    int rows = 0;
    std::vector<unsigned char> inked;
    QImage coverage; // the last stroke's coverage over `area`, kept to save its allocation

    struct Outline
    {
        QPainterPath path;
        double width;
        Qt::PenCapStyle cap;
        Qt::PenJoinStyle join;
        double miterLimit;
        QPainterPath stroke;
    };
    QList<Outline> outlines;

    // Starts over for `ink` on what is shown; no if the tiles would take too much memory.
    bool startOver(const QColor& newInk, const QRectF& newShown)
    {
        ink = newInk;
        shown = newShown;
        area = shown.adjusted(-kBorderPixels, -kBorderPixels, kBorderPixels, kBorderPixels).toAlignedRect();
        columns = (area.width() + kTile - 1) / kTile;
        rows = (area.height() + kTile - 1) / kTile;
        inked.assign(std::size_t(columns) * std::size_t(rows), 0);
        if (qint64(area.width()) * area.height() > kMostPixels)
            return false;
        if (coverage.size() != area.size())
            coverage = QImage(area.size(), QImage::Format_Alpha8);
        return !coverage.isNull();
    }

    const QPainterPath& strokeOf(const QPainterPath& path, const QPen& pen)
    {
        for (const Outline& o : std::as_const(outlines)) {
            if (o.width == pen.widthF() && o.cap == pen.capStyle() && o.join == pen.joinStyle() &&
                o.miterLimit == pen.miterLimit() && o.path == path)
                return o.stroke;
        }
        if (outlines.size() >= kMostOutlines)
            outlines.clear();
        outlines.append({path, pen.widthF(), pen.capStyle(), pen.joinStyle(), pen.miterLimit(),
                         QPainterPathStroker(pen).createStroke(path)});
        return outlines.last().stroke;
    }

    // The tiles within `within` (device pixels) not known to be inked, as rects of whole tiles
    // (runs along a row, and runs of equal rows joined).
    QList<QRectF> unknownRuns(const QRectF& within) const
    {
        QList<QRectF> runs;
        const QRectF r = within & QRectF(area);
        if (r.isEmpty())
            return runs;
        const int c0 = std::max(0, int((r.left() - area.x()) / kTile));
        const int c1 = std::min(columns - 1, int((r.right() - area.x()) / kTile));
        const int r0 = std::max(0, int((r.top() - area.y()) / kTile));
        const int r1 = std::min(rows - 1, int((r.bottom() - area.y()) / kTile));
        int previousRow = int(runs.size());
        for (int row = r0; row <= r1; ++row) {
            const int thisRow = int(runs.size());
            for (int c = c0; c <= c1; ++c) {
                if (inked[std::size_t(row) * columns + c])
                    continue;
                const int start = c;
                while (c + 1 <= c1 && !inked[std::size_t(row) * columns + c + 1])
                    ++c;
                const QRectF run =
                    QRectF(area.x() + start * kTile, area.y() + row * kTile, (c - start + 1) * kTile, kTile) &
                    QRectF(area);
                bool joined = false;
                for (int i = previousRow; i < thisRow && !joined; ++i) {
                    QRectF& above = runs[i];
                    if (above.left() == run.left() && above.right() == run.right() &&
                        above.bottom() == run.top()) {
                        above.setBottom(run.bottom());
                        joined = true;
                    }
                }
                if (!joined)
                    runs.append(run);
            }
            previousRow = thisRow;
        }
        return runs;
    }

    // Notes the tiles of `runs` that `visible`, just filled through `p`, inked in every pixel.
    void learn(const QPainter* p, const QPainterPath& visible, const QTransform& toDevice,
               const QList<QRectF>& runs)
    {
        for (const QRectF& run : runs) {
            const QRect r = run.toRect().translated(-area.topLeft());
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(coverage.scanLine(y) + r.left(), r.width(), uchar(0));
        }
        {
            QPainter cp(&coverage);
            cp.setRenderHints(p->renderHints());
            cp.setTransform(toDevice * QTransform::fromTranslate(-area.x(), -area.y()));
            cp.fillPath(visible, QColor(0, 0, 0));
        }
        for (const QRectF& run : runs) {
            const QRect r = run.toRect().translated(-area.topLeft());
            for (int ty = r.top(); ty <= r.bottom(); ty += kTile) {
                for (int tx = r.left(); tx <= r.right(); tx += kTile) {
                    const int w = std::min(kTile, area.width() - tx), h = std::min(kTile, area.height() - ty);
                    bool full = true;
                    for (int y = ty; y < ty + h && full; ++y) {
                        const uchar* line = coverage.constScanLine(y) + tx;
                        full = std::all_of(line, line + w, [](uchar a) { return a == 255; });
                    }
                    if (full)
                        inked[std::size_t(ty / kTile) * columns + tx / kTile] = 1;
                }
            }
        }
    }

    // The stroke drawn where it can still change a pixel: nowhere, one fill of what is shown
    // when it covers that, or its outline within the tiles not yet known.
    Drawn stroke(QPainter* p, const QPainterPath& path, const QPen& pen, const QTransform& toDevice)
    {
        const Window window(shown, toDevice);
        const double reach = strokeReach(pen);
        const QRectF whole = toDevice.mapRect(path.controlPointRect().adjusted(-reach, -reach, reach, reach));
        const QList<QRectF> runs = unknownRuns(whole);
        if (runs.isEmpty())
            return Drawn::InParts;
        if (whole.contains(window.device)) {
            for (const QPainterPath& sub : pathSubpaths(path)) {
                const QList<QPolygonF> flat = sub.toSubpathPolygons(toDevice);
                if (!flat.isEmpty() && window.fillIfCovered(p, flat.first(), pen))
                    return Drawn::Covered;
            }
        }
        QPainterPath visible;
        visible.setFillRule(Qt::WindingFill);
        addClippedOutline(visible, strokeOf(path, pen), toDevice, window.toPen, runs);
        if (visible.isEmpty())
            return Drawn::InParts;
        p->fillPath(visible, pen.brush());
        learn(p, visible, toDevice, runs);
        return Drawn::InParts;
    }
};

SealStrokes::SealStrokes(QPainter* painter) : p(painter) {}

SealStrokes::~SealStrokes() = default;

void SealStrokes::strokePath(const QPainterPath& path, const QPen& pen)
{
    if (!p || path.isEmpty())
        return;
    const QTransform toDevice = p->combinedTransform();
    if (!wideOnRaster(p, pen, toDevice)) {
        if (!coveredAlready(pen))
            p->strokePath(path, pen);
        return;
    }
    const QRectF shown = shownRect(p, toDevice);
    if (shown.isEmpty() || coveredAlready(pen))
        return;
    Learnt* tiles = learning(pen, shown);
    const Drawn drawn =
        tiles ? tiles->stroke(p, path, pen, toDevice) : strokeWide(p, path, pen, toDevice, shown);
    if (drawn == Drawn::Covered)
        noteCovered(pen, shown);
}

SealStrokes::Learnt* SealStrokes::learning(const QPen& pen, const QRectF& shown)
{
    // A single stroke learns nothing worth its coverage image.
    if (!opaqueSolid(p, pen) || ++wideStrokes < 2)
        return nullptr;
    if (!learnt)
        learnt = std::make_unique<Learnt>();
    if (learnt->ink != pen.color() || learnt->shown != shown || learnt->coverage.isNull()) {
        if (!learnt->startOver(pen.color(), shown))
            return nullptr;
    }
    return learnt.get();
}

void SealStrokes::noteCovered(const QPen& pen, const QRectF& shown)
{
    if (!opaqueSolid(p, pen))
        return;
    covered = true;
    coveredInk = pen.color();
    coveredShown = shown;
}

void SealStrokes::drawLines(const QList<QLineF>& lines, const QPen& pen)
{
    if (!p)
        return;
    p->setPen(pen);
    if (lines.isEmpty() || coveredAlready(pen))
        return;
    // Qt's own line rasteriser works within the device however wide the pen: only lines that
    // cover all that is shown become a fill of it, so that later ones cost nothing.
    const QTransform toDevice = p->combinedTransform();
    if (wideOnRaster(p, pen, toDevice)) {
        const QRectF shown = shownRect(p, toDevice);
        if (shown.isEmpty())
            return;
        const Window window(shown, toDevice);
        for (const QLineF& l : lines) {
            if (window.fillIfCovered(p, QPolygonF{toDevice.map(l.p1()), toDevice.map(l.p2())}, pen)) {
                noteCovered(pen, shown);
                return;
            }
        }
    }
    p->drawLines(lines);
}

void SealStrokes::drawPolygonOutline(const QPolygonF& polygon, const QPen& pen)
{
    if (!p)
        return;
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    if (polygon.isEmpty())
        return;
    if (!wideOnRaster(p, pen, p->combinedTransform())) {
        if (!coveredAlready(pen))
            p->drawPolygon(polygon);
        return;
    }
    QPainterPath outline;
    outline.addPolygon(polygon);
    outline.closeSubpath();
    strokePath(outline, pen);
}

bool SealStrokes::coveredAlready(const QPen& pen) const
{
    if (!covered || !opaqueSolid(p, pen) || pen.color() != coveredInk || !p->device())
        return false;
    return coveredShown.contains(shownRect(p, p->combinedTransform()));
}

void sealStrokePath(QPainter* p, const QPainterPath& path, const QPen& pen)
{
    SealStrokes(p).strokePath(path, pen);
}

void sealDrawLines(QPainter* p, const QList<QLineF>& lines, const QPen& pen)
{
    SealStrokes(p).drawLines(lines, pen);
}

void sealDrawPolygonOutline(QPainter* p, const QPolygonF& polygon, const QPen& pen)
{
    SealStrokes(p).drawPolygonOutline(polygon, pen);
}
