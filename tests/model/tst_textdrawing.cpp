// Texts, code ring, star and icon, checked by what reaches the painter: paths, pens, brushes
// and transforms, never by glyph pixels; only a stroke far wider than the device is checked by
// its pixels, against the same stroke on a device large enough to hold it.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

#include "model/CSealBase.h"
#include "model/SealDrawingGeometry.h"
#include "support/DeviceWindow.h"
#include "support/PrimitiveSeal.h"
#include "support/RecordingPaintEngine.h"
#include "support/SealTestMain.h"

namespace {

// One glyph of 4 × 6 mm at (1000, 500) scene units, laid out by hand.
void oneGlyph(CWenZi& t, const QString& ch = QStringLiteral("墨"))
{
    // Everything set on the text before this call is lost, because it starts again from the
    // standard text. Callers therefore change fonts, angles and placements afterwards.
    t = CWenZi::standard();
    t.text = ch;
    t.dZiWidth = 4;
    t.dZiHeight = 6;
    t.wenZiPtArr.clear();
    // Each UTF-16 unit of the string gets its own placement, 700 units from the last: two
    // characters stand at x = 1000 and x = 1700. Callers that pass one character rely on index 0
    // being the sole entry.
    for (int i = 0; i < ch.size(); ++i) {
        CWenZiPt g;
        g.pt = QPointF(1000 + 700 * i, 500);
        t.wenZiPtArr.append(g);
    }
    // Marks the hand-made placements as current. Without it, drawing would be free to lay the text
    // out itself and replace the known points that the expected transforms are worked out from.
    t.bPtArrValid = true;
}

// Builds the path that the painter should receive, before the world transform is applied: baseline
// start at the origin, then moved by the lift that the drawing code's own geometry helper gives
// for the font. The font is taken by value, so the caller's copy keeps its size and can be used
// for another comparison.
QPainterPath glyphPath(QFont f, int pixelSize, const QString& ch)
{
    // The size has to be set first, because both the path and the lift below are taken from the
    // font at this size.
    f.setPixelSize(pixelSize);
    QPainterPath p;
    p.addText(0, 0, f, ch);
    p.translate(0, -sealGlyphLift(f));
    return p;
}

// Compares the shape loosely: equal element counts, then bounding boxes that agree within half a
// unit on each side. Points are not compared one by one, so callers also check that a path from
// another font is told apart.
bool samePath(const QPainterPath& a, const QPainterPath& b)
{
    if (a.elementCount() != b.elementCount())
        return false;
    const QRectF ra = a.boundingRect(), rb = b.boundingRect();
    return std::abs(ra.left() - rb.left()) < 0.5 && std::abs(ra.top() - rb.top()) < 0.5 &&
           std::abs(ra.right() - rb.right()) < 0.5 && std::abs(ra.bottom() - rb.bottom()) < 0.5;
}

// Draws on a fresh recording device, so the returned list holds just this text's calls in painting
// order. The text is passed by reference, which lets a test look afterwards at what drawing did to
// its placements.
QList<RecordedCall> drawText(CSealBase& seal, CWenZi& text, const QBrush* brush = nullptr)
{
    RecordingDevice dev;
    QPainter p(&dev);
    seal.DrawSealText(&p, text, brush);
    p.end();
    return dev.calls();
}

// Requires a pen and no brush. A path painted with both in one call counts neither as a stroke nor
// as a fill, so the tests insist on separate calls for the two.
bool isStroke(const RecordedCall& c)
{
    return c.pen.style() != Qt::NoPen && c.brush.style() == Qt::NoBrush;
}

bool isFill(const RecordedCall& c)
{
    return c.pen.style() == Qt::NoPen && c.brush.style() != Qt::NoBrush;
}

// The format has no alpha channel, so each pixel is opaque black and nothing in the picture is
// see-through.
QImage blackPicture(int side)
{
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

// The glyph of oneGlyph() stroked `pen` scene units wide, onto an image of `size` pixels at
// `scale` pixels per scene unit, whose top left corner shows scene point `corner`.
QImage strokedGlyph(int pen, QSize size, double scale, QPointF corner)
{
    PrimitiveSeal seal(QPointF(0, 0), QColor(200, 0, 0));
    CWenZi text = CWenZi::standard();
    oneGlyph(text);
    text.iPenWidth = pen;
    return drawnThrough(size, scale, corner, [&](QPainter* p) { seal.DrawSealText(p, text, nullptr); });
}

// A text of `count` glyphs of 4 × 6 mm, laid out by hand: on a ring of radius 20 mm round the
// origin, each turned along it, or in a row 2 mm apart from (-30 mm, 0).
void manyGlyphs(CWenZi& t, int count, bool ring, int pen)
{
    const QString chars = QStringLiteral("江北青禾软件公司");
    t = CWenZi::standard();
    t.dZiWidth = 4;
    t.dZiHeight = 6;
    t.iPenWidth = pen;
    t.wenZiPtArr.clear();
    for (int i = 0; i < count; ++i) {
        t.text += chars[i % chars.size()];
        CWenZiPt g;
        if (ring) {
            const double a = 2 * M_PI * i / count;
            g.pt = QPointF(2000 * std::sin(a), -2000 * std::cos(a));
            g.dJiao = -360.0 * i / count;
        } else {
            g.pt = QPointF(-3000 + 200 * i % 6000, 300 * (i / 30));
        }
        t.wenZiPtArr.append(g);
    }
    t.bPtArrValid = true;
}

// Winding number of `polygon` (closed) round `point`.
int windingRound(const QPolygonF& polygon, const QPointF& point)
{
    int winding = 0;
    for (int i = 0; i + 1 < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[i + 1];
        const double side = (b.x() - a.x()) * (point.y() - a.y()) - (point.x() - a.x()) * (b.y() - a.y());
        if (a.y() <= point.y() && b.y() > point.y() && side > 0)
            ++winding;
        else if (a.y() > point.y() && b.y() <= point.y() && side < 0)
            --winding;
    }
    return winding;
}

} // namespace

class TestTextDrawing : public QObject
{
    Q_OBJECT

private slots:
    void glyphFontAndMode_data();
    void glyphFontAndMode();
    void glyphPlacement_data();
    void glyphPlacement();
    void glyphStandsInItsBox_data();
    void glyphStandsInItsBox();
    void glyphStrokes_data();
    void glyphStrokes();
    void glyphInk_data();
    void glyphInk();
    void polygonClipping_data();
    void polygonClipping();
    void strokeFarWiderThanTheDevice();
    void hollowGlyphPastTheDevice_data();
    void hollowGlyphPastTheDevice();
    void manyWideGlyphsShowTheirWholeStrokes_data();
    void manyWideGlyphsShowTheirWholeStrokes();
    void glyphsWithoutSizeOrPartnerAreSkipped_data();
    void glyphsWithoutSizeOrPartnerAreSkipped();
    void codeRingBox_data();
    void codeRingBox();
    void diamondCodeRing_data();
    void diamondCodeRing();
    void codeRingFollowsEllipse_data();
    void codeRingFollowsEllipse();
    void codeOnFrameLineIsWhite_data();
    void codeOnFrameLineIsWhite();
    void starPoints();
    void starFaces_data();
    void starFaces();
    void iconOnScreen_data();
    void iconOnScreen();
    void iconInRaster();
    void iconTextureLines_data();
    void iconTextureLines();
};

void TestTextDrawing::glyphFontAndMode_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("thin");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QPointF>("anchor");
    QTest::addColumn<QPointF>("xAxis");

    // Normal glyphs are sized by their height and stretched by width / height; vertical ones
    // ("@") lie a quarter turn further, sized by their width and shifted by their height.
    QTest::newRow("thin") << "宋体" << true << false << 600 << QPointF(1000, 500) << QPointF(4.0 / 6, 0);
    QTest::newRow("bold") << "宋体" << false << false << 600 << QPointF(1000, 500) << QPointF(4.0 / 6, 0);
    QTest::newRow("italic") << "宋体" << true << true << 600 << QPointF(1000, 500) << QPointF(4.0 / 6, 0);
    // The 4 mm width gives 400 font pixels at 100 units per mm. The 6 mm height moves the anchor
    // up from y = 500 to 500 - 600 = -100, and the quarter turn sends the glyph's x axis down the
    // page, stretched by 6 / 4 = 1.5.
    QTest::newRow("vertical") << "@宋体" << true << false << 400 << QPointF(1000, -100) << QPointF(0, 1.5);
}

void TestTextDrawing::glyphFontAndMode()
{
    QFETCH(QString, family);
    QFETCH(bool, thin);
    QFETCH(bool, italic);
    QFETCH(int, pixelSize);
    QFETCH(QPointF, anchor);
    QFETCH(QPointF, xAxis);

    PrimitiveSeal seal;
    CWenZi text = CWenZi::standard();
    oneGlyph(text);
    text.font = family;
    text.bXiPenWidth = thin;
    text.bXieTi = italic;
    const QList<RecordedCall> calls = drawText(seal, text);
    QCOMPARE(calls.size(), 1);

    QFont expected;
    // The plain family is expected for the "@" row too: a vertical glyph has the same outline as
    // an upright one, and its turn must show up in the transform alone.
    expected.setFamily("宋体");
    expected.setWeight(thin ? QFont::Normal : QFont::Bold);
    expected.setItalic(italic);
    QVERIFY(samePath(calls[0].path, glyphPath(expected, pixelSize, "墨")));
    // The checks tell the family, weight and slant apart.
    QFont sans = expected;
    sans.setFamily("Noto Sans CJK SC");
    QVERIFY(!samePath(calls[0].path, glyphPath(sans, pixelSize, "墨")));
    QFont other = expected;
    other.setWeight(thin ? QFont::Bold : QFont::Normal);
    // Weight and slant are flipped together, so the counterexample for the thin upright row is
    // bold italic.
    other.setItalic(!italic);
    QVERIFY(!samePath(calls[0].path, glyphPath(other, pixelSize, "墨")));

    const QTransform t = calls[0].worldTransform;
    // Mapping the origin gives the anchor. Mapping (1, 0) and subtracting the origin leaves the
    // glyph's x axis without the translation, so its length checks the stretch and its direction
    // checks the turn.
    QVERIFY(QLineF(t.map(QPointF(0, 0)), anchor).length() < 1e-6);
    QVERIFY(QLineF(t.map(QPointF(1, 0)) - t.map(QPointF(0, 0)), xAxis).length() < 1e-9);
}

void TestTextDrawing::glyphPlacement_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QPointF>("pt");
    QTest::addColumn<double>("glyphAngle");
    QTest::addColumn<double>("textAngle");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QPointF>("anchor");
    QTest::addColumn<QPointF>("xAxis");

    // Width over height, the stretch of an upright glyph. In the first row the point (1000, 0)
    // turned back by 30 degrees goes to (866, -500), since y points down, and the glyph's 30
    // degrees less the text's 30 leave its x axis level.
    const double r = 4.0 / 6;
    // The placement is turned back by the text's own rotation, and so is the glyph's angle.
    QTest::newRow("turned text") << "宋体" << QPointF(1000, 0) << 30.0 << 30.0 << QPointF()
                                 << QPointF(1000 * std::cos(M_PI / 6), -500) << QPointF(r, 0);
    // The fine-tune shift is in the glyph's turned frame.
    QTest::newRow("offset") << "宋体" << QPointF(0, 0) << 90.0 << 0.0 << QPointF(1, 0) << QPointF(0, 100)
                            << QPointF(0, r);
    // The glyph's 90 degrees and the quarter turn of vertical writing add up to 180, so the x axis
    // points left at 6 / 4 = 1.5. The shift by the height, (0, -600) for an unturned glyph, turns
    // with the glyph and becomes (600, 0).
    QTest::newRow("vertical turned") << "@宋体" << QPointF(0, 0) << 90.0 << 0.0 << QPointF()
                                     << QPointF(600, 0) << QPointF(-1.5, 0);
}

void TestTextDrawing::glyphPlacement()
{
    QFETCH(QString, family);
    QFETCH(QPointF, pt);
    QFETCH(double, glyphAngle);
    QFETCH(double, textAngle);
    QFETCH(QPointF, offset);
    QFETCH(QPointF, anchor);
    QFETCH(QPointF, xAxis);

    PrimitiveSeal seal;
    CWenZi text = CWenZi::standard();
    oneGlyph(text);
    // These settings have to follow oneGlyph(), which resets the whole text. The placement it made
    // is then overwritten field by field, and bPtArrValid stays true, so the angles below act on
    // exactly this point.
    text.font = family;
    text.dWenZiJiao = textAngle;
    text.wenZiPtArr[0].pt = pt;
    text.wenZiPtArr[0].dJiao = glyphAngle;
    text.wenZiPtArr[0].offset = offset;
    const QList<RecordedCall> calls = drawText(seal, text);
    QCOMPARE(calls.size(), 1);
    const QTransform t = calls[0].worldTransform;
    const QPointF o = t.map(QPointF(0, 0));
    // The anchor is allowed a larger error than the axis below because its coordinates run to
    // about a thousand units, while the axis has a length near one. The message prints the anchor
    // that was found.
    QVERIFY2(QLineF(o, anchor).length() < 1e-3, qPrintable(QString("%1,%2").arg(o.x()).arg(o.y())));
    QVERIFY(QLineF(t.map(QPointF(1, 0)) - o, xAxis).length() < 1e-6);
}

void TestTextDrawing::glyphStandsInItsBox_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("ch");
    QTest::newRow("宋体 印") << QStringLiteral("宋体") << QStringLiteral("印");
    QTest::newRow("宋体 国") << QStringLiteral("宋体") << QStringLiteral("国");
    QTest::newRow("黑体 章") << QStringLiteral("黑体") << QStringLiteral("章");
}

// A Chinese glyph of height h stands on its anchor and reaches h above it: its ink fills the
// box and is centred in it, whatever the line box of the font that stands in for the named one.
void TestTextDrawing::glyphStandsInItsBox()
{
    QFETCH(QString, family);
    QFETCH(QString, ch);
    PrimitiveSeal seal;
    CWenZi text = CWenZi::standard();
    oneGlyph(text, ch);
    text.font = family;
    const QList<RecordedCall> calls = drawText(seal, text);
    QCOMPARE(calls.size(), 1);
    // The bounds are taken after the world transform, so they are in scene units and can be
    // compared directly with the anchor.
    const QRectF ink = calls[0].deviceBounds();
    // 6 mm are 600 units, so the box runs from y = -100 up at the top to 500 at the anchor, with
    // its middle at 200. The ink's middle may miss that by 30 units, its edges may pass the box by
    // 12, and it must be more than 420 units high, which a glyph of the wrong size would fail.
    const double h = 600, anchorY = 500;
    QVERIFY2(std::abs(ink.center().y() - (anchorY - h / 2)) < 0.05 * h,
             qPrintable(QStringLiteral("ink %1..%2").arg(ink.top()).arg(ink.bottom())));
    QVERIFY(ink.bottom() <= anchorY + 0.02 * h);
    QVERIFY(ink.top() >= anchorY - h - 0.02 * h);
    QVERIFY(ink.height() > 0.7 * h);
}

void TestTextDrawing::glyphStrokes_data()
{
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<double>("jiaCu");
    QTest::addColumn<bool>("hollow");
    QTest::addColumn<bool>("outline");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<double>("strokeWidth");

    // This row and the next pin the threshold: a stroke of 6 units is too thin to be drawn
    // separately and 7 is not. The 6.0 in the last column is not looked at here, because the width
    // is compared just where an outline is expected.
    QTest::newRow("stroke 6 fills only") << 6 << 0.0 << false << false << true << 6.0;
    QTest::newRow("stroke 7 outlines and fills") << 7 << 0.0 << false << true << true << 7.0;
    // The glyph's own 0.2 mm are 20 units, added to a text stroke of 0. The sum is above the
    // threshold, so the outline appears although the text itself asks for none.
    QTest::newRow("fine-tune adds to the stroke") << 0 << 0.2 << false << true << true << 20.0;
    // A hollow glyph is outlined even at width 0, below the threshold for filled glyphs, since
    // otherwise nothing of it would be painted.
    QTest::newRow("hollow thin") << 0 << 0.0 << true << true << false << 0.0;
    QTest::newRow("hollow bold") << 40 << 0.0 << true << true << false << 40.0;
}

void TestTextDrawing::glyphStrokes()
{
    QFETCH(int, penWidth);
    QFETCH(double, jiaCu);
    QFETCH(bool, hollow);
    QFETCH(bool, outline);
    QFETCH(bool, filled);
    QFETCH(double, strokeWidth);

    PrimitiveSeal seal;
    CWenZi text = CWenZi::standard();
    oneGlyph(text);
    text.iPenWidth = penWidth;
    text.bHollow = hollow;
    text.wenZiPtArr[0].dJiaCu = jiaCu;
    const QList<RecordedCall> calls = drawText(seal, text);
    // Each flag that is set stands for one painter call, so a glyph with outline and fill must
    // give exactly two.
    QCOMPARE(calls.size(), int(outline) + int(filled));
    if (outline) {
        // The outline comes before the fill. With a single call, first() and last() are the same
        // one, and the flags decide which check it gets.
        const RecordedCall& c = calls.first();
        QVERIFY(isStroke(c));
        QCOMPARE(c.pen.widthF(), strokeWidth);
        QCOMPARE(c.pen.joinStyle(), Qt::BevelJoin);
        QCOMPARE(c.pen.capStyle(), Qt::RoundCap);
        // Under the odd-even rule, places where a glyph's contours overlap would turn into holes;
        // the winding rule keeps them solid.
        QCOMPARE(c.path.fillRule(), Qt::WindingFill);
    }
    if (filled)
        QVERIFY(isFill(calls.last()));
}

void TestTextDrawing::glyphInk_data()
{
    QTest::addColumn<bool>("yang");
    QTest::addColumn<bool>("withBrush");
    QTest::addColumn<QColor>("ink");

    // The ink column is read in the rows without a brush. Where a brush is given, it takes the
    // place of the seal colour and of white alike, for the outline as well as the fill.
    QTest::newRow("yang") << true << false << QColor(20, 40, 200);
    QTest::newRow("yin") << false << false << QColor(Qt::white);
    QTest::newRow("yang brush") << true << true << QColor(20, 40, 200);
    QTest::newRow("yin brush") << false << true << QColor(Qt::white);
}

void TestTextDrawing::glyphInk()
{
    QFETCH(bool, yang);
    QFETCH(bool, withBrush);
    QFETCH(QColor, ink);

    PrimitiveSeal seal(QPointF(0, 0), QColor(20, 40, 200));
    seal.bYangSeal = yang;
    CWenZi text = CWenZi::standard();
    oneGlyph(text);
    // 30 units are well above the width at which the outline is drawn separately, so both a stroke
    // and a fill arrive and the ink of each can be checked.
    text.iPenWidth = 30;
    QImage grain(8, 8, QImage::Format_RGBA8888);
    // A colour unlike the seal's ink and unlike white, so that the pixel read back later proves
    // the texture was passed on without being recoloured.
    grain.fill(QColor(90, 10, 10));
    const QBrush texture(grain);
    const QList<RecordedCall> calls = drawText(seal, text, withBrush ? &texture : nullptr);
    QCOMPARE(calls.size(), 2);
    const RecordedCall& stroke = calls[0];
    const RecordedCall& fill = calls[1];
    if (withBrush) {
        QCOMPARE(stroke.pen.brush().style(), Qt::TexturePattern);
        QCOMPARE(fill.brush.style(), Qt::TexturePattern);
        QCOMPARE(fill.brush.textureImage().pixelColor(0, 0), QColor(90, 10, 10));
    } else {
        QCOMPARE(stroke.pen.color(), ink);
        QCOMPARE(fill.brush.style(), Qt::SolidPattern);
        QCOMPARE(fill.brush.color(), ink);
    }
}

void TestTextDrawing::polygonClipping_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<bool>("anything"); // inside the rectangle
    const auto closed = [](QPolygonF p) {
        p.append(p.first());
        return p;
    };
    QTest::newRow("inside") << closed({QPointF(2, 2), QPointF(8, 2), QPointF(8, 8)}) << true;
    QTest::newRow("outside") << closed({QPointF(20, 20), QPointF(30, 20), QPointF(30, 30)}) << false;
    QTest::newRow("round the rectangle")
        << closed({QPointF(-50, -50), QPointF(50, -50), QPointF(50, 50), QPointF(-50, 50)}) << true;
    QTest::newRow("across one edge") << closed({QPointF(5, 5), QPointF(15, 5), QPointF(15, 8), QPointF(5, 8)})
                                     << true;
    // A bow tie whose crossing lies inside: the two lobes wind opposite ways.
    QTest::newRow("crossing itself") << closed({QPointF(-5, 0), QPointF(15, 10), QPointF(15, 0),
                                                QPointF(-5, 10)})
                                     << true;
    // Wound twice round the middle, as the outline of a wide stroke overlaps itself.
    QTest::newRow("wound twice") << closed({QPointF(-20, -20), QPointF(30, -20), QPointF(30, 30),
                                            QPointF(-20, 30), QPointF(-20, -20), QPointF(25, -15),
                                            QPointF(25, 25), QPointF(-15, 25)})
                                 << true;
}

void TestTextDrawing::polygonClipping()
{
    QFETCH(QPolygonF, polygon);
    QFETCH(bool, anything);
    const QRectF rect(0, 0, 10, 10);
    const QPolygonF clipped = clipPolygonToRect(polygon, rect);
    QCOMPARE(!clipped.isEmpty(), anything);
    if (clipped.isEmpty())
        return;
    QCOMPARE(clipped.first(), clipped.last());
    for (const QPointF& q : clipped)
        QVERIFY2(rect.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(q),
                 qPrintable(QString("%1,%2").arg(q.x()).arg(q.y())));
    // Every point inside keeps its winding number.
    for (double y = 0.25; y < 10; y += 0.5) {
        for (double x = 0.25; x < 10; x += 0.5)
            QCOMPARE(windingRound(clipped, QPointF(x, y)), windingRound(polygon, QPointF(x, y)));
    }
}

// The text pages take strokes up to 99999 mm, and files as much. A stroke reaching far beyond
// the device is filled only where the device shows it: the pixels are those of the same stroke
// drawn whole onto a larger device, where they lie on the edge of the inked blob as well as
// inside it.
void TestTextDrawing::strokeFarWiderThanTheDevice()
{
    const int pen = 40000;     // 400 mm round a 6 mm glyph
    const double scale = 0.01; // 1 px per mm
    // The small device looks at the blob's right edge: 200 mm right of the glyph, narrowed by
    // the glyph's stretch of 4 / 6.
    const QPointF corner(1000 + 13500 - 3000, 500 - 3000);
    const QImage small = strokedGlyph(pen, QSize(60, 60), scale, corner);
    // 1500 px hold the whole blob, so it is stroked as Qt strokes it.
    const QPointF bigCorner = corner - QPointF(720 * 100, 720 * 100);
    const QImage big = strokedGlyph(pen, QSize(1500, 1500), scale, bigCorner).copy(720, 720, 60, 60);
    int inked = 0, differing = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
            const QColor a = small.pixelColor(x, y), b = big.pixelColor(x, y);
            if (a.green() < 128)
                ++inked;
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                    std::abs(a.blue() - b.blue()) >
                48)
                ++differing;
        }
    }
    QVERIFY2(inked > 600 && inked < 3000, qPrintable(QString::number(inked))); // the edge crosses the device
    QVERIFY2(differing <= 30, qPrintable(QString::number(differing)));

    // A stroke of 99999 mm inks all the device shows.
    const QImage covered = strokedGlyph(9999900, QSize(60, 60), scale, QPointF(0, 0));
    for (int y = 0; y < 60; y += 7) {
        for (int x = 0; x < 60; x += 7)
            QCOMPARE(covered.pixelColor(x, y), QColor(200, 0, 0));
    }
}

// A hollow glyph is only outlined, whatever its stroke: with a stroke of width 0 (a line of one
// device pixel) as with one far wider than the device, a device that shows part of the glyph
// shows the pixels a device holding the whole glyph shows there.
void TestTextDrawing::hollowGlyphPastTheDevice_data()
{
    QTest::addColumn<double>("glyphMm");
    QTest::addColumn<double>("scale"); // pixels per scene unit
    QTest::addColumn<int>("stroke");   // scene units
    QTest::addColumn<int>("side");     // of the small device, pixels

    // 1 px per mm; the glyph is 400 px on a device of 60.
    for (const int stroke : {0, 1, 100, 10000})
        QTest::addRow("400 mm glyph, 1 px/mm, stroke %d", stroke) << 400.0 << 0.01 << stroke << 60;
    // 1000 % of a 96 dpi screen; the glyph is 1134 px on a device of 300.
    for (const int stroke : {0, 1, 100, 10000})
        QTest::addRow("30 mm glyph, 1000 %%, stroke %d", stroke) << 30.0 << 96 * 10 / 2540.0 << stroke << 300;
}

void TestTextDrawing::hollowGlyphPastTheDevice()
{
    QFETCH(double, glyphMm);
    QFETCH(double, scale);
    QFETCH(int, stroke);
    QFETCH(int, side);

    PrimitiveSeal seal(QPointF(0, 0), QColor(200, 0, 0));
    CWenZi text = CWenZi::standard();
    oneGlyph(text);
    text.dZiWidth = text.dZiHeight = glyphMm;
    text.iPenWidth = stroke;
    text.bHollow = true;
    const auto draw = [&](QPainter* p) { seal.DrawSealText(p, text, nullptr); };
    QRectF glyph; // where the glyph's fill lies
    {
        text.bHollow = false;
        text.iPenWidth = 0;
        RecordingDevice dev;
        QPainter p(&dev);
        seal.DrawSealText(&p, text, nullptr);
        p.end();
        glyph = dev.deviceBounds();
        text.bHollow = true;
        text.iPenWidth = stroke;
    }
    QVERIFY(!glyph.isEmpty());
    // The large device holds the glyph and its stroke with a margin; the small one looks at the
    // middle of the glyph, where its strokes cross.
    const double reach = stroke / 2.0 + 100 / scale;
    const QRectF held = glyph.adjusted(-reach, -reach, reach, reach);
    const QSize large(int(std::ceil(held.width() * scale)), int(std::ceil(held.height() * scale)));
    const QPoint offset(large.width() / 2 - side / 2, large.height() / 2 - side / 2);
    const QPointF corner = held.topLeft() + QPointF(offset) / scale;
    const PixelComparison c = smallAgainstLarge(QSize(side, side), large, offset, scale, corner, 2, draw);
    QVERIFY2(c.inked > side, qPrintable(QString::number(c.inked)));
    QVERIFY2(c.differing == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2 (%3 inked)")
                                              .arg(c.differing)
                                              .arg(c.largest)
                                              .arg(c.inked)));
}

// Many glyphs stroked far wider than themselves lie over one another: a device that shows part
// of them (or all) shows the pixels of every glyph stroked whole, one after the other, whatever
// the device, the ink's alpha and the pen's brush.
void TestTextDrawing::manyWideGlyphsShowTheirWholeStrokes_data()
{
    QTest::addColumn<bool>("ring");
    QTest::addColumn<int>("pen");      // scene units
    QTest::addColumn<double>("scale"); // pixels per scene unit
    QTest::addColumn<QString>("ink");  // "opaque", "translucent" or "texture"
    QTest::addColumn<QString>("device");
    QTest::addColumn<QRect>("shown"); // by the small device, in pixels of the large one

    // At 1 px per mm the large device of 200 px holds the text and all its strokes (100 mm)
    // whole; at 4 px per mm one of 800 px. The small devices look at the strokes' rim, at
    // their middle, or hold them whole too.
    const QRect rim(130, 40, 60, 60), middle(70, 70, 60, 60), whole(0, 0, 200, 200);
    for (const bool ring : {true, false}) {
        const char* layout = ring ? "ring" : "row";
        QTest::addRow("%s, rim", layout) << ring << 10000 << 0.01 << "opaque"
                                         << "image" << rim;
        QTest::addRow("%s, middle", layout) << ring << 10000 << 0.01 << "opaque"
                                            << "image" << middle;
        QTest::addRow("%s, whole", layout) << ring << 10000 << 0.01 << "opaque"
                                           << "image" << whole;
        QTest::addRow("%s, 4 px/mm, rim", layout) << ring << 10000 << 0.04 << "opaque"
                                                  << "image" << QRect(560, 100, 200, 200);
        QTest::addRow("%s, pixmap, rim", layout) << ring << 10000 << 0.01 << "opaque"
                                                 << "pixmap" << rim;
        QTest::addRow("%s, translucent ink, rim", layout) << ring << 10000 << 0.01 << "translucent"
                                                          << "image" << rim;
        QTest::addRow("%s, texture, rim", layout) << ring << 10000 << 0.01 << "texture"
                                                  << "image" << rim;
    }
    QTest::newRow("ring, 2 mm, whole") << true << 200 << 0.04 << "opaque"
                                       << "image" << QRect(0, 0, 800, 800);
}

void TestTextDrawing::manyWideGlyphsShowTheirWholeStrokes()
{
    QFETCH(bool, ring);
    QFETCH(int, pen);
    QFETCH(double, scale);
    QFETCH(QString, ink);
    QFETCH(QString, device);
    QFETCH(QRect, shown);

    const int count = 300;
    CWenZi text = CWenZi::standard();
    manyGlyphs(text, count, ring, pen);
    PrimitiveSeal seal(QPointF(0, 0), ink == "translucent" ? QColor(200, 0, 0, 120) : QColor(200, 0, 0));
    QImage pattern(8, 8, QImage::Format_RGB32);
    pattern.fill(QColor(0, 0, 160));
    for (int i = 0; i < 8; ++i)
        pattern.setPixel(i, i, qRgb(200, 0, 0));
    const QBrush texture(pattern);
    const QBrush* brush = ink == "texture" ? &texture : nullptr;

    // The whole text, as a seal draws it.
    const auto drawText = [&](QPainter* p) {
        CWenZi t = CWenZi::standard();
        t = text;
        seal.DrawSealText(p, t, brush);
    };
    // Each glyph a text of its own, so each stroke is drawn whole.
    const auto drawGlyphs = [&](QPainter* p) {
        for (int i = 0; i < count; ++i) {
            CWenZi one = CWenZi::standard();
            one = text;
            one.text = text.text.mid(i, 1);
            one.wenZiPtArr = {text.wenZiPtArr.at(i)};
            seal.DrawSealText(p, one, brush);
        }
    };
    const QSize large(int(200 * scale / 0.01), int(200 * scale / 0.01));
    const QPointF corner(-10000, -10000); // the large device's top left, scene units
    const QImage whole = drawnThrough(large, scale, corner, drawGlyphs);
    const QPointF shownCorner = corner + QPointF(shown.topLeft()) / scale;
    QImage part;
    if (device == "pixmap") {
        QPixmap pixmap(shown.size());
        pixmap.fill(Qt::white);
        drawOnto(&pixmap, scale, shownCorner, drawText);
        part = pixmap.toImage();
    } else {
        part = drawnThrough(shown.size(), scale, shownCorner, drawText);
    }
    // Qt's own stroke and the filled outline of it antialias an edge pixel a little apart (up to
    // an eighth of the range); a pixel inked twice or left out differs by far more.
    const PixelComparison c = comparePixels(part, whole, shown.topLeft(), 32);
    QVERIFY2(c.inked > 0, "the device shows some of the strokes");
    QVERIFY2(c.differing == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2 (%3 inked)")
                                              .arg(c.differing)
                                              .arg(c.largest)
                                              .arg(c.inked)));
}

void TestTextDrawing::glyphsWithoutSizeOrPartnerAreSkipped_data()
{
    // The two extras are added to the text's 4 × 6 mm. Height -6 thus gives 0, -7 gives -1 mm, and
    // -5.995 leaves 0.005 mm, which is half a font pixel.
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("chars");
    QTest::addColumn<int>("placements");
    QTest::addColumn<double>("extraHeight");
    QTest::addColumn<double>("extraWidth");
    QTest::addColumn<int>("drawn");

    QTest::newRow("normal") << "宋体"
                            << "印章" << 2 << 0.0 << 0.0 << 2;
    QTest::newRow("height 0") << "宋体"
                              << "印章" << 2 << -6.0 << 0.0 << 0;
    QTest::newRow("height below 0") << "宋体"
                                    << "印章" << 2 << -7.0 << 0.0 << 0;
    QTest::newRow("below one font pixel") << "宋体"
                                          << "印章" << 2 << -5.995 << 0.0 << 0;
    QTest::newRow("absurd height") << "宋体"
                                   << "印章" << 2 << 1e9 << 0.0 << 0;
    // A vertical glyph takes its font size from the width, so 4 - 4 = 0 leaves it no size. The
    // next row keeps the width but has height 0, which would flatten the glyph to nothing, and it
    // is skipped as well.
    QTest::newRow("vertical width 0") << "@宋体"
                                      << "印章" << 2 << 0.0 << -4.0 << 0;
    QTest::newRow("vertical height 0") << "@宋体"
                                       << "印章" << 2 << -6.0 << 0.0 << 0;
    // Characters and placements are paired by position and the surplus on either side is ignored:
    // one character with three placements draws one glyph, as do three characters with one
    // placement.
    QTest::newRow("more placements") << "宋体"
                                     << "印" << 3 << 0.0 << 0.0 << 1;
    QTest::newRow("fewer placements") << "宋体"
                                      << "印章印" << 1 << 0.0 << 0.0 << 1;
}

void TestTextDrawing::glyphsWithoutSizeOrPartnerAreSkipped()
{
    QFETCH(QString, family);
    QFETCH(QString, chars);
    QFETCH(int, placements);
    QFETCH(double, extraHeight);
    QFETCH(double, extraWidth);
    QFETCH(int, drawn);

    PrimitiveSeal seal;
    CWenZi text = CWenZi::standard();
    // The repeated character is there just to create the wanted number of placements. The text is
    // replaced right after, which is how the two counts can differ while the placements still
    // count as valid.
    oneGlyph(text, QString(placements, QChar(0x5370)));
    text.text = chars;
    text.font = family;
    for (CWenZiPt& g : text.wenZiPtArr) {
        g.dZiHeight = extraHeight;
        g.dZiWidth = extraWidth;
    }
    QCOMPARE(drawText(seal, text).size(), drawn);
    QVERIFY(text.bPtArrValid);
    QCOMPARE(text.wenZiPtArr.size(), placements); // drawing never lays out valid placements again
}

void TestTextDrawing::codeRingBox_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("onFrame");
    QTest::addColumn<bool>("top");
    QTest::addColumn<double>("boxWidth");
    QTest::addColumn<double>("boxHeight");
    QTest::addColumn<double>("yOffset");
    QTest::addColumn<double>("ringAngle");
    QTest::addColumn<double>("textAngle");

    // Frames 40 mm wide and 30 mm high with a 1 mm band; code glyphs 2 mm high, 20 mm long,
    // 0.5 mm from the frame, wrapping 120 degrees on an ellipse.
    QTest::newRow("ellipse on frame")
        << int(KUANG_ELLIPSE) << true << true << 40.0 << 30.0 << 0.0 << 120.0 << 1.0;
    // Inside the frame, the box loses the 1 mm band and the 0.5 mm gap on both sides: 40 - 3 = 37
    // and 30 - 3 = 27. On the frame it keeps the outer size.
    QTest::newRow("ellipse inside") << int(KUANG_ELLIPSE) << false << false << 37.0 << 27.0 << 0.0 << 120.0
                                    << 1.0;
    // A straight code is as wide as its own 20 mm length, not as the frame. On the frame line it
    // is centred on the band, half a millimetre inside the edge: 15 - 0.5 = 14.5.
    QTest::newRow("rectangle on frame")
        << int(KUANG_RECT) << true << false << 20.0 << 2.4 << 14.5 << 235.0 << 0.0;
    // Measured from the centre: half the frame height 15, less the band 1, the gap 0.5 and half
    // the 2.4 mm box, gives 12.3.
    QTest::newRow("rectangle inside")
        << int(KUANG_RECT) << false << true << 20.0 << 2.4 << 12.3 << 235.0 << 0.0;
    QTest::newRow("triangle inside") << int(KUANG_SANJIAO) << false << false << 20.0 << 2.4 << 12.3 << 235.0
                                     << 0.0;
}

void TestTextDrawing::codeRingBox()
{
    QFETCH(int, shape);
    QFETCH(bool, onFrame);
    QFETCH(bool, top);
    QFETCH(double, boxWidth);
    QFETCH(double, boxHeight);
    QFETCH(double, yOffset);
    QFETCH(double, ringAngle);
    QFETCH(double, textAngle);

    // The frame takes its height before its width, so 30, 40 is a frame 40 mm wide. Swapping the
    // two would turn the ellipse and the diamond on their side.
    const CKuang frame(30, 40, 1, KUANG_TYPE(shape), 0);
    // The numbers after the characters are glyph width, glyph height, code length, gap to the
    // frame, wrapping angle and stroke width. The flags that follow are on-frame and top, then the
    // two checked below as hollow and italic.
    const CBianMa code("宋体", "12345", 1.5, 2, 20, 0.5, 120, 20, onFrame, top, true, true);
    CWenZi work = CWenZi::standard();
    setUpCodeRingText(work, code, frame);
    QCOMPARE(work.bHuanPai, shape == KUANG_ELLIPSE);
    QCOMPARE(work.bArtAtTop, top);
    QVERIFY(work.bHengXiang && work.bLeftToRight && !work.bZongXiang && work.bXiPenWidth);
    QCOMPARE(work.iRowNum, 1);
    QCOMPARE(work.text, QString("12345"));
    QCOMPARE(work.iPenWidth, 20);
    QVERIFY(work.bHollow && work.bXieTi);
    QCOMPARE(work.dZiWidth, 1.5);
    QVERIFY(qFuzzyCompare(work.dWidth, boxWidth));
    QVERIFY(qFuzzyCompare(work.dHeight, boxHeight));
    QCOMPARE(work.dXoffset, 0.0);
    // Compared with an absolute error because some rows expect 0, where the relative comparison of
    // qFuzzyCompare does not work.
    QVERIFY(std::abs(work.dYoffset - yOffset) < 1e-12);
    QCOMPARE(work.dAngle, ringAngle);
    QCOMPARE(work.dWenZiJiao, textAngle);
}

void TestTextDrawing::diamondCodeRing_data()
{
    // Distances are positive outwards from the lower left edge. The code's middle follows the line
    // joining the middles of the two opposite edges, so at distance d it is shifted by -d × 7 / 24
    // along the edge; over the full 2400 units between the edges that makes 700. The first glyph
    // then starts half the code's length, 1000 units, before that middle.
    QTest::addColumn<QString>("chars");
    QTest::addColumn<bool>("onFrame");
    QTest::addColumn<bool>("top");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("firstAlong");

    // Diamond 40 × 30 mm, band 1 mm: the edges are 25 mm long, opposite edges 24 mm apart
    // and tan(90° − 2a) = 7/24. Glyphs 2 × 3 mm, 20 mm long, 0.5 mm from the frame.
    QTest::newRow("on frame, lower left") << "12345" << true << true << 100.0 << -1000 - 100 * 7.0 / 24;
    QTest::newRow("on frame, upper right") << "12345" << true << false << -2200.0 << -1000 + 2200 * 7.0 / 24;
    QTest::newRow("inside, lower left") << "12345" << false << true << -150.0 << -1000 + 150 * 7.0 / 24;
    QTest::newRow("inside, upper right") << "12345" << false << false << -2150.0 << -1000 + 2150 * 7.0 / 24;
    // A single glyph has no gaps to spread over the length, so it is centred by itself and starts
    // half its 2 mm width, 100 units, before the middle.
    QTest::newRow("one glyph") << "1" << true << true << 100.0 << -100 - 100 * 7.0 / 24;
}

void TestTextDrawing::diamondCodeRing()
{
    QFETCH(QString, chars);
    QFETCH(bool, onFrame);
    QFETCH(bool, top);
    QFETCH(double, distance);
    QFETCH(double, firstAlong);

    const CKuang frame(30, 40, 1, KUANG_LINGXING, 0);
    const CBianMa code("宋体", chars, 2, 3, 20, 0.5, 120, 20, onFrame, top, false, false);
    CWenZi work = CWenZi::standard();
    setUpDiamondCodeText(work, code, frame);
    QVERIFY(work.bPtArrValid);
    QCOMPARE(work.wenZiPtArr.size(), chars.size());

    // Coordinates along the lower left edge from its middle (-1000, 750) and outwards from it.
    const QPointF along(0.8, 0.6), out(-0.6, 0.8), mid(-1000, 750);
    for (int i = 0; i < work.wenZiPtArr.size(); ++i) {
        const CWenZiPt& g = work.wenZiPtArr[i];
        // The slope of the lower left edge, atan(30 / 40). It is the same for both edges that
        // carry the code, since they are parallel.
        QVERIFY(std::abs(g.dJiao - 36.8699) < 1e-3);
        const QPointF d = g.pt - mid;
        // Projecting on the two unit vectors separates the distance from the edge from the
        // position along it, so an error in either one shows up alone.
        QVERIFY(std::abs(QPointF::dotProduct(d, out) - distance) < 1e-3);
        // 2 mm glyphs with (20 − 5 × 2) / 4 mm between them.
        const double step = 200 + 250;
        QVERIFY(std::abs(QPointF::dotProduct(d, along) - (firstAlong + i * step)) < 1e-3);
    }
}

void TestTextDrawing::codeRingFollowsEllipse_data()
{
    QTest::addColumn<bool>("onFrame");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QColor>("ink");

    // A 40 mm circle with a 1 mm band; 2 mm glyphs stand inside their ring with their bottom
    // on it, so their middles lie 1 mm further in.
    QTest::newRow("on the frame line") << true << 1900.0 << QColor(Qt::white);
    // The band of 1 mm and the gap of 0.5 mm take 150 units off the ring's radius, leaving 1750
    // for the glyph middles. Off the frame line the digits have the seal's own colour.
    QTest::newRow("inside, 0.5 mm off") << false << 1900.0 - 150 << QColor(0, 0, 255);
}

void TestTextDrawing::codeRingFollowsEllipse()
{
    QFETCH(bool, onFrame);
    QFETCH(double, radius);
    QFETCH(QColor, ink);

    PrimitiveSeal seal(QPointF(0, 0), QColor(0, 0, 255));
    seal.mainKuang = CKuang(40, 40, 1, KUANG_ELLIPSE, 0);
    const CBianMa code("宋体", "3301000012345", 1.5, 2, 28, 0.5, 120, 0, onFrame, false, false, false);
    RecordingDevice dev;
    QPainter p(&dev);
    seal.DrawBianMa(&p, code, nullptr);
    p.end();

    const QList<RecordedCall> glyphs = dev.calls(RecordedCall::Path);
    // One path for each of the 13 digits.
    QCOMPARE(glyphs.size(), 13);
    // The starting values lie outside the -180 to 180 degrees that atan2 can return, so the first
    // glyph replaces both.
    double sum = 0, lo = 360, hi = -360;
    for (const RecordedCall& g : glyphs) {
        QCOMPARE(g.brush.color(), ink);
        const QPointF c = g.deviceBounds().center();
        // The ink of a digit is not exactly centred in its box, so its middle may lie up to 0.6 mm
        // off the expected radius.
        QVERIFY2(std::abs(std::hypot(c.x(), c.y()) - radius) < 60,
                 qPrintable(QString::number(std::hypot(c.x(), c.y()))));
        // With y pointing down, 90 degrees is the bottom of the ring and smaller angles lie to its
        // right. A mean of 89 is therefore a turn of 1 degree anticlockwise.
        const double a = std::atan2(c.y(), c.x()) * 180 / M_PI;
        sum += a;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    }
    // Over the bottom of the ring, 120 degrees less a glyph, turned 1 degree anticlockwise.
    QVERIFY2(std::abs(sum / glyphs.size() - 89) < 0.4, qPrintable(QString::number(sum / glyphs.size())));
    // From the first digit's middle to the last one's, the span is the 120 degrees less one glyph
    // width: 1.5 mm at a radius of 19 mm takes up about 4.5 degrees, leaving 115.5.
    QVERIFY2(std::abs((hi - lo) - 115.5) < 3, qPrintable(QString::number(hi - lo)));
    // The white digits on the frame line must not leave the seal switched to yin, or whatever is
    // drawn next would come out in the wrong ink.
    QVERIFY(seal.bYangSeal);
}

void TestTextDrawing::codeOnFrameLineIsWhite_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("onFrame");
    QTest::addColumn<QColor>("ink");

    QTest::newRow("diamond on frame") << int(KUANG_LINGXING) << true << QColor(Qt::white);
    QTest::newRow("diamond inside") << int(KUANG_LINGXING) << false << QColor(0, 0, 255);
}

void TestTextDrawing::codeOnFrameLineIsWhite()
{
    QFETCH(int, shape);
    QFETCH(bool, onFrame);
    QFETCH(QColor, ink);

    PrimitiveSeal seal(QPointF(0, 0), QColor(0, 0, 255));
    seal.mainKuang = CKuang(30, 40, 1, KUANG_TYPE(shape), 0);
    const CBianMa code("宋体", "123", 2, 3, 20, 0.5, 120, 0, onFrame, true, false, false);
    RecordingDevice dev;
    QPainter p(&dev);
    seal.DrawBianMa(&p, code, nullptr);
    p.end();
    QCOMPARE(dev.count(RecordedCall::Path), 3);
    // Goes through the recorded calls of every kind, so a stray call in another colour would fail
    // here too.
    for (const RecordedCall& c : dev.calls())
        QCOMPARE(c.brush.color(), ink);
    QVERIFY(seal.bYangSeal);
}

void TestTextDrawing::starPoints()
{
    // 10 × 10 mm at the centre, y upwards: the top point 5 mm up, the side points 4.755 mm out.
    const QPolygonF p = sealStarPoints(10, 10, 0, 0);
    QCOMPARE(p.size(), 10);
    // Points run round the star from the top, tips at the even indices and notches at the odd
    // ones. The tips lie on a circle of 500 units, so the side ones are 500 × cos 18° = 475.528
    // out.
    QVERIFY(QLineF(p[0], QPointF(0, 500)).length() < 1e-9);
    QVERIFY(std::abs(p[2].x() - 475.528) < 1e-3);
    QVERIFY(std::abs(p[8].x() + 475.528) < 1e-3);
    const QRectF r = p.boundingRect();
    // The star does not fill its 10 mm square: the lower tips reach just 500 × sin 54° = 404.508
    // below the centre, which with the 500 above makes 904.508.
    QVERIFY(std::abs(r.height() - 904.508) < 1e-3);
    QVERIFY(std::abs(r.width() - 951.057) < 1e-3);
    // Points i and 10 - i mirror each other about the vertical axis; 0 and 5 lie on it and have no
    // partner.
    for (int i = 1; i <= 4; ++i)
        QVERIFY(QLineF(p[10 - i], QPointF(-p[i].x(), p[i].y())).length() < 1e-9);
    // Twice as wide, moved by (2, 3) mm: the centre goes to (200, -300) in the y-up frame.
    const QPolygonF q = sealStarPoints(20, 10, 2, 3);
    // The top tip is 500 above the moved centre at y = -300, hence 200. The doubled width doubles
    // the side tips' distance to 951.057 and leaves the height alone.
    QVERIFY(QLineF(q[0], QPointF(200, 200)).length() < 1e-9);
    QVERIFY(std::abs(q[2].x() - 200 - 951.057) < 1e-3);
    // A star without height collapses instead of producing no numbers.
    for (const QPointF& pt : sealStarPoints(5, 0, 1, 1))
        QVERIFY(std::isfinite(pt.x()) && std::isfinite(pt.y()));

    // The filled yin star is the outline moved inwards: every point inside the outline, the
    // top point lowered by z over the sine of the top's half angle.
    const double z = 50;
    const QPolygonF in = sealStarInset(p, 0, 0, z);
    for (const QPointF& pt : in)
        QVERIFY(p.containsPoint(pt, Qt::OddEvenFill));
    // The angle between the vertical and the side leaving the top tip. Taking it from the points
    // themselves keeps the check independent of how deep the notches are.
    const double half = std::atan2(p[1].x() - p[0].x(), p[0].y() - p[1].y());
    QVERIFY(std::abs(in[0].y() - (500 - z / std::sin(half))) < 1e-9);
    // Point 5 is the notch at the bottom; moving inwards means upwards for it.
    QVERIFY(in[5].y() > p[5].y());
    for (int i = 1; i <= 4; ++i)
        QVERIFY(QLineF(in[10 - i], QPointF(-in[i].x(), in[i].y())).length() < 1e-9);
}

void TestTextDrawing::starFaces_data()
{
    QTest::addColumn<bool>("yang");
    QTest::addColumn<double>("lineWidth");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("withBrush");
    QTest::addColumn<int>("kind"); // RecordedCall::Kind, or -1 for nothing drawn
    QTest::addColumn<QColor>("ink");

    const QColor red(255, 0, 0);
    // A yang star is filled whether or not a line width is set. For a yin star, a width above 0
    // gives an outline and a width of 0 a filled star.
    QTest::newRow("yang filled") << true << 0.5 << 10.0 << false << int(RecordedCall::Path) << red;
    QTest::newRow("yang texture") << true << 0.0 << 10.0 << true << int(RecordedCall::Path) << red;
    QTest::newRow("yin outline") << false << 0.5 << 10.0 << false << int(RecordedCall::Polygon)
                                 << QColor(Qt::white);
    QTest::newRow("yin outline texture")
        << false << 0.5 << 10.0 << true << int(RecordedCall::Polygon) << QColor(Qt::white);
    QTest::newRow("yin filled") << false << 0.0 << 10.0 << false << int(RecordedCall::Path)
                                << QColor(Qt::white);
    // 0.00005 mm is 0.005 units, too small to be drawn, so no call at all may reach the painter.
    QTest::newRow("yin tiny") << false << 0.0 << 0.00005 << false << -1 << QColor();
}

void TestTextDrawing::starFaces()
{
    QFETCH(bool, yang);
    QFETCH(double, lineWidth);
    QFETCH(double, size);
    QFETCH(bool, withBrush);
    QFETCH(int, kind);
    QFETCH(QColor, ink);

    PrimitiveSeal seal;
    seal.bYangSeal = yang;
    seal.sealIcon.bStar = true;
    seal.sealIcon.dLineWidth = lineWidth;
    seal.sealIcon.dWidth = size;
    seal.sealIcon.dHeight = size;
    QImage grain(4, 4, QImage::Format_RGBA8888);
    grain.fill(Qt::gray);
    QBrush texture(grain);
    RecordingDevice dev;
    QPainter p(&dev);
    seal.DrawSealIcon(&p, withBrush ? &texture : nullptr);
    p.end();

    if (kind < 0) {
        QCOMPARE(dev.count(), 0);
        return;
    }
    QCOMPARE(dev.count(), 1);
    const RecordedCall c = dev.calls().first();
    QCOMPARE(int(c.kind), kind);
    // Drawn in a y-up frame: on the device the top point lies 5 mm above the centre.
    const QRectF r = c.deviceBounds();
    // The y values change sign on the device: the top tip at +500 arrives at -500 and the lower
    // tips at 404.508. A star drawn without the flip would have these two swapped.
    QVERIFY(std::abs(r.top() + 500) < 1e-6);
    QVERIFY(std::abs(r.bottom() - 404.508) < 1e-3);
    if (kind == RecordedCall::Polygon) {
        QCOMPARE(c.pen.widthF(), 20.0);
        QCOMPARE(c.brush.style(), Qt::NoBrush);
        // This mode belongs to a closed polygon. A polyline would leave the side from the last
        // point back to the first undrawn.
        QCOMPARE(c.polygonMode, QPaintEngine::OddEvenMode);
        QCOMPARE(c.polygon.size(), 10);
        if (withBrush)
            QCOMPARE(c.pen.brush().style(), Qt::TexturePattern);
        else
            QCOMPARE(c.pen.color(), ink);
    } else {
        QVERIFY(isFill(c));
        if (withBrush)
            QCOMPARE(c.brush.style(), Qt::TexturePattern);
        else
            QCOMPARE(c.brush.color(), ink);
    }
}

void TestTextDrawing::iconOnScreen_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<QPointF>("centre");

    // A seal at (30, 40) mm with its icon 5 mm to the right, seen at a tenth of scene units:
    // the icon's offset follows the page axes whatever the turn, and the mirror.
    QTest::newRow("upright") << 0.0 << false << QPointF(350, 400);
    QTest::newRow("turned 30") << 30.0 << false << QPointF(350, 400);
    // The seal's centre is at (300, 400) pixels and the icon 50 pixels to its right, at 350.
    // Mirroring puts it 50 pixels to the left instead, at 250.
    QTest::newRow("mirrored") << 0.0 << true << QPointF(250, 400);
}

void TestTextDrawing::iconOnScreen()
{
    QFETCH(double, rotation);
    QFETCH(bool, mirror);
    QFETCH(QPointF, centre);

    PrimitiveSeal seal(QPointF(30, 40), QColor(255, 0, 0));
    // The callback replaces the drawing of the seal's content, so that DrawObject() sets up
    // position, turn and mirror around nothing but the icon.
    seal.draw = [](PrimitiveSeal& s, QPainter* p) { s.DrawSealIcon(p, nullptr); };
    seal.rotation = rotation;
    seal.bMirror = mirror;
    seal.sealIcon.image = blackPicture(40);
    seal.sealIcon.dWidth = 4;
    seal.sealIcon.dHeight = 4;
    seal.sealIcon.dXoffset = 5;

    RecordingDevice dev;
    QPainter p(&dev);
    // At this scale the 4 mm icon covers 40 pixels, the side of the picture, so its size on the
    // device can be compared with the picture's own.
    p.scale(0.1, 0.1);
    const QTransform before = p.transform();
    seal.DrawObject(&p);
    // DrawObject() has to put the painter's transform back, or objects painted after the seal
    // would be shifted and turned with it.
    QCOMPARE(p.transform(), before);
    p.end();

    const QList<RecordedCall> images = dev.calls(RecordedCall::Image);
    QCOMPARE(images.size(), 1);
    const RecordedCall& c = images.first();
    // The picture is placed directly in device pixels, with the turn already worked into the
    // image. This makes the target rectangle below a plain pixel rectangle.
    QVERIFY(c.deviceTransform.isIdentity());
    const QRectF target = c.rects.first();
    QVERIFY2(QLineF(target.center(), centre).length() <= 1.0,
             qPrintable(QString("%1,%2").arg(target.center().x()).arg(target.center().y())));
    // The 40 px picture turned by the seal's rotation: its box grows by cos + sin.
    const double a = rotation * M_PI / 180;
    // At 30 degrees the box is 40 × (0.866 + 0.5) = 54.6 pixels wide; at 0 it stays 40.
    QVERIFY(std::abs(target.width() - 40 * (std::cos(a) + std::sin(a))) <= 2);
    // The dark picture took the seal colour.
    const QColor mid = c.image.pixelColor(c.image.width() / 2, c.image.height() / 2);
    QCOMPARE(mid.red(), 255);
    QCOMPARE(mid.green(), 0);
}

void TestTextDrawing::iconInRaster()
{
    // 20 × 20 mm seal at (30, 40) mm, a 4 mm icon 5 mm right of the centre: in the 140 dpi
    // raster (112 px, 110 px between the margins) it lands at 3/4 of the width.
    PrimitiveSeal seal(QPointF(30, 40), QColor(0, 0, 255));
    seal.SetColor(QColor(0, 0, 255));
    seal.draw = [](PrimitiveSeal& s, QPainter* p) { s.DrawSealIcon(p, nullptr); };
    seal.sealIcon.image = blackPicture(40);
    seal.sealIcon.dWidth = 4;
    seal.sealIcon.dHeight = 4;
    seal.sealIcon.dXoffset = 5;
    seal.InitSealImg(140, Qt::white);
    QCOMPARE(seal.sealImg.size(), QSize(112, 112));

    double sx = 0, sy = 0;
    int n = 0, minX = 1000, maxX = -1;
    for (int y = 0; y < seal.sealImg.height(); ++y) {
        for (int x = 0; x < seal.sealImg.width(); ++x) {
            const QColor c = seal.sealImg.pixelColor(x, y);
            // Counts opaque, clearly blue pixels, which leaves out the white ground and the paler
            // blends at the icon's edge.
            if (c.alpha() == 255 && c.blue() > 200 && c.red() < 100) {
                sx += x;
                sy += y;
                ++n;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        }
    }
    // The icon covers about 22 × 22 = 484 pixels. The check also comes before the divisions by n,
    // so an empty raster fails here instead of producing no numbers.
    QVERIFY(n > 300);
    // One margin pixel plus 3/4 of 110 gives 83.5. The half is taken off because x counts whole
    // pixels, whose middles lie half a pixel further on.
    QVERIFY(std::abs(sx / n - (1 + 0.75 * 110 - 0.5)) < 1.5);
    QVERIFY(std::abs(sy / n - (1 + 0.5 * 110 - 0.5)) < 1.5);
    // 4 mm at 140 dpi are 22.05 pixels.
    QVERIFY(std::abs((maxX - minX + 1) - 4 * 140 / 25.4) < 2);
}

void TestTextDrawing::iconTextureLines_data()
{
    QTest::addColumn<bool>("star");
    QTest::addColumn<QColor>("seal");
    QTest::addColumn<QColor>("lines"); // invalid: no lines drawn

    // The lines break the icon in the paper's colour; on a white seal a picture's lines
    // are red so they still show, and a star's are left out.
    QTest::newRow("picture") << false << QColor(0, 0, 255) << QColor(Qt::white);
    QTest::newRow("picture on white") << false << QColor(Qt::white) << QColor(255, 0, 0);
    QTest::newRow("star") << true << QColor(0, 0, 255) << QColor(Qt::white);
    // The invalid colour tells the test to expect no lines. White lines on a white star would not
    // show, and the red used for pictures is not used here.
    QTest::newRow("star on white") << true << QColor(Qt::white) << QColor();
}

void TestTextDrawing::iconTextureLines()
{
    QFETCH(bool, star);
    QFETCH(QColor, seal);
    QFETCH(QColor, lines);

    PrimitiveSeal s;
    s.SetColor(seal);
    s.sealIcon.bStar = star;
    // The picture is set for the star rows too; bStar alone decides which of the two is drawn.
    s.sealIcon.image = blackPicture(20);
    s.sealIcon.setWenXianNum(4);
    RecordingDevice dev;
    QPainter p(&dev);
    s.DrawSealIcon(&p, nullptr);
    p.end();
    QList<RecordedCall> strokes;
    for (const RecordedCall& c : dev.calls(RecordedCall::Path))
        if (isStroke(c) && c.pen.widthF() == 8)
            strokes.append(c);
    if (!lines.isValid()) {
        QVERIFY(strokes.isEmpty());
        return;
    }
    // The lines arrive together as one path, so there is a single stroke however many lines it
    // holds.
    QCOMPARE(strokes.size(), 1);
    QCOMPARE(strokes[0].pen.color(), lines);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it to see the definition.
SEAL_TEST_MAIN(TestTextDrawing)
#include "tst_textdrawing.moc"
