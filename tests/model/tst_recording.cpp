/*
 * Draws known shapes, text and pictures through a QPainter onto a RecordingDevice and checks the
 * list of calls it captured. Each test sets a transform and painter state, draws, ends the painter
 * and then reads the calls back. The checks pair logical geometry with its place on the device, so
 * a wrong transform or a stale pen, brush or clip shows at a known index.
 */
#include <QtTest>

#include "support/RecordingPaintEngine.h"
#include "support/SealTestMain.h"

// The recording device is what the drawing tests stand on: each primitive must arrive as
// itself, in logical coordinates, with the painter state that was current when it was drawn.
class TestRecording : public QObject
{
    Q_OBJECT

private slots:
    void primitivesKeepKindStateAndCoordinates();
    void textKeepsStringAndFont();
    void clipAndPicturesAreRecorded();
};

// Calls are checked by index, so the drawing order and the checks must change together.
void TestRecording::primitivesKeepKindStateAndCoordinates()
{
    RecordingDevice dev;
    QPainter p(&dev);
    p.translate(100, 200);
    p.scale(2, 2);
    p.setPen(QPen(Qt::red, 3));
    p.setBrush(Qt::blue);
    p.drawLine(QPointF(0, 0), QPointF(10, 0));
    p.drawRect(QRectF(0, 0, 5, 5));
    p.drawEllipse(QRectF(-1, -1, 2, 2));
    const QPointF tri[3] = {{0, 0}, {4, 0}, {0, 4}};
    p.drawPolygon(tri, 3);
    p.drawPolyline(tri, 3);
    QPainterPath arc;
    arc.arcMoveTo(QRectF(-5, -5, 10, 10), 0);
    arc.arcTo(QRectF(-5, -5, 10, 10), 0, 90);
    p.strokePath(arc, QPen(Qt::green, 1));
    p.fillRect(QRectF(1, 1, 2, 2), Qt::yellow);
    p.end();

    const QList<RecordedCall> c = dev.calls();
    QCOMPARE(c.size(), 7);
    QCOMPARE(c[0].kind, RecordedCall::Lines);
    QCOMPARE(c[0].lines.first(), QLineF(0, 0, 10, 0));
    // The scale applies before the translation: (10, 0) becomes (2 * 10 + 100, 200) = (120, 200),
    // while the recorded line keeps its logical ends.
    QCOMPARE(c[0].devicePoints(), QPolygonF({QPointF(100, 200), QPointF(120, 200)}));
    QCOMPARE(c[0].pen.color(), QColor(Qt::red));
    QCOMPARE(c[0].pen.widthF(), 3.0);
    QCOMPARE(c[0].worldTransform, QTransform(2, 0, 0, 2, 100, 200));

    QCOMPARE(c[1].kind, RecordedCall::Rects);
    QCOMPARE(c[1].deviceBounds(), QRectF(100, 200, 10, 10));
    QCOMPARE(c[1].brush.color(), QColor(Qt::blue));
    QCOMPARE(c[2].kind, RecordedCall::Ellipse);
    QCOMPARE(c[2].rects.first(), QRectF(-1, -1, 2, 2));
    QCOMPARE(c[3].kind, RecordedCall::Polygon);
    // QPaintEngine takes closed and open outlines through the same entry, so the mode is what
    // tells them apart.
    QVERIFY(c[3].polygonMode != QPaintEngine::PolylineMode);
    QCOMPARE(c[4].polygonMode, QPaintEngine::PolylineMode);
    QCOMPARE(c[5].kind, RecordedCall::Path);
    QCOMPARE(c[5].pen.color(), QColor(Qt::green));
    QVERIFY(!c[5].fills());
    QCOMPARE(c[6].kind, RecordedCall::Rects);  // fillRect draws with no pen
    QVERIFY(!c[6].strokes());
    QCOMPARE(c[6].brush.color(), QColor(Qt::yellow));
    QCOMPARE(dev.count(RecordedCall::Rects), 2);
}

void TestRecording::textKeepsStringAndFont()
{
    RecordingDevice dev;
    QPainter p(&dev);
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(40);
    p.setFont(f);
    p.translate(500, 500);
    p.rotate(30);  // turned text must still arrive as text, not as glyph outlines
    p.drawText(QPointF(0, 0), QStringLiteral("印"));
    p.end();

    const QList<RecordedCall> t = dev.calls(RecordedCall::Text);
    QCOMPARE(t.size(), 1);
    QCOMPARE(dev.texts(), QStringList{QStringLiteral("印")});
    QCOMPARE(t[0].font.family(), QStringLiteral("宋体"));
    QCOMPARE(t[0].font.pixelSize(), 40);
    QCOMPARE(t[0].textPos, QPointF(0, 0));
    // Rotation leaves the origin in place, so only the translation moves the text's start.
    QCOMPARE(t[0].deviceTransform.map(t[0].textPos), QPointF(500, 500));
    // A loose lower bound, since the exact height depends on the font the platform supplies.
    QVERIFY(t[0].deviceBounds().height() > 30);
}

void TestRecording::clipAndPicturesAreRecorded()
{
    RecordingDevice dev;
    QPainter p(&dev);
    p.translate(10, 10);
    p.setClipRect(QRectF(0, 0, 50, 50));
    QImage img(4, 3, QImage::Format_ARGB32);
    img.fill(Qt::black);
    p.drawImage(QRectF(0, 0, 8, 6), img);
    // Switched off between the two pictures to show that clip state belongs to each call.
    p.setClipping(false);
    p.drawPixmap(QPointF(1, 1), QPixmap::fromImage(img));
    p.end();

    const QList<RecordedCall> c = dev.calls();
    QCOMPARE(c.size(), 2);
    QCOMPARE(c[0].kind, RecordedCall::Image);
    QVERIFY(c[0].clipping);
    // The clip is compared in device coordinates, moved by (10, 10).
    QCOMPARE(c[0].clipPath.boundingRect(), QRectF(10, 10, 50, 50));
    QCOMPARE(c[0].image.size(), QSize(4, 3));
    QCOMPARE(c[0].deviceBounds(), QRectF(10, 10, 8, 6));
    QCOMPARE(c[1].kind, RecordedCall::Pixmap);
    QVERIFY(!c[1].clipping);
    // Drawn at a point without a target size, the pixmap stays 4 x 3, while the image above was
    // stretched to 8 x 6.
    QCOMPARE(c[1].deviceBounds(), QRectF(11, 11, 4, 3));
}

SEAL_TEST_MAIN(TestRecording)
#include "tst_recording.moc"
