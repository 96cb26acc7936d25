// The framed shapes of the drawing toolbar (circle, rectangle, rounded and chamfered rectangle,
// triangle, diamond): full seals whose elements start empty, so only the main frame shows until
// the user fills them in.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

#include "elements/CSanJXSeal.h"
#include "model/SealFactory.h"
#include "tests/support/SealTestMain.h"

namespace {
// The caller owns the seal. The pointer is empty when the created item is not a CSealBase.
std::unique_ptr<CSealBase> make(int kind)
{
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase*>(createSeal(kind)));
}

// 10 pixels per mm around the centre.
QImage render(CSealBase& e)
{
    // 600 pixels at 10 per mm cover 60 mm, so a shape has 30 mm on either side of the centre
    // before it is cut off.
    QImage img(600, 600, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The shift comes before the scale so that it counts in pixels; after it, 300 would move the
    // centre by just 30. The scale of 0.1 makes 100 drawing units one mm.
    p.translate(300, 300);
    p.scale(0.1, 0.1);
    e.DrawObject(&p);
    return img;
}

// Width in mm of the ink in the pixel row y mm below the centre.
double inkWidthAt(const QImage& img, double yMm)
{
    // The row must stay inside the image, so yMm runs from -30 to just under 30: 17 gives row 470
    // and -17 gives row 130.
    const int y = 300 + int(yMm * 10);
    int l = -1, r = -1;
    // Green tells ink from paper: white has 255, pure red or black 0, and an antialiased edge
    // counts once it is about half covered.
    for (int x = 0; x < img.width(); ++x)
        if (qGreen(img.pixel(x, y)) < 128) {
            if (l < 0)
                l = x;
            r = x;
        }
    // Both end pixels count, hence the 1: ink from 100 to 449 is 350 pixels or 35 mm. A gap
    // between two sides is included, so an outline measures as wide as a filled shape.
    return l < 0 ? 0 : (r - l + 1) / 10.0;
}

int inkCount(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qGreen(img.pixel(x, y)) < 128;
    return n;
}
} // namespace

// defaults() reads the fields of a new seal; the other two tests render one and measure its
// pixels. A slot with a _data partner runs once per row of that table, with a new seal each time.
class TestFramedShapes : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void onlyTheFrameShowsUntilFilledIn_data();
    void onlyTheFrameShowsUntilFilledIn();
    void triangleApexFollowsCorner();
};

void TestFramedShapes::defaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("shape");
    QTest::addColumn<double>("corner");
    QTest::addColumn<double>("iconSize");
    QTest::addColumn<bool>("ringText1"); // text 1 along a 260 degree upper arc
    // Read by index for texts 1 to 4, so a list needs four flags.
    QTest::addColumn<QList<bool>>("thin");
    // code ring: glyph w, h, length, offset, angle, on the frame
    QTest::addColumn<QList<double>>("code");
    QTest::addColumn<bool>("codeOnFrame");
    QTest::addColumn<double>("rotaryHeight");
    QTest::addColumn<double>("rotaryY");
    QTest::addColumn<bool>("rotaryToFrame");
    const QList<bool> officeThin{true, false, true, true}, allBold{false, false, false, false};
    // Values go in by column order and must have the column's exact type, hence int() around the
    // enumerators and 0.0 rather than 0.
    QTest::newRow("circle") << int(SEAL_ELLIPSEX) << int(KUANG_ELLIPSE) << 0.0 << 15.0 << false << officeThin
                            << QList<double>{1.1, 1.25, 8, 0.8, 60} << false << 10.0 << 0.0 << true;
    QTest::newRow("rectangle") << int(SEAL_JUXINX) << int(KUANG_RECT) << 0.0 << 5.0 << true
                               << QList<bool>{true, true, true, true} << QList<double>{1.25, 1.1, 16, 0, 30}
                               << false << 10.0 << 0.0 << true;
    QTest::newRow("rounded") << int(SEAL_YUANJX) << int(KUANG_YUAN_RECT) << 3.5 << 5.0 << true << officeThin
                             << QList<double>{0.8, 1.1, 8, 6, 30} << true << 10.0 << 0.0 << true;
    QTest::newRow("chamfered") << int(SEAL_QIEJX) << int(KUANG_QIE_RECT) << 3.5 << 5.0 << true << officeThin
                               << QList<double>{0.8, 1, 16, 0, 30} << true << 10.0 << 0.0 << true;
    QTest::newRow("triangle") << int(SEAL_SANJX) << int(KUANG_SANJIAO) << 0.0 << 5.0 << false << allBold
                              << QList<double>{0.8, 1.1, 8, 6, 30} << true << 6.0 << -5.5 << false;
    QTest::newRow("diamond") << int(SEAL_LINGXX) << int(KUANG_LINGXING) << 0.0 << 5.0 << false << allBold
                             << QList<double>{0.8, 1.1, 8, 6, 30} << true << 6.0 << 0.0 << false;
}

void TestFramedShapes::defaults()
{
    QFETCH(int, kind);
    QFETCH(int, shape);
    QFETCH(double, corner);
    QFETCH(double, iconSize);
    QFETCH(bool, ringText1);
    QFETCH(QList<bool>, thin);
    QFETCH(QList<double>, code);
    QFETCH(bool, codeOnFrame);
    QFETCH(double, rotaryHeight);
    QFETCH(double, rotaryY);
    QFETCH(bool, rotaryToFrame);

    auto e = make(kind);
    // A failed QVERIFY returns from the test, so the pointer checks here and below guard the reads
    // after them.
    QVERIFY(e);
    QCOMPARE(int(e->mainKuang.kuangType), shape);
    QCOMPARE(e->mainKuang.dQieJiao, corner);
    QVERIFY(e->sealIcon.bShow && !e->sealIcon.bStar);
    QCOMPARE(e->sealIcon.dWidth, iconSize);

    // Every element of a full seal is there for the property editor, and all start empty.
    const QList<CWenZi*> texts{e->getDiYiWenZi(), e->getDiErWenZi(), e->getDiSanWenZi(), e->getDiSiWenZi()};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(texts[i]);
        QVERIFY(texts[i]->text.isEmpty());
        QCOMPARE(texts[i]->bXiPenWidth, thin[i]);
        QVERIFY(!texts[i]->bLeftToRight);
        QVERIFY(!texts[i]->bPtArrValid);
    }
    QCOMPARE(texts[0]->bHuanPai, ringText1);
    if (ringText1)
        QCOMPARE(texts[0]->dAngle, 260.0);
    // The triangle and diamond pass with either value; the other four shapes must have the flag
    // set.
    QVERIFY(texts[0]->bArtAtTop || kind == SEAL_SANJX || kind == SEAL_LINGXX);

    QVERIFY(e->getNeiKuang() && e->getChenXian() && e->getNeiKuang() != e->getChenXian());
    // QCOMPARE compares doubles relatively, so 0.0 matches nothing but an exact zero.
    QCOMPARE(e->getNeiKuang()->dLineWidth, 0.0);
    QCOMPARE(e->getNeiKuang()->dJianJu, 8.0);
    QCOMPARE(e->getChenXian()->dLineWidth, 0.0);
    QCOMPARE(e->getChenXian()->dJianJu, 0.8);

    const CZhuanLun* rot = e->getZhuanLunXian();
    QVERIFY(rot);
    QCOMPARE(rot->dLineWidth, 0.0);
    QCOMPARE(rot->dWidth, 20.0);
    QCOMPARE(rot->dHeight, rotaryHeight);
    QCOMPARE(rot->dYoffset, rotaryY);
    QCOMPARE(rot->bToKuang, rotaryToFrame);

    const CBianMa* c = e->getSealBianMa();
    QVERIFY(c);
    QVERIFY(c->text.isEmpty());
    QCOMPARE(c->dZiWidth, code[0]);
    QCOMPARE(c->dZiHeight, code[1]);
    QCOMPARE(c->dLong, code[2]);
    QCOMPARE(c->dOffset, code[3]);
    QCOMPARE(c->dAngle, code[4]);
    QCOMPARE(c->bAtKuang, codeOnFrame);
    QVERIFY(!c->bAtShangBu && !c->bXieTi && !c->bHollow);
}

void TestFramedShapes::onlyTheFrameShowsUntilFilledIn_data()
{
    QTest::addColumn<int>("kind");
    // The enumerators serve as a range, so a kind numbered between the two ends gets a row as
    // well.
    for (int kind = SEAL_ELLIPSEX; kind <= SEAL_LINGXX; ++kind)
        QTest::newRow(qPrintable(QString::number(kind))) << kind;
}

// A new shape's ink is only its frame; giving text 1 a text adds ink inside the frame.
void TestFramedShapes::onlyTheFrameShowsUntilFilledIn()
{
    QFETCH(int, kind);
    auto e = make(kind);
    const int frameOnly = inkCount(render(*e));
    // With a hairline frame (the diamond still draws one of a pixel) almost nothing is left.
    e->mainKuang.dLineWidth = 0.0001;
    const QImage thin = render(*e);
    thin.save(QStringLiteral("/tmp/element-%1-thin.png").arg(kind));
    QVERIFY2(inkCount(thin) < frameOnly / 10,
             qPrintable(QString("%1 of %2").arg(inkCount(thin)).arg(frameOnly)));

    // Copying the seal's own text 1 keeps its size and layout settings, so the new characters are
    // the one difference.
    CWenZi t = CWenZi::standard();
    t = *e->getDiYiWenZi();
    t.text = QStringLiteral("青禾");
    QVERIFY(e->SetDiYiWenZi(t));
    const QImage filled = render(*e);
    filled.save(QStringLiteral("/tmp/element-%1-text.png").arg(kind));
    // 200 pixels are 2 square mm at this scale. Both pictures have the hairline frame, so the
    // extra ink comes from the glyphs.
    QVERIFY(inkCount(filled) > inkCount(thin) + 200);
}

// The rows 17 mm above and below the centre show which way the triangle points: under 8 mm is near
// the apex, over 35 mm near the base. The default corner and -1 put the apex at the bottom, 2 puts
// it at the top.
void TestFramedShapes::triangleApexFollowsCorner()
{
    CSanJXSeal triangle;
    QImage img = render(triangle);
    // Standing on its apex: narrow near the bottom, wide near the top.
    QVERIFY(inkWidthAt(img, 17) < 8);
    QVERIFY(inkWidthAt(img, -17) > 35);

    triangle.mainKuang.dQieJiao = 2;
    triangle.ResetImg();
    img = render(triangle);
    QVERIFY(inkWidthAt(img, 17) > 35);
    QVERIFY(inkWidthAt(img, -17) < 8);

    triangle.mainKuang.dQieJiao = -1;
    img = render(triangle);
    QVERIFY(inkWidthAt(img, 17) < 8);
}

SEAL_TEST_MAIN(TestFramedShapes)
#include "tst_framedshapes.moc"
