/*
 * Captures the primitives a QPainter sends to a device, so that drawing code can be checked
 * without comparing pixels. The painter gets its engine from RecordingDevice; each draw override
 * takes a stamp of the painter's state, adds its own geometry both in raw form and as a path, and
 * appends the result to one list. The device's queries filter or combine that list, which keeps
 * drawing order and grows until clear() is called.
 */
#include "support/RecordingPaintEngine.h"

#include <QPixmap>
#include <QTextItem>

QPolygonF RecordedCall::devicePoints() const
{
    QPolygonF pts;
    // Lines keep their points in the line list and leave polygon empty, so both ends are mapped
    // here; a line from (0,0) to (5,0) under a scale of 2 gives (0,0) and (10,0).
    if (kind == Lines) {
        for (const QLineF& l : lines)
            pts << deviceTransform.map(l.p1()) << deviceTransform.map(l.p2());
    } else {
        pts = deviceTransform.map(polygon);
    }
    return pts;
}

RecordingPaintEngine::RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

bool RecordingPaintEngine::begin(QPaintDevice*)
{
    // Returning false would make QPainter::begin() fail. The list is not reset here, so several
    // painters used in turn on one device add to the same record.
    return true;
}

bool RecordingPaintEngine::end()
{
    return true;
}

void RecordingPaintEngine::updateState(const QPaintEngineState&)
{
    // The state is read from the painter when a primitive arrives.
}

RecordedCall RecordingPaintEngine::stamp(RecordedCall::Kind kind) const
{
    RecordedCall c;
    c.kind = kind;
    const QPainter* p = painter();
    // Without an active painter the record keeps its default state and only the kind is set.
    if (!p)
        return c;
    c.pen = p->pen();
    c.brush = p->brush();
    c.font = p->font();
    c.worldTransform = p->worldTransform();
    c.deviceTransform = p->combinedTransform();
    c.clipping = p->hasClipping();
    // QPainter returns the clip path in logical coordinates, so it is mapped with the transform in
    // force now; a later change of transform cannot shift the recorded clip.
    if (c.clipping)
        c.clipPath = c.deviceTransform.map(p->clipPath());
    c.opacity = p->opacity();
    c.compositionMode = p->compositionMode();
    c.renderHints = p->renderHints();
    return c;
}

void RecordingPaintEngine::drawPath(const QPainterPath& path)
{
    RecordedCall c = stamp(RecordedCall::Path);
    c.path = path;
    recorded.append(c);
}

void RecordingPaintEngine::drawLines(const QLineF* lines, int lineCount)
{
    RecordedCall c = stamp(RecordedCall::Lines);
    for (int i = 0; i < lineCount; ++i) {
        c.lines.append(lines[i]);
        c.path.moveTo(lines[i].p1());
        c.path.lineTo(lines[i].p2());
    }
    recorded.append(c);
}

void RecordingPaintEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode)
{
    RecordedCall c = stamp(RecordedCall::Polygon);
    c.polygonMode = mode;
    for (int i = 0; i < pointCount; ++i)
        c.polygon.append(points[i]);
    c.path.addPolygon(c.polygon);
    // addPolygon() leaves the outline open: three points give two edges, and closing adds the
    // third. A polyline must stay at two.
    if (mode != PolylineMode)
        c.path.closeSubpath();
    // Only winding mode needs the winding rule; a convex outline fills the same under either rule,
    // so it shares the odd-even branch.
    c.path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    recorded.append(c);
}

void RecordingPaintEngine::drawRects(const QRectF* rects, int rectCount)
{
    RecordedCall c = stamp(RecordedCall::Rects);
    for (int i = 0; i < rectCount; ++i) {
        c.rects.append(rects[i]);
        c.path.addRect(rects[i]);
    }
    recorded.append(c);
}

void RecordingPaintEngine::drawEllipse(const QRectF& rect)
{
    RecordedCall c = stamp(RecordedCall::Ellipse);
    c.rects.append(rect);
    c.path.addEllipse(rect);
    recorded.append(c);
}

void RecordingPaintEngine::drawPoints(const QPointF* points, int pointCount)
{
    RecordedCall c = stamp(RecordedCall::Points);
    for (int i = 0; i < pointCount; ++i) {
        c.polygon.append(points[i]);
        // A lone moveTo() would leave no segment, so each point becomes a line back to itself.
        c.path.moveTo(points[i]);
        c.path.lineTo(points[i]);
    }
    recorded.append(c);
}

void RecordingPaintEngine::drawTextItem(const QPointF& p, const QTextItem& textItem)
{
    RecordedCall c = stamp(RecordedCall::Text);
    c.textPos = p;
    c.text = textItem.text();
    c.textFont = textItem.font();
    // The item's box: from the ascent above the baseline to the descent below it.
    c.path.addRect(QRectF(p.x(), p.y() - textItem.ascent(), textItem.width(),
                          textItem.ascent() + textItem.descent()));
    recorded.append(c);
}

void RecordingPaintEngine::drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                                     Qt::ImageConversionFlags)
{
    RecordedCall c = stamp(RecordedCall::Image);
    c.rects.append(r);
    c.sourceRect = sr;
    c.image = image;
    c.path.addRect(r);
    recorded.append(c);
}

void RecordingPaintEngine::drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr)
{
    RecordedCall c = stamp(RecordedCall::Pixmap);
    c.rects.append(r);
    c.sourceRect = sr;
    // Converting to QImage lets a test read pixels the same way for images and pixmaps.
    c.image = pm.toImage();
    c.path.addRect(r);
    recorded.append(c);
}

void RecordingPaintEngine::drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& s)
{
    RecordedCall c = stamp(RecordedCall::Pixmap);
    c.tiled = true;
    c.rects.append(r);
    // The origin is the offset into the tile and the size is one whole tile, not the area covered:
    // a 16 x 16 pixmap started at (4,0) gives (4,0) 16 x 16 even when the target is 100 wide.
    c.sourceRect = QRectF(s, pixmap.size());
    c.image = pixmap.toImage();
    c.path.addRect(r);
    recorded.append(c);
}

RecordingDevice::RecordingDevice(QSize size, int dpi)
    : m_size(size), m_dpi(dpi), m_engine(std::make_unique<RecordingPaintEngine>())
{
}

RecordingDevice::~RecordingDevice() = default;

QPaintEngine* RecordingDevice::paintEngine() const
{
    // The device keeps ownership, so the pointer is valid only while the device lives.
    return m_engine.get();
}

QList<RecordedCall> RecordingDevice::calls(RecordedCall::Kind kind) const
{
    // The list is returned by value, so a result already taken survives a later clear().
    if (kind == RecordedCall::AnyKind)
        return m_engine->recorded;
    QList<RecordedCall> out;
    for (const RecordedCall& c : m_engine->recorded)
        if (c.kind == kind)
            out.append(c);
    return out;
}

int RecordingDevice::count(RecordedCall::Kind kind) const
{
    return calls(kind).size();
}

QStringList RecordingDevice::texts() const
{
    QStringList out;
    for (const RecordedCall& c : m_engine->recorded)
        if (c.kind == RecordedCall::Text)
            out.append(c.text);
    return out;
}

QRectF RecordingDevice::deviceBounds(RecordedCall::Kind kind) const
{
    // Uniting with a null rectangle returns the other one, so the first call sets the bounds
    // instead of stretching them to the origin. With no calls of the kind the result stays null.
    QRectF r;
    for (const RecordedCall& c : calls(kind))
        r = r.united(c.deviceBounds());
    return r;
}

void RecordingDevice::clear()
{
    m_engine->recorded.clear();
}

int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Millimetres follow from pixels and resolution, which keeps the metrics consistent: 10000
        // pixels at 96 dpi are 2645.8, rounded to 2646.
        return qRound(m_size.width() * 25.4 / m_dpi);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / m_dpi);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt reads this metric as the ratio times a fixed scale so that fractions fit in an int;
        // the scale by itself therefore means a ratio of 1, agreeing with the case above.
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}
