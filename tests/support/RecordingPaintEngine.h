#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <memory>

// A paint device that draws nothing and remembers every primitive a QPainter hands it, with
// the painter's state at that moment. Tests assert what was drawn, where and with what:
//
//     RecordingDevice dev;
//     QPainter p(&dev);
//     seal.DrawShiJi(&p);
//     p.end();
//     for (const RecordedCall& c : dev.calls(RecordedCall::Path)) ... c.deviceBounds() ...
//
// The engine claims every feature, so the painter passes primitives in its logical coordinates
// unchanged and the transform separately: `path` is what the code under test asked for, and
// `devicePath()` is where it lands on the device.
struct RecordedCall
{
    enum Kind {
        Path,     // drawPath, and everything QPainter turns into a path (arcs, rounded rects, pies)
        Lines,    // drawLine(s)
        Polygon,  // drawPolygon, drawPolyline, drawConvexPolygon
        Rects,    // drawRect(s), fillRect
        Ellipse,  // drawEllipse
        Points,   // drawPoint(s)
        Text,     // one text item of drawText (a drawText call can make several)
        Image,    // drawImage
        Pixmap,   // drawPixmap, drawTiledPixmap
        AnyKind
    };

    Kind kind = Path;

    // The primitive in the painter's logical coordinates, as a path (lines as open subpaths,
    // polylines open, polygons closed, points as zero-length subpaths, text and pictures as
    // their target rectangle).
    QPainterPath path;
    QList<QLineF> lines;          // Lines
    QPolygonF polygon;            // Polygon, Points
    QPaintEngine::PolygonDrawMode polygonMode = QPaintEngine::OddEvenMode;
    QList<QRectF> rects;          // Rects; Ellipse: its box; Image/Pixmap: target rectangle
    QRectF sourceRect;            // Image/Pixmap: the part of the picture drawn
    QImage image;                 // Image/Pixmap (pixmaps converted)
    bool tiled = false;           // Pixmap from drawTiledPixmap
    QPointF textPos;              // Text: baseline start, logical
    QString text;                 // Text: the item's characters
    QFont textFont;               // Text: the font of the item as laid out

    // Painter state when the call arrived.
    QPen pen;
    QBrush brush;
    QFont font;
    QTransform worldTransform;    // QPainter::worldTransform()
    QTransform deviceTransform;   // logical -> device (world and window/viewport combined)
    bool clipping = false;
    QPainterPath clipPath;        // device coordinates; empty without clipping
    qreal opacity = 1.0;
    QPainter::CompositionMode compositionMode = QPainter::CompositionMode_SourceOver;
    QPainter::RenderHints renderHints;

    QPainterPath devicePath() const { return deviceTransform.map(path); }
    QRectF logicalBounds() const { return path.boundingRect(); }
    QRectF deviceBounds() const { return devicePath().boundingRect(); }
    // Device points of a Lines/Polygon/Points call, in order (both ends of each line).
    QPolygonF devicePoints() const;
    bool strokes() const { return pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush; }
    bool fills() const { return brush.style() != Qt::NoBrush; }
};

class RecordingPaintEngine : public QPaintEngine
{
public:
    RecordingPaintEngine();

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    Type type() const override { return QPaintEngine::User; }

    void drawPath(const QPainterPath& path) override;
    void drawLines(const QLineF* lines, int lineCount) override;
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
    void drawRects(const QRectF* rects, int rectCount) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPoints(const QPointF* points, int pointCount) override;
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override;
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                   Qt::ImageConversionFlags flags) override;
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override;
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& s) override;

    QList<RecordedCall> recorded;

private:
    RecordedCall stamp(RecordedCall::Kind kind) const;
};

class RecordingDevice : public QPaintDevice
{
public:
    // The device's size in pixels and its resolution; QPainter maps nothing by itself, so a
    // test that sets no transform sees logical = device coordinates.
    explicit RecordingDevice(QSize size = QSize(10000, 10000), int dpi = 96);
    ~RecordingDevice() override;

    QPaintEngine* paintEngine() const override;

    // Every call so far, or only those of one kind, in drawing order.
    QList<RecordedCall> calls(RecordedCall::Kind kind = RecordedCall::AnyKind) const;
    int count(RecordedCall::Kind kind = RecordedCall::AnyKind) const;
    // Text items joined in drawing order (handy for "which characters were drawn").
    QStringList texts() const;
    // Union of the device bounds of the calls of one kind (or all).
    QRectF deviceBounds(RecordedCall::Kind kind = RecordedCall::AnyKind) const;
    void clear();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    int m_dpi;
    std::unique_ptr<RecordingPaintEngine> m_engine;
};
