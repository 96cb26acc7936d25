// A seal holding every element, rendered every way a page shows it: yang and yin, blurred,
// mirrored, turned, embossed and with an ink texture. Checked by where the ink lies and in
// what colour.

#include <QPainter>
#include <QtTest>

#include <cmath>

#include "model/CSealBase.h"
#include "support/CTestSeal.h"
#include "support/InkMeasure.h"
#include "support/SealTestMain.h"
#include "support/TestPictures.h"

namespace {

// 10 px per mm, the seal's 40 mm frame centred on a 500 px canvas.
constexpr double kScale = 0.1;
constexpr int kSide = 500;

QImage render(CSealBase& seal)
{
    QImage canvas(kSide, kSide, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kSide / 2, kSide / 2);
    p.scale(kScale, kScale);
    p.translate(-100 * seal.pos().x(), -100 * seal.pos().y());
    seal.DrawObject(&p);
    return canvas;
}

bool isRed(QRgb c)
{
    return qRed(c) > 160 && qGreen(c) < 100 && qBlue(c) < 100;
}

// Pixel at a point given in mm from the seal centre.
QRgb at(const QImage& img, double x, double y)
{
    return img.pixel(int(kSide / 2 + 10 * x), int(kSide / 2 + 10 * y));
}

// Share of red pixels in a ring between two radii (mm) around the seal centre.
double redShare(const QImage& img, double r0, double r1)
{
    int red = 0, all = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const double r = std::hypot(x + 0.5 - kSide / 2, y + 0.5 - kSide / 2) / 10;
            if (r < r0 || r >= r1)
                continue;
            ++all;
            red += isRed(img.pixel(x, y));
        }
    }
    return all ? double(red) / all : 0;
}

// The image turned about its centre, or flipped left to right.
QImage turned(const QImage& img, double degrees, bool mirror)
{
    QImage out(img.size(), QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.translate(kSide / 2, kSide / 2);
    // The seal is turned first and then mirrored.
    if (mirror)
        p.scale(-1, 1);
    p.rotate(degrees);
    p.translate(-kSide / 2, -kSide / 2);
    p.drawImage(0, 0, img);
    return out;
}

} // namespace

class TestSealFaces : public QObject
{
    Q_OBJECT

private slots:
    void yangAndYin();
    void blurredLooksLikeVector_data();
    void blurredLooksLikeVector();
    void mirroredAndTurned_data();
    void mirroredAndTurned();
    void inkTexture();
    void embossed();
};

void TestSealFaces::yangAndYin()
{
    CTestSeal seal(SEAL_YUANG);
    const QImage yang = render(seal);
    // The band (radius 18.8 to 20 mm) is inked, the face around the star mostly blank, the
    // star's middle inked.
    QVERIFY(redShare(yang, 19.0, 19.8) > 0.9);
    QVERIFY(redShare(yang, 8, 11) < 0.45); // the ring text's glyphs reach down to 9.5 mm
    QVERIFY(redShare(yang, 8, 11) > 0.0); // the texts and lines
    QVERIFY(isRed(at(yang, 0, 0)));
    QVERIFY(redShare(yang, 20.3, 24) == 0);

    seal.SetYangSeal(false);
    const QImage yin = render(seal);
    // The face is inked, the band blank, the star and the texts cut out in white.
    QVERIFY(redShare(yin, 8, 11) > 0.55); // less the ring text cut out in white
    QVERIFY(redShare(yin, 19.0, 19.8) < 0.1);
    QVERIFY(!isRed(at(yin, 0, 0)));
    QCOMPARE(QColor(at(yin, 0, 0)), QColor(Qt::white));
}

void TestSealFaces::blurredLooksLikeVector_data()
{
    QTest::addColumn<bool>("yang");
    QTest::newRow("yang") << true;
    QTest::newRow("yin") << false;
}

void TestSealFaces::blurredLooksLikeVector()
{
    QFETCH(bool, yang);
    CTestSeal seal(SEAL_YUANG);
    seal.setPos(QPointF(30, 40));
    seal.rotation = 20;
    seal.SetYangSeal(yang);
    const QList<bool> vector = inkMask(render(seal), isRed);
    sealSrand(1);
    seal.SetNoice(5);
    const QImage blurredImage = render(seal);
    QVERIFY(!seal.sealImg.isNull());
    const double same = inkOverlap(vector, inkMask(blurredImage, isRed));
    QVERIFY2(same > 0.75, qPrintable(QString::number(same)));
    // The noise takes ink away: some of the vector's ink is missing.
    QVERIFY(same < 0.99);
}

void TestSealFaces::mirroredAndTurned_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("mirror");

    QTest::newRow("mirrored") << 0.0 << true;
    QTest::newRow("turned 30") << 30.0 << false;
    QTest::newRow("mirrored and turned 120") << 120.0 << true;
}

void TestSealFaces::mirroredAndTurned()
{
    QFETCH(double, rotation);
    QFETCH(bool, mirror);

    CTestSeal seal(SEAL_YUANG);
    const QImage plain = render(seal);
    seal.rotation = rotation;
    seal.bMirror = mirror;
    const QList<bool> got = inkMask(render(seal), isRed);
    // The upright seal turned and mirrored as a picture: the same ink.
    const double same = inkOverlap(got, inkMask(turned(plain, rotation, mirror), isRed));
    QVERIFY2(same > 0.8, qPrintable(QString::number(same)));
    // ... and not the same as the upright seal.
    const double upright = inkOverlap(got, inkMask(plain, isRed));
    QVERIFY2(upright < same - 0.1, qPrintable(QString::number(upright)));
}

void TestSealFaces::inkTexture()
{
    CTestSeal seal(SEAL_YUANG);
    QVERIFY(redShare(render(seal), 19.0, 19.8) > 0.9);
    seal.kuoZhanMap = testInkMap();
    seal.bKuoZhanYinNi = true;
    seal.yinNiMiDu = 10;
    seal.createTmpKuoZhanBmp();
    // A quarter of the map is white specks: they break the band, its black grain keeps the
    // seal colour.
    const double share = redShare(render(seal), 19.0, 19.8);
    QVERIFY2(share > 0.55 && share < 0.85, qPrintable(QString::number(share)));
}

void TestSealFaces::embossed()
{
    // The picture behind the seal: 700 px of grey, the page from its origin at 140 dpi
    // (127 mm). The seal at (50, 50) mm presses its frame into the picture there.
    CTestSeal seal(SEAL_YUANG);
    seal.setPos(QPointF(50, 50));
    seal.sealIcon.bStar = false;
    seal.sealIcon.image = QImage(700, 700, QImage::Format_RGB32);
    seal.sealIcon.image.fill(QColor(120, 120, 120));
    seal.bEmboss = true;

    QImage page(700, 700, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.scale(140 / 2540.0, 140 / 2540.0);
    seal.DrawObject(&p);
    p.end();

    // The page is the picture, with light and dark relief along the frame and no red ink.
    const QPoint centre(int(50 / 25.4 * 140), int(50 / 25.4 * 140));
    int lighter = 0, darker = 0, red = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            red += isRed(c);
            const double r = std::hypot(x - centre.x(), y - centre.y()) * 25.4 / 140;
            if (qGray(c) > 125 && r < 25)
                ++lighter;
            if (qGray(c) < 115 && qGray(c) > 40 && r < 25)
                ++darker;
        }
    }
    QCOMPARE(red, 0);
    QVERIFY2(lighter > 100 && darker > 100, qPrintable(QString("%1 %2").arg(lighter).arg(darker)));
    QCOMPARE(QColor(page.pixel(600, 100)), QColor(120, 120, 120));
    QVERIFY(seal.bYangSeal);
    QCOMPARE(seal.color, QColor(255, 0, 0));
}

SEAL_TEST_MAIN(TestSealFaces)
#include "tst_sealfaces.moc"
