// The drawing entry, the 140 dpi raster cache with its noise and smear, the ink texture,
// the icon recolouring, the colour conversions and the emboss picture.

#include <QBuffer>
#include <QPainter>
#include <QtTest>

#include <cmath>

#include "model/CSealBase.h"
#include "model/SealInkEffects.h"
#include "model/SealPlatform.h"
#include "support/InkMeasure.h"
#include "support/PrimitiveSeal.h"
#include "support/RecordingPaintEngine.h"
#include "support/SealTestMain.h"

namespace {

// An L of ink in the frame: turned, mirrored or not, each way looks different.
void drawL(PrimitiveSeal& s, QPainter* p)
{
    // The two bars overlap in the square from (-1200, 500) to (-500, 1200). The winding fill set
    // below keeps that corner inked; the path's default odd-even rule would leave it as a hole.
    QPainterPath l;
    l.addRect(-1200, -1200, 700, 2400);
    l.addRect(-1200, 500, 2400, 700);
    l.setFillRule(Qt::WindingFill);
    p->fillPath(l, s.color);
}

// Fills a 10 mm square around the seal's centre: scene units run 100 to the millimetre, so 1000
// units a side. The painter is expected to have its origin at the seal's centre already.
void drawSquare(PrimitiveSeal& s, QPainter* p)
{
    p->fillRect(QRectF(-500, -500, 1000, 1000), s.color);
}

// The seal drawn onto a 500 px canvas at 0.11 px per scene unit, centred on the seal.
QImage renderCanvas(CSealBase& seal)
{
    // At 0.11 px per unit the canvas covers about 4545 units. A 30 mm frame has a diagonal of
    // about 4243 units, so it stays on the canvas at any turn.
    QImage canvas(500, 500, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    // Painter transforms apply to a point in the reverse of the order they are called: the seal's
    // position is first moved to the origin, then scaled, then put in the middle of the canvas.
    p.translate(250, 250);
    p.scale(0.11, 0.11);
    p.translate(-100 * seal.pos().x(), -100 * seal.pos().y());
    seal.DrawObject(&p);
    return canvas;
}

// Tells ink from paper by the green channel alone: red, blue and black ink have little green,
// while white paper has 255. A green or light seal colour would not be found this way.
bool isInk(QRgb c)
{
    return qGreen(c) < 128;
}

QImage solid(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

// The part of a painter's state that drawing an embossed seal must hand back unchanged. Font, clip
// and the rest are not compared.
struct PainterState
{
    QTransform transform;
    QPen pen;
    QBrush brush;
    bool operator==(const PainterState& o) const
    {
        return transform == o.transform && pen == o.pen && brush == o.brush;
    }
};

PainterState stateOf(const QPainter& p)
{
    return {p.transform(), p.pen(), p.brush()};
}

} // namespace

// QtTest runs each slot as a test, first calling its _data partner, if there is one, and repeating
// the test for every row. The seals are made anew inside the tests, but the random generator
// behind sealSrand is shared, so a test whose result depends on the draws seeds it first.
class TestSealRendering : public QObject
{
    Q_OBJECT

private slots:
    void rasterGeometry_data();
    void rasterGeometry();
    void rasterOfSeal();
    void blurredSealUsesItsRasterOrVectorsWhenTooLarge();
    void blurredMatchesVector_data();
    void blurredMatchesVector();
    void noiseLevels_data();
    void noiseLevels();
    void noiseEdges_data();
    void noiseEdges();
    void smearStaysInside();
    void tintedMap_data();
    void tintedMap();
    void tintedMapOfSeal();
    void builtInInkMaps_data();
    void builtInInkMaps();
    void textureBrush_data();
    void textureBrush();
    void hsv_data();
    void hsv();
    void iconRecolouring_data();
    void iconRecolouring();
    void iconRecolouringThroughBrush();
    void embossRestoresSeal_data();
    void embossRestoresSeal();
    void embossLeavesPictureOutOfRelief();
    void embossRelief_data();
    void embossRelief();
    void imageStream();
};

// Expected raster sizes for scene rectangles at 140 dpi, and the rectangles that must be refused.
// The viewport leaves a one-pixel margin inside the raster, while the window is the scene
// rectangle itself.
void TestSealRendering::rasterGeometry_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("viewport");
    QTest::addColumn<QRect>("window");

    // 20 mm / 25.4 × 140 = 110.2, cut to 110 pixels; the margin on both sides makes it 112.
    QTest::newRow("20 mm at (30, 40)") << QRectF(2000, 3000, 2000, 2000) << true << QSize(112, 112)
                                       << QRect(1, 1, 110, 110) << QRect(2000, 3000, 2000, 2000);
    // 60 mm gives 330.7 pixels, which is cut to 330 and not rounded up; with the margin 332.
    QTest::newRow("60 × 20 mm") << QRectF(-3000, -1000, 6000, 2000) << true << QSize(332, 112)
                                << QRect(1, 1, 330, 110) << QRect(-3000, -1000, 6000, 2000);
    // 8192 pixels at 140 dpi is 1.486 m: a longer item gets no raster at all.
    QTest::newRow("largest") << QRectF(0, 0, 148600, 100) << true << QSize(8192, 7) << QRect(1, 1, 8190, 5)
                             << QRect(0, 0, 148600, 100);
    // 1487 mm gives 8196 pixels, 8198 with the margin, which is past the limit of 8192.
    QTest::newRow("too wide") << QRectF(0, 0, 148700, 100) << false << QSize() << QRect() << QRect();
    // 2048 x 2048 pixels in all, however they are shaped.
    QTest::newRow("most pixels") << QRectF(0, 0, 148600, 9253) << true << QSize(8192, 512) << QRect(1, 1, 8190, 510)
                                 << QRect(0, 0, 148600, 9253);
    // 92.72 mm gives 511 pixels and 513 with the margin. 8192 × 513 is one row more than 2048 ×
    // 2048 allows, though each side on its own is within its limit.
    QTest::newRow("too many pixels") << QRectF(0, 0, 148600, 9272) << false << QSize() << QRect() << QRect();
    QTest::newRow("too high") << QRectF(0, 0, 100, 1e9) << false << QSize() << QRect() << QRect();
    QTest::newRow("no size") << QRectF(0, 0, 0, 2000) << false << QSize() << QRect() << QRect();
    // The size is the same as in the first row, so the position alone has to cause the refusal:
    // 1e12 does not fit the int coordinates of the window.
    QTest::newRow("far away") << QRectF(1e12, 0, 2000, 2000) << false << QSize() << QRect() << QRect();
    // NaN compares false with everything, so a plain test for a side above the limit would let it
    // through.
    QTest::newRow("not a number") << QRectF(0, 0, qQNaN(), 2000) << false << QSize() << QRect() << QRect();
}

void TestSealRendering::rasterGeometry()
{
    QFETCH(QRectF, rect);
    QFETCH(bool, ok);
    QFETCH(QSize, size);
    QFETCH(QRect, viewport);
    QFETCH(QRect, window);

    const SealRasterGeometry g = sealRasterGeometry(rect, 140);
    QCOMPARE(g.ok, ok);
    // A refused rectangle promises nothing but ok being false; the other columns of such a row are
    // just placeholders.
    if (!ok)
        return;
    QCOMPARE(g.size, size);
    QCOMPARE(g.viewport, viewport);
    QCOMPARE(g.window, window);
    // 140 / 0.0254 = 5511.8, cut to 5511. It depends on the resolution alone, so one value serves
    // every accepted row.
    QCOMPARE(g.dotsPerMeter, 5511);
}

// Builds the raster directly and looks at both the mapping it was drawn with and the pixels that
// came out.
void TestSealRendering::rasterOfSeal()
{
    PrimitiveSeal seal(QPointF(30, 40));
    QRect viewport, window;
    QTransform world;
    // The mapping exists only while the seal is being drawn, so the drawing hook notes it before
    // painting the square.
    seal.draw = [&](PrimitiveSeal& s, QPainter* p) {
        viewport = p->viewport();
        window = p->window();
        world = p->transform();
        drawSquare(s, p);
    };
    seal.noice = 3;
    seal.InitSealImg(140, Qt::white);
    // Building the raster must leave the seal's noise level as it was set.
    QCOMPARE(seal.noice, 3);
    QCOMPARE(seal.sealImg.size(), QSize(112, 112));
    QCOMPARE(seal.sealImg.format(), QImage::Format_ARGB32);
    QCOMPARE(seal.sealImg.dotsPerMeterX(), 5511);
    QCOMPARE(seal.sealImg.dotsPerMeterY(), 5511);
    QCOMPARE(viewport, QRect(1, 1, 110, 110));
    QCOMPARE(window, QRect(2000, 3000, 2000, 2000));
    // The origin is moved to the seal's centre, 100 × (30, 40). The window starts 1000 units
    // before that on each axis, half of the 20 mm frame.
    QCOMPARE(world, QTransform::fromTranslate(3000, 4000));
    // Paper is transparent and keeps its colour values; ink is opaque.
    const QColor corner = seal.sealImg.pixelColor(5, 5);
    QCOMPARE(corner.alpha(), 0);
    QCOMPARE(corner.red(), 255);
    const QColor inked = seal.sealImg.pixelColor(56, 56);
    QCOMPARE(inked.alpha(), 255);
    QCOMPARE(inked.green(), 0);
}

void TestSealRendering::blurredSealUsesItsRasterOrVectorsWhenTooLarge()
{
    PrimitiveSeal seal(QPointF(30, 40));
    seal.draw = drawSquare;
    seal.noice = 10;
    RecordingDevice dev;
    QPainter p(&dev);
    seal.DrawObject(&p);
    seal.DrawObject(&p);
    QCOMPARE(seal.drawShiJiCalls, 1); // the raster is built once and reused
    const QList<RecordedCall> images = dev.calls(RecordedCall::Image);
    QCOMPARE(images.size(), 2);
    // The whole raster, margin included, is laid over the item rectangle: 112 source pixels a side
    // and not the 110 of the viewport.
    QCOMPARE(images[0].rects.first(), seal.GetSealRect());
    QCOMPARE(images[0].sourceRect, QRectF(0, 0, 112, 112));

    // A 2 m frame would need a raster of 11000 pixels a side: it is drawn as vectors.
    PrimitiveSeal huge;
    huge.draw = drawSquare;
    huge.mainKuang.dWidth = 2000;
    huge.mainKuang.dHeight = 2000;
    huge.noice = 10;
    // Drops the two images recorded above, so the counts below belong to the huge seal alone. The
    // painter stays open on the same device.
    dev.clear();
    huge.DrawObject(&p);
    p.end();
    QVERIFY(huge.sealImg.isNull());
    QCOMPARE(huge.drawShiJiCalls, 1);
    QCOMPARE(dev.count(RecordedCall::Image), 0);
    // The one filled rectangle is the square from drawSquare, painted straight onto the device.
    QCOMPARE(dev.count(RecordedCall::Rects), 1);
}

void TestSealRendering::blurredMatchesVector_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("mirror");

    QTest::newRow("turned 30") << 30.0 << false;
    QTest::newRow("mirrored") << 0.0 << true;
    QTest::newRow("mirrored and turned 75") << 75.0 << true;
}

// Compares the ink of the same seal drawn as vectors and through its raster, so a turn or
// mirroring that the two paths apply differently shows as lost overlap.
void TestSealRendering::blurredMatchesVector()
{
    QFETCH(double, rotation);
    QFETCH(bool, mirror);

    PrimitiveSeal seal(QPointF(30, 40));
    seal.mainKuang.dWidth = 30;
    seal.mainKuang.dHeight = 30;
    seal.draw = drawL;
    seal.rotation = rotation;
    seal.bMirror = mirror;
    // Taken before SetNoice, since from then on the seal is drawn through its raster.
    const QList<bool> vector = inkMask(renderCanvas(seal), isInk);

    // A fixed seed makes the noise the same in every run. Level 1 is the weakest that still uses
    // the raster and whitens about 2 % of the blocks, which leaves room above the 0.85 limit.
    sealSrand(11);
    seal.SetNoice(1);
    const QList<bool> blurred = inkMask(renderCanvas(seal), isInk);
    QVERIFY(!seal.sealImg.isNull());
    const double same = inkOverlap(vector, blurred);
    QVERIFY2(same > 0.85, qPrintable(QString::number(same)));

    // The measure tells the seal's side and turn apart.
    seal.SetNoice(0);
    // With the noise back at 0 both sides are vector drawings that differ in mirroring alone.
    // Without a turn, the L and its mirror image share just the bottom bar, 1.68 of 2.87 million
    // square units, so the overlap has to fall clearly below that of a true match.
    seal.bMirror = !mirror;
    const double other = inkOverlap(vector, inkMask(renderCanvas(seal), isInk));
    QVERIFY2(other < 0.6, qPrintable(QString::number(other)));
}

void TestSealRendering::noiseLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("50") << 50;
    QTest::newRow("99") << 99;
    QTest::newRow("100") << 100;
}

// Predicts which 12 × 12 blocks the noise pass whitens by replaying the random generator, then
// compares every block with the prediction. This ties the pass to its order of draws as well as to
// its share of white.
void TestSealRendering::noiseLevels()
{
    QFETCH(int, level);

    // 1201 pixels hold 100 whole blocks with a pixel to spare on each axis.
    const int blocks = 100;
    PrimitiveSeal seal;
    seal.noice = level;
    // The raster is set by hand, so the pass starts from pure black and any white pixel found
    // later comes from the noise.
    seal.sealImg = solid(1201, 1201, Qt::black);

    // Which blocks the generator whitens, drawn in the pass's order: rows from the top,
    // blocks from the left, one draw each, whitened when the draw % 100 is at most the level.
    sealSrand(5);
    QList<bool> expected;
    for (int i = 0; i < blocks * blocks; ++i)
        expected.append(sealRand() % 100 <= level);

    // The prediction has used up 10000 draws. Seeding again takes the generator back to the same
    // start and sets the draw counter to 0.
    sealSrand(5);
    seal.AddNoiceImage();
    // Level 0 means no noise and no draws at all. Under the rule of at most the level, a draw that
    // gives 0 would otherwise still whiten about 1 % of the blocks.
    if (level == 0) {
        QCOMPARE(sealRandDraws(), quint64(0));
        QCOMPARE(seal.sealImg, solid(1201, 1201, Qt::black));
        return;
    }
    int whitened = 0;
    for (int j = 0; j < blocks; ++j) {
        for (int i = 0; i < blocks; ++i) {
            // The smear moves single pixels; the block's inner 8 × 8 keeps its majority.
            int white = 0;
            // Counts rows and columns 2 to 9 of the block, 64 pixels, leaving out the two outer
            // ones on each side where the smear can mix in colours from neighbouring blocks.
            for (int y = 12 * j + 2; y < 12 * j + 10; ++y)
                for (int x = 12 * i + 2; x < 12 * i + 10; ++x)
                    white += seal.sealImg.pixel(x, y) == 0xffffffffu;
            // More than half of the 64 pixels, so a few smeared ones do not change the verdict.
            const bool isWhite = white > 32;
            // The prediction is a flat list in the order of the draws, so block i of row j is
            // entry j × 100 + i.
            QCOMPARE(isWhite, expected[j * blocks + i]);
            whitened += isWhite;
        }
    }
    // About (level + 1) % of the blocks, every block from level 99 on.
    const double share = whitened / double(blocks * blocks);
    // A draw % 100 is at most 99, so level 99 already whitens everything. Below that the allowed
    // deviation grows with the level: 0.02 ± 0.012 at level 1, 0.51 ± 0.061 at level 50.
    if (level >= 99)
        QCOMPARE(whitened, blocks * blocks);
    else
        QVERIFY2(std::abs(share - (level + 1) / 100.0) < 0.01 + 0.1 * (level + 1) / 100.0,
                 qPrintable(QString::number(share)));
    // The pixels past the last block are never whitened, only smeared.
    QCOMPARE(seal.sealImg.pixel(1200, 600), 0xff000000u);
}

// Images around the smallest sizes each pass can work on. A block needs a pixel to spare beyond
// its 12, and the smear needs more than 6 pixels on both axes.
void TestSealRendering::noiseEdges_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("smeared");

    QTest::newRow("12 wide") << QSize(12, 100) << 0 << true;
    // One column, since (13 - 1) / 12 = 1, and eight rows, since (100 - 1) / 12 = 8 in whole
    // numbers.
    QTest::newRow("13 wide") << QSize(13, 100) << 8 << true;
    QTest::newRow("12 high") << QSize(100, 12) << 0 << true;
    QTest::newRow("6 high") << QSize(100, 6) << 0 << false;
    // 7 high leaves a single row of 94 pixels to smear, and 6 high leaves none.
    QTest::newRow("7 high") << QSize(100, 7) << 0 << true;
    QTest::newRow("6 wide") << QSize(6, 100) << 0 << false;
}

void TestSealRendering::noiseEdges()
{
    QFETCH(QSize, size);
    QFETCH(int, blocks);
    QFETCH(bool, smeared);

    PrimitiveSeal seal;
    // At level 100 every draw passes its test, which makes the number of draws exact and lets it
    // stand in for the number of blocks and pixels visited.
    seal.noice = 100;
    seal.sealImg = solid(size.width(), size.height(), Qt::black);
    sealSrand(3);
    seal.AddNoiceImage();
    int white = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            white += seal.sealImg.pixel(x, y) == 0xffffffffu;
    // Only the presence of white is checked, because the smear can copy or cover white pixels and
    // so change their number.
    QCOMPARE(white > 0, blocks > 0);
    // At level 100 every smear pixel draws: one draw to pass and four for the move.
    const int smearPixels = std::max(0, size.width() - 6) * std::max(0, size.height() - 6);
    // For 13 × 100 this is 8 blocks and 7 × 94 = 658 smeared pixels: 8 + 5 × 658 = 3298 draws.
    QCOMPARE(sealRandDraws(), quint64(blocks + 5 * smearPixels));
    QCOMPARE(smearPixels > 0, smeared);
}

void TestSealRendering::smearStaysInside()
{
    // Every pixel its own colour: the smear only copies colours, moves them within the image
    // and never writes the outermost ring.
    PrimitiveSeal seal;
    seal.noice = 100;
    QImage img(40, 30, QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // x × 6 reaches 234 and y × 8 reaches 232, so neither overflows its channel and no two
            // pixels share a colour.
            img.setPixel(x, y, qRgb(x * 6, y * 8, 99));
            colours.insert(img.pixel(x, y));
        }
    // QImage copies on write, so the seal works on its own pixels and img stays as the reference.
    seal.sealImg = img;
    sealSrand(9);
    // The smear is run without the whitening step, which would bring in a colour that is not in
    // the set.
    seal.CrayonImage();
    // Makes sure that something was moved; an untouched image would pass all the checks below.
    QVERIFY(seal.sealImg != img);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            QVERIFY(colours.contains(seal.sealImg.pixel(x, y)));
            if (x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1)
                QCOMPARE(seal.sealImg.pixel(x, y), img.pixel(x, y));
        }
    }
}

// The map's channels are added to the seal's, each capped at 255. Black grain therefore shows the
// pure seal colour, and white stays white whatever the colour is.
void TestSealRendering::tintedMap_data()
{
    QTest::addColumn<QColor>("map");
    QTest::addColumn<QColor>("seal");
    QTest::addColumn<QColor>("tinted");

    QTest::newRow("grey on red") << QColor(100, 100, 100) << QColor(255, 0, 0) << QColor(255, 100, 100);
    QTest::newRow("white stays white") << QColor(255, 255, 255) << QColor(0, 0, 255) << QColor(255, 255, 255);
    QTest::newRow("black takes the seal colour") << QColor(0, 0, 0) << QColor(0, 0, 255) << QColor(0, 0, 255);
    // Red 10 + 200 = 210, green 200 + 100 = 300 capped to 255, blue 30 + 0 = 30.
    QTest::newRow("sums capped") << QColor(10, 200, 30) << QColor(200, 100, 0) << QColor(210, 255, 30);
    QTest::newRow("map alpha ignored") << QColor(50, 60, 70, 0) << QColor(1, 2, 3) << QColor(51, 62, 73);
}

void TestSealRendering::tintedMap()
{
    QFETCH(QColor, map);
    QFETCH(QColor, seal);
    QFETCH(QColor, tinted);

    // The rule is checked on a single pixel first and then through a whole map, where the last
    // pixel shows that the full width and height are covered.
    QCOMPARE(QColor::fromRgba(tintedMapPixel(map.rgba(), seal)), tinted);
    QImage m(3, 2, QImage::Format_ARGB32);
    m.fill(map);
    const QImage t = tintedKuoZhanMap(m, seal);
    QCOMPARE(t.format(), QImage::Format_RGBA8888);
    QCOMPARE(t.size(), QSize(3, 2));
    QCOMPARE(t.pixelColor(2, 1), tinted);
}

void TestSealRendering::tintedMapOfSeal()
{
    // An 8-bit indexed map, as some of the built-in textures are.
    QImage map(4, 4, QImage::Format_Indexed8);
    // In an indexed image fill and setPixel take table indexes, not colours: the map is grey 100
    // everywhere except for a black pixel at (0, 0).
    map.setColorTable({qRgb(0, 0, 0), qRgb(100, 100, 100)});
    map.fill(1);
    map.setPixel(0, 0, 0);
    PrimitiveSeal seal(QPointF(0, 0), QColor(255, 0, 0));
    seal.kuoZhanMap = map;
    seal.createTmpKuoZhanBmp();
    QVERIFY(seal.tmpKuoZhanBmp);
    QCOMPARE(seal.tmpKuoZhanBmp->format(), QImage::Format_RGBA8888);
    QCOMPARE(seal.tmpKuoZhanBmp->pixelColor(0, 0), QColor(255, 0, 0));
    QCOMPARE(seal.tmpKuoZhanBmp->pixelColor(1, 0), QColor(255, 100, 100));
    // A new colour tints the untouched map again: 100 + 0, 100 + 0 and 100 + 200 capped to 255.
    // Adding to the red copy instead would leave red at 255.
    seal.SetColor(QColor(0, 0, 200));
    QCOMPARE(seal.tmpKuoZhanBmp->pixelColor(1, 0), QColor(100, 100, 255));

    // A file that cannot be read leaves no map, no tinted copy and no brush.
    seal.loadKuoZhanMap(QStringLiteral("/nonexistent/texture.bmp"));
    // The failed load also clears the map that was set before, so the seal does not go on using
    // the old texture.
    QVERIFY(seal.kuoZhanMap.isNull());
    QVERIFY(!seal.tmpKuoZhanBmp);
    QVERIFY(!seal.CreateTextureBrush());
}

void TestSealRendering::builtInInkMaps_data()
{
    QTest::addColumn<QString>("path");
    for (int i = 101; i <= 114; ++i)
        QTest::newRow(qPrintable(QString::number(i)))
            << QStringLiteral(":/Simulation/rc/Simulation/%1.bmp").arg(i);
}

void TestSealRendering::builtInInkMaps()
{
    QFETCH(QString, path);
    // Blue adds nothing to red and green and lifts every blue value to 255. The map's own grain
    // can then be read from the red channel of the tinted copy.
    PrimitiveSeal seal(QPointF(0, 0), QColor(0, 0, 255));
    seal.loadKuoZhanMap(path);
    QVERIFY(!seal.kuoZhanMap.isNull());
    QVERIFY(seal.tmpKuoZhanBmp);
    QCOMPARE(seal.tmpKuoZhanBmp->size(), seal.kuoZhanMap.size());
    // The caller owns the returned brush, hence the unique_ptr. A null pointer means that the seal
    // has no texture to paint with.
    std::unique_ptr<QBrush> brush(seal.CreateTextureBrush());
    QVERIFY(brush);
    // Tinted for blue, each map keeps its grain: opaque, full blue, red varying.
    int lo = 255, hi = 0;
    const QImage& t = *seal.tmpKuoZhanBmp;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const QColor c = t.pixelColor(x, y);
            QCOMPARE(c.alpha(), 255);
            QCOMPARE(c.blue(), 255);
            lo = std::min(lo, c.red());
            hi = std::max(hi, c.red());
        }
    // A spread of more than 20 steps shows that the tinting has not flattened the map to one
    // colour.
    QVERIFY(hi - lo > 20);
    seal.reMoveKuoZhanMap();
    QVERIFY(!seal.tmpKuoZhanBmp);
    QVERIFY(!seal.CreateTextureBrush());
}

// The brush repeats the map density times along each side of the frame, so its scale is the side
// in scene units / (map pixels × density). Its offset is half the frame.
void TestSealRendering::textureBrush_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("density");
    QTest::addColumn<QSize>("mapSize");
    QTest::addColumn<bool>("made");
    QTest::addColumn<QTransform>("transform");

    // 2000 / (100 × 2) = 10 on both axes, moved by 2000 / 2 = 1000.
    QTest::newRow("20 mm, density 2")
        << 20.0 << 20.0 << 2 << QSize(100, 100) << true << QTransform(10, 0, 0, 10, 1000, 1000);
    // The axes are scaled apart: 4000 / 50 = 80 across and 2000 / 100 = 20 down, so a map of
    // another shape than the frame is stretched to fit.
    QTest::newRow("40 × 20, density 1")
        << 40.0 << 20.0 << 1 << QSize(50, 100) << true << QTransform(80, 0, 0, 20, 2000, 1000);
    // Density is a divisor in the scale, so 0 must be refused before the transform is worked out.
    QTest::newRow("density 0") << 20.0 << 20.0 << 0 << QSize(100, 100) << false << QTransform();
    QTest::newRow("density below 0") << 20.0 << 20.0 << -3 << QSize(100, 100) << false << QTransform();
    QTest::newRow("no width") << 0.0 << 20.0 << 1 << QSize(100, 100) << false << QTransform();
    QTest::newRow("no height") << 20.0 << 0.0 << 1 << QSize(100, 100) << false << QTransform();
}

void TestSealRendering::textureBrush()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, density);
    QFETCH(QSize, mapSize);
    QFETCH(bool, made);
    QFETCH(QTransform, transform);

    PrimitiveSeal seal;
    seal.mainKuang.dWidth = width;
    seal.mainKuang.dHeight = height;
    seal.yinNiMiDu = density;
    QVERIFY(!seal.CreateTextureBrush()); // no map loaded
    seal.kuoZhanMap = solid(mapSize.width(), mapSize.height(), QColor(40, 40, 40));
    seal.createTmpKuoZhanBmp();
    std::unique_ptr<QBrush> brush(seal.CreateTextureBrush());
    QCOMPARE(bool(brush), made);
    if (!made)
        return;
    QCOMPARE(brush->style(), Qt::TexturePattern);
    QCOMPARE(brush->transform(), transform);
    // Density goes into the transform alone; the texture image keeps the map's own size.
    QCOMPARE(brush->textureImage().size(), mapSize);
    QCOMPARE(brush->textureImage().pixelColor(0, 0), QColor(255, 40, 40));
}

// Hue is in degrees, saturation runs from 0 to 1, and value keeps the 0 to 255 range of the
// channels.
void TestSealRendering::hsv_data()
{
    QTest::addColumn<QColor>("rgb");
    QTest::addColumn<float>("h");
    QTest::addColumn<float>("s");
    QTest::addColumn<float>("v");

    QTest::newRow("red") << QColor(255, 0, 0) << 0.f << 1.f << 255.f;
    QTest::newRow("green") << QColor(0, 255, 0) << 120.f << 1.f << 255.f;
    QTest::newRow("blue") << QColor(0, 0, 255) << 240.f << 1.f << 255.f;
    QTest::newRow("magenta") << QColor(255, 0, 255) << 300.f << 1.f << 255.f;
    // 60 × (50 - 100) / 150 = -20, which wraps to 340; the saturation is 150 / 200.
    QTest::newRow("rose, hue below 0 wraps") << QColor(200, 50, 100) << 340.f << 0.75f << 200.f;
    QTest::newRow("olive") << QColor(128, 128, 0) << 60.f << 1.f << 128.f;
    // Grey has no spread between its channels, so the hue formula would divide by 0; hue is fixed
    // at 0 instead. Black would do the same in the saturation.
    QTest::newRow("grey") << QColor(128, 128, 128) << 0.f << 0.f << 128.f;
    QTest::newRow("black") << QColor(0, 0, 0) << 0.f << 0.f << 0.f;
}

void TestSealRendering::hsv()
{
    QFETCH(QColor, rgb);
    QFETCH(float, h);
    QFETCH(float, s);
    QFETCH(float, v);

    float hh, ss, vv;
    CIcon::Rgb2Hsv(rgb.red(), rgb.green(), rgb.blue(), hh, ss, vv);
    QVERIFY2(std::abs(hh - h) < 1e-3f, qPrintable(QString::number(hh)));
    QVERIFY(std::abs(ss - s) < 1e-5f);
    QCOMPARE(vv, v);
    float r, g, b;
    // Converts the computed values back, not the expected ones, so the two functions are checked
    // as a pair.
    CIcon::Hsv2Rgb(hh, ss, vv, r, g, b);
    QVERIFY(std::abs(r - rgb.red()) < 1e-3f && std::abs(g - rgb.green()) < 1e-3f &&
            std::abs(b - rgb.blue()) < 1e-3f);
}

// Light pixels turn transparent when white is to vanish or the icon is inverted, and become opaque
// otherwise. Dark pixels turn white when inverted, which comes before the pen colour, and take the
// pen colour or keep their own if not.
void TestSealRendering::iconRecolouring_data()
{
    QTest::addColumn<QColor>("pixel");
    QTest::addColumn<bool>("whiteToTrans");
    QTest::addColumn<bool>("fromPen");
    QTest::addColumn<bool>("anti");
    QTest::addColumn<QColor>("out");

    // Has to stay the same colour as the ink in iconRecolouring, which the dark rows expect to get
    // back.
    const QColor ink(0, 0, 200);
    const QColor light(241, 241, 241);
    QTest::newRow("light vanishes") << light << true << true << false << QColor(241, 241, 241, 0);
    QTest::newRow("light kept opaque")
        << QColor(250, 250, 250, 128) << false << true << false << QColor(250, 250, 250);
    QTest::newRow("light vanishes on yin") << light << false << true << true << QColor(241, 241, 241, 0);
    // A pixel is light when its channels are above 240. Red at exactly 240 is enough to make this
    // one dark, although green and blue are full.
    QTest::newRow("240 counts as dark") << QColor(240, 255, 255) << true << true << false << ink;
    QTest::newRow("dark keeps its colour")
        << QColor(10, 90, 30) << true << false << false << QColor(10, 90, 30);
    QTest::newRow("dark turns white on yin")
        << QColor(10, 90, 30) << true << false << true << QColor(Qt::white);
    QTest::newRow("dark ink, white on yin")
        << QColor(10, 90, 30) << true << true << true << QColor(Qt::white);
    QTest::newRow("transparent stays") << QColor(0, 0, 0, 0) << true << true << true << QColor(0, 0, 0, 0);
}

void TestSealRendering::iconRecolouring()
{
    QFETCH(QColor, pixel);
    QFETCH(bool, whiteToTrans);
    QFETCH(bool, fromPen);
    QFETCH(bool, anti);
    QFETCH(QColor, out);

    const QRgb ink = qRgb(0, 0, 200);
    QCOMPARE(QColor::fromRgba(recolouredIconPixel(pixel.rgba(), ink, whiteToTrans, fromPen, anti)), out);

    // The same through the icon's coloured copy.
    CIcon icon{QString()};
    // The icon's own colour takes the place of the ink argument, as getImage is called without a
    // brush.
    icon.color = QColor(0, 0, 200);
    icon.bWhiteToTrans = whiteToTrans;
    icon.bColorFromPen = fromPen;
    icon.bAntiColor = anti;
    icon.image = QImage(2, 2, QImage::Format_ARGB32);
    icon.image.fill(pixel);
    const QImage* copy = icon.getImage(nullptr);
    QCOMPARE(copy->format(), QImage::Format_RGBA8888_Premultiplied);
    const QColor got = copy->pixelColor(1, 1);
    // A premultiplied pixel with alpha 0 holds no colour, so (241, 241, 241, 0) cannot be read
    // back. Alpha is compared for every row, the colour for opaque ones.
    QCOMPARE(got.alpha(), out.alpha());
    // The copy is premultiplied: a half transparent source may lose a step of precision.
    if (out.alpha() == 255)
        QVERIFY(std::abs(got.red() - out.red()) <= 1 && std::abs(got.green() - out.green()) <= 1 &&
                std::abs(got.blue() - out.blue()) <= 1);
}

void TestSealRendering::iconRecolouringThroughBrush()
{
    // With a brush the dark pixels take the brush's colour at their place.
    CIcon icon{QString()};
    icon.image = QImage(4, 4, QImage::Format_RGB32);
    icon.image.fill(Qt::white);
    icon.image.setPixel(1, 2, qRgb(0, 0, 0));
    QImage grain(4, 4, QImage::Format_ARGB32);
    grain.fill(QColor(10, 120, 10));
    // The grain differs at this one place from the green around it, so a brush read at the wrong
    // offset would give (10, 120, 10).
    grain.setPixel(1, 2, qRgb(200, 30, 30));
    QBrush brush(grain);
    const QImage* copy = icon.getImage(&brush);
    QCOMPARE(copy->pixelColor(1, 2), QColor(200, 30, 30));
    QCOMPARE(copy->pixelColor(0, 0).alpha(), 0);
}

// An embossed draw may change the seal while it works, so each row checks that colour, face, icon
// flags and ink texture are back afterwards.
void TestSealRendering::embossRestoresSeal_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("yang");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("yang") << true << true << true << QColor(0, 0, 255);
    QTest::newRow("yin") << true << true << false << QColor(0, 0, 255);
    // White ink on white paper would leave no edges to press, yet this row expects the same relief
    // as the blue one.
    QTest::newRow("white seal") << true << true << true << QColor(Qt::white);
    QTest::newRow("no picture") << true << false << true << QColor(0, 0, 255);
    QTest::newRow("icon hidden") << false << true << true << QColor(0, 0, 255);
}

void TestSealRendering::embossRestoresSeal()
{
    QFETCH(bool, shown);
    QFETCH(bool, picture);
    QFETCH(bool, yang);
    QFETCH(QColor, colour);

    // A 20 mm seal at (10, 10) mm on a 300 px grey picture: the seal sits at pixel 55.
    PrimitiveSeal seal(QPointF(10, 10));
    seal.draw = drawSquare;
    seal.SetColor(colour);
    seal.SetYangSeal(yang);
    seal.SetHasIcon(shown);
    if (picture)
        seal.sealIcon.image = solid(300, 300, QColor(100, 100, 100));
    seal.kuoZhanMap = solid(8, 8, QColor(30, 30, 30));
    seal.createTmpKuoZhanBmp();
    // A copy taken before the draw. The tint depends on the seal colour, so a draw that changes
    // the colour has to bring the tint back along with it.
    const QImage tinted = *seal.tmpKuoZhanBmp;
    seal.bEmboss = true;

    RecordingDevice dev;
    QPainter p(&dev);
    // Scale, pen and brush are set to unusual values, because a painter left at its defaults would
    // hide a missing restore.
    p.scale(0.5, 0.5);
    p.setPen(QPen(Qt::green, 3));
    p.setBrush(Qt::yellow);
    const PainterState before = stateOf(p);
    seal.DrawObject(&p);
    QVERIFY(stateOf(p) == before);
    p.end();

    QVERIFY(seal.bEmboss);
    QCOMPARE(seal.color, colour);
    QCOMPARE(seal.bYangSeal, yang);
    QCOMPARE(seal.sealIcon.color, colour);
    QCOMPARE(seal.sealIcon.bAntiColor, !yang);
    QVERIFY(seal.tmpKuoZhanBmp);
    QCOMPARE(*seal.tmpKuoZhanBmp, tinted);
    // The raster and the relief picture must not outlive the draw. A blurred seal reuses a raster
    // it already has, so one left over here would be shown in place of the seal.
    QVERIFY(seal.sealImg.isNull());
    QVERIFY(seal.sealIcon.tmpImage.isNull());

    if (!shown) {
        // With the icon hidden nothing is drawn, not even the crossed lines.
        QCOMPARE(dev.count(), 0);
        return;
    }
    const QList<RecordedCall> images = dev.calls(RecordedCall::Image);
    QCOMPARE(images.size(), picture ? 1 : 0);
    // 300 pixels × 2540 / 140 = 5442.86 scene units, which the target rectangle cuts to 5442.
    if (picture) {
        // From the page origin, each pixel 2540 / 140 scene units.
        QCOMPARE(images[0].rects.first(), QRectF(0, 0, 5442, 5442));
        const QImage& relief = images[0].image;
        QCOMPARE(relief.format(), QImage::Format_RGBA8888_Premultiplied);
        QCOMPARE(relief.pixelColor(200, 200), QColor(100, 100, 100));
        // Grows into the bounding box of all pixels that are no longer grey. The square is 10 /
        // 25.4 × 140 = 55 pixels wide, and its centre lies at 10 mm, also pixel 55.
        QRect changed;
        for (int y = 0; y < relief.height(); ++y)
            for (int x = 0; x < relief.width(); ++x)
                if (relief.pixelColor(x, y) != QColor(100, 100, 100))
                    changed |= QRect(x, y, 1, 1);
        // The 10 mm square's edges at 140 dpi, around pixel 55.
        QVERIFY2(changed.isValid() && std::abs(changed.center().x() - 55) <= 2 &&
                     std::abs(changed.width() - 56) <= 3,
                 qPrintable(QString("%1 %2").arg(changed.center().x()).arg(changed.width())));
    }
    // The crossed item rectangle.
    const QList<RecordedCall> lines = dev.calls(RecordedCall::Lines);
    // The two diagonals are drawn with or without a picture, and in this order.
    QCOMPARE(lines.size(), 2);
    const QRectF r = seal.GetSealRect();
    QCOMPARE(lines[0].lines.first(), QLineF(r.topLeft(), r.bottomRight()));
    QCOMPARE(lines[1].lines.first(), QLineF(r.bottomLeft(), r.topRight()));
    QCOMPARE(lines[0].pen.widthF(), 20.0);
    QCOMPARE(lines[0].pen.color(), QColor(Qt::black));
    QCOMPARE(lines[0].pen.capStyle(), Qt::SquareCap);
}

void TestSealRendering::embossLeavesPictureOutOfRelief()
{
    // A seal that holds nothing but its icon: the picture it carries is the page behind the
    // seal, so nothing is pressed into it.
    PrimitiveSeal seal(QPointF(10, 10));
    // The hook draws the icon and nothing else, so if the icon took part in the emboss raster, the
    // picture would leave its own outline in the result.
    seal.draw = [](PrimitiveSeal& s, QPainter* p) { s.DrawSealIcon(p, nullptr); };
    seal.sealIcon.image = solid(300, 300, QColor(100, 100, 100));
    seal.bEmboss = true;
    RecordingDevice dev;
    QPainter p(&dev);
    seal.DrawObject(&p);
    p.end();
    QCOMPARE(dev.count(RecordedCall::Image), 1);
    // QImage equality also compares the format, so the source is converted to that of the relief
    // first.
    QCOMPARE(dev.calls(RecordedCall::Image).first().image,
             seal.sealIcon.image.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
}

// Raster column 10 falls on picture column 0 when the position is the origin, so the left half of
// the raster lies off the picture.
void TestSealRendering::embossRelief_data()
{
    QTest::addColumn<bool>("step");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<bool>("yang");
    QTest::addColumn<int>("edgeValue"); // at picture pixel (0, 5); -1: the picture is unchanged

    // A 20 px raster centred on the picture's origin: its columns 9 | 10 meet at pixel 0.
    QTest::newRow("flat raster") << false << QPointF(0, 0) << true << -1;
    QTest::newRow("yang edge darkens") << true << QPointF(0, 0) << true << 70;
    QTest::newRow("yin edge lightens") << true << QPointF(0, 0) << false << 147;
    // The raster lies wholly beyond the top left corner, and the picture must come out unchanged.
    QTest::newRow("outside the picture") << true << QPointF(-100, -100) << true << -1;
}

void TestSealRendering::embossRelief()
{
    QFETCH(bool, step);
    QFETCH(QPointF, pos);
    QFETCH(bool, yang);
    QFETCH(int, edgeValue);

    QImage raster = solid(20, 20, Qt::black);
    // Turns columns 10 to 19 white, giving one upright edge. Without the step the raster is even
    // and has nothing to press.
    if (step)
        for (int y = 0; y < 20; ++y)
            for (int x = 10; x < 20; ++x)
                raster.setPixel(x, y, 0xffffffffu);
    CIcon icon{QString()};
    icon.image = solid(30, 30, QColor(100, 100, 100));
    // Called directly with a hand-made raster, so the values do not depend on how a seal is drawn.
    // The result is left in tmpImage.
    icon.createEmbossImg(raster, pos, yang, nullptr, 140);
    const QImage& out = icon.tmpImage;
    QCOMPARE(out.format(), QImage::Format_RGBA8888_Premultiplied);
    if (edgeValue < 0) {
        QCOMPARE(out, icon.image.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
        return;
    }
    QVERIFY(std::abs(out.pixelColor(0, 5).red() - edgeValue) <= 1);
    QCOMPARE(out.pixelColor(0, 5).alpha(), 255);
    // One pixel further in, the raster is plain white again, so the relief has already ended.
    QCOMPARE(out.pixelColor(1, 5), QColor(100, 100, 100));
}

void TestSealRendering::imageStream()
{
    QImage picture = solid(5, 4, QColor(10, 20, 30));
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        // Writer and reader must set the same stream version, or the image data may be laid out
        // differently.
        s.setVersion(kSealStreamVersion);
        QVERIFY(SaveBmp(picture, s));
        QVERIFY(SaveBmp(QImage(), s));
    }
    {
        QDataStream s(bytes);
        s.setVersion(kSealStreamVersion);
        // Images are read back in the order they were written; (4, 3) is the last pixel of the 5 ×
        // 4 picture, so the whole of it has arrived.
        QCOMPARE(ReadBmp(s).pixelColor(4, 3), QColor(10, 20, 30));
        // An empty image is a valid entry: it comes back null and the stream stays in good order,
        // unlike after a failed read.
        QVERIFY(ReadBmp(s).isNull());
        QCOMPARE(s.status(), QDataStream::Ok);
    }
    // A write that fails is reported.
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    QDataStream failing(&readOnly);
    // Must come before the write that causes the warning. QtTest also fails the test if the
    // announced message does not appear.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
    failing.setVersion(kSealStreamVersion);
    QVERIFY(!SaveBmp(picture, failing));
    QVERIFY(ReadBmp(QStringLiteral("/nonexistent/picture.bmp")).isNull());
}

SEAL_TEST_MAIN(TestSealRendering)
#include "tst_sealrendering.moc"
