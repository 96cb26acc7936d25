// The seal base: defaults, item geometry, resizing, which setters drop the raster cache,
// element access, the same-font command and cloning.

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

#include "tests/support/CTestSeal.h"
#include "tests/support/SealTestMain.h"
#include "tests/support/TestPictures.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"

using SealEdit = std::function<void(CTestSeal&)>;
// Lets QVariant carry the edit, which addColumn and QFETCH need for a type of their own. The macro
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SealEdit)

namespace {
// The test kind borrows a kind number; the scoped registration puts the program's own entry
// back afterwards.
constexpr int kKind = SEAL_YUANG;

}  // namespace

// The tests use two subjects: a plain CSealBase for what each kind inherits, and CTestSeal where
// the elements (texts, lines, code) or cloning matter. Many of them plant a small 4 x 4 image in
// sealImg, so that a null image afterwards proves the cache was dropped.
class TestSealBase : public QObject
{
    Q_OBJECT

private slots:
    void newItemDefaults();
    void itemRectangle_data();
    void itemRectangle();
    void resize_data();
    void resize();
    void resizeFromEmptyFrameStaysFinite();
    void setterDropsRasterCache_data();
    void setterDropsRasterCache();
    void noiceZeroTurnsWhiteToTransparentOn();
    void elementAccessOfBaseAndKind();
    void sameFontSkipsEmptyTexts();
    void sameFontEmptyFamilyChangesNothing();
    void cloneOfBlueYinSealWithPictureAndMap();
    void copyChecksTheRealClass();
};

// Only position and colour come from the constructor; the rest are the defaults that a new seal
// starts with. Other tests lean on some of them, so a changed default can fail more than this
// test.
void TestSealBase::newItemDefaults()
{
    CSealBase s(QPointF(3, 4), QColor(0, 0, 255));
    QCOMPARE(s.pos(), QPointF(3, 4));
    QCOMPARE(s.color, QColor(0, 0, 255));
    QCOMPARE(s.mainKuang.dHeight, 20.0);
    QCOMPARE(s.mainKuang.dWidth, 20.0);
    QCOMPARE(s.mainKuang.dLineWidth, 1.0);
    QCOMPARE(s.mainKuang.kuangType, KUANG_RECT);
    QCOMPARE(s.mainKuang.dQieJiao, 0.0);
    QVERIFY(s.bYangSeal);
    // This is the seal's own field, which hides QGraphicsItem::rotation(). Turning a seal through
    // it leaves the item's transform alone, and GetSealRect has to account for the angle itself.
    QCOMPARE(s.rotation, 0.0);
    QVERIFY(!s.bMirror);
    QCOMPARE(s.noice, 0);
    QVERIFY(!s.bEmboss);
    QCOMPARE(s.yinNiMiDu, 1);
    QVERIFY(s.kuoZhanMap.isNull());
    QVERIFY(!s.tmpKuoZhanBmp);
    QVERIFY(!s.bKuoZhanYinNi);
    QCOMPARE(s.state, 2);
    QVERIFY(!s.bSpare);
    QVERIFY(s.sealIcon.bShow);
    QVERIFY(!s.sealIcon.bStar);
    QVERIFY(s.sealIcon.image.isNull());
    QVERIFY(s.sealImg.isNull());
    QCOMPARE(s.flags(), QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    QCOMPARE(s.transform(), QTransform());
}

// The position is the centre of the seal, and one unit of position or frame size is 100 units of
// the rectangle. For the first row the centre is (3000, 4000) and half a side is 1000, so the
// corner is (2000, 3000).
void TestSealBase::itemRectangle_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QRectF>("rect");

    QTest::newRow("unrotated 20x20 at (30,40)") << 20.0 << 20.0 << 0.0 << QRectF(2000, 3000, 2000, 2000);
    // A quarter turn exchanges the sides of a 10 wide, 20 high frame.
    QTest::newRow("90 degrees") << 20.0 << 10.0 << 90.0 << QRectF(2000, 3500, 2000, 1000);
    // The box around a turned frame is width * cos + height * sin wide. At 45 degrees both factors
    // are equal and so are both sides: 100 * 30 * 0.7071 = about 2121.3, which puts the left edge
    // near 3000 - 1060.7 = 1939.3.
    const double side = 100 * (10 + 20) * std::sin(3.1415926 / 4);
    QTest::newRow("45 degrees") << 20.0 << 10.0 << 45.0
                                << QRectF(3000 - side / 2, 4000 - side / 2, side, side);
    // A negative angle must give the same box as its positive twin; signed sines would yield a
    // negative extent here.
    QTest::newRow("-90 degrees") << 20.0 << 10.0 << -90.0 << QRectF(2000, 3500, 2000, 1000);
}

void TestSealBase::itemRectangle()
{
    QFETCH(double, height);
    QFETCH(double, width);
    QFETCH(double, rotation);
    QFETCH(QRectF, rect);
    CSealBase s(QPointF(30, 40), Qt::red);
    // CKuang takes the height before the width, whereas SetSize takes the width first. Swapped
    // arguments would go unnoticed in the square row and fail in the others.
    s.mainKuang = CKuang(height, width, 1, KUANG_RECT, 0);
    s.rotation = rotation;
    const QRectF r = s.GetSealRect();
    QVERIFY2(std::fabs(r.x() - rect.x()) < 1e-3 && std::fabs(r.y() - rect.y()) < 1e-3 &&
                 std::fabs(r.width() - rect.width()) < 1e-3 && std::fabs(r.height() - rect.height()) < 1e-3,
             qPrintable(QStringLiteral("got %1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    // The bounding rectangle is the seal rectangle grown by 50 units on each side, hence 100 more
    // in width and height.
    const QRectF b = s.boundingRect();
    QVERIFY(std::fabs(b.x() - (r.x() - 50)) < 1e-9 && std::fabs(b.y() - (r.y() - 50)) < 1e-9);
    QVERIFY(std::fabs(b.width() - (r.width() + 100)) < 1e-9 && std::fabs(b.height() - (r.height() + 100)) < 1e-9);
}

// Each row starts from a 12 x 12 frame. The size asked for is not always the size reached: asking
// for (12, 15) also moves the width, to 12.369, and ends at a height of 15.005.
void TestSealBase::resize_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");

    QTest::newRow("wider") << 15.0 << 12.0 << 15.0 << 12.0;
    QTest::newRow("higher") << 12.0 << 15.0 << 12.369 << 15.005;
    QTest::newRow("same") << 12.0 << 12.0 << 12.0 << 12.0;
}

void TestSealBase::resize()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, width);
    QFETCH(double, height);
    CSealBase s(QPointF(0, 0), Qt::red);
    s.mainKuang = CKuang(12, 12, 1, KUANG_RECT, 0);
    s.sealIcon.SetSize(6, 4);
    s.sealImg = QImage(4, 4, QImage::Format_ARGB32);
    s.SetSize(x, y);
    // The table gives three decimals, so half of the last one is the tolerance.
    QVERIFY(std::fabs(s.mainKuang.dWidth - width) < 5e-4);
    QVERIFY(std::fabs(s.mainKuang.dHeight - height) < 5e-4);
    QVERIFY(s.sealImg.isNull());
    // The icon scales by the frame's own ratios.
    QVERIFY(std::fabs(s.sealIcon.dWidth - 6 * s.mainKuang.dWidth / 12) < 1e-9);
    // In the "wider" row the frame goes from 12 x 12 to 15 x 12, so the icon goes from 6 x 4 to
    // 7.5 x 4. The expected value uses the size reached, not the size asked for.
    QVERIFY(std::fabs(s.sealIcon.dHeight - 4 * s.mainKuang.dHeight / 12) < 1e-9);
}

// The icon is scaled by new size over old size, and with a 0 x 0 frame that ratio would divide by
// zero. An infinite or NaN size would then spread into later geometry, so the icon must keep its 5
// x 5 instead.
void TestSealBase::resizeFromEmptyFrameStaysFinite()
{
    CSealBase s(QPointF(0, 0), Qt::red);
    s.mainKuang = CKuang(0, 0, 1, KUANG_RECT, 0);
    s.SetSize(10, 8);
    QVERIFY(std::isfinite(s.mainKuang.dWidth) && std::isfinite(s.mainKuang.dHeight));
    QVERIFY(std::isfinite(s.sealIcon.dWidth) && std::isfinite(s.sealIcon.dHeight));
    QCOMPARE(s.sealIcon.dWidth, 5.0);  // nothing to scale by: the icon keeps its size
    QCOMPARE(s.sealIcon.dHeight, 5.0);
    // The opposite direction, down to zero; only finite values are required here, not a particular
    // size.
    s.SetSize(0, 0);
    QVERIFY(std::isfinite(s.sealIcon.dWidth) && std::isfinite(s.sealIcon.dHeight));
}

// Each row is one edit and whether it must drop the cached raster. Setters that leave the value
// unchanged, or refuse it, are expected to keep the cache, since rendering again would give the
// same picture. The "same" rows rest on CTestSeal's starting values: icon shown, star on,
// yinNiMiDu 1.
void TestSealBase::setterDropsRasterCache_data()
{
    QTest::addColumn<SealEdit>("edit");
    QTest::addColumn<bool>("drops");

    QTest::newRow("SetColor") << SealEdit([](CTestSeal& s) { s.SetColor(Qt::blue); }) << true;
    QTest::newRow("SetYangSeal") << SealEdit([](CTestSeal& s) { s.SetYangSeal(false); }) << true;
    QTest::newRow("SetMirror") << SealEdit([](CTestSeal& s) { s.SetMirror(true); }) << false;
    QTest::newRow("SetNoice 50") << SealEdit([](CTestSeal& s) { s.SetNoice(50); }) << true;
    // One past each end of the range 0 to 100; such values are refused, so nothing needs to be
    // rendered again.
    QTest::newRow("SetNoice 101") << SealEdit([](CTestSeal& s) { s.SetNoice(101); }) << false;
    QTest::newRow("SetNoice -1") << SealEdit([](CTestSeal& s) { s.SetNoice(-1); }) << false;
    QTest::newRow("SetHasIcon same") << SealEdit([](CTestSeal& s) { s.SetHasIcon(true); }) << false;
    QTest::newRow("SetHasIcon change") << SealEdit([](CTestSeal& s) { s.SetHasIcon(false); }) << true;
    QTest::newRow("SetStarIcon change") << SealEdit([](CTestSeal& s) { s.SetStarIcon(false); }) << true;
    QTest::newRow("SetStarIcon same") << SealEdit([](CTestSeal& s) { s.SetStarIcon(true); }) << false;
    // With the icon hidden the star is not visible, so changing it must not cost a new raster.
    QTest::newRow("SetStarIcon hidden icon") << SealEdit([](CTestSeal& s) {
        s.sealIcon.bShow = false;
        s.SetStarIcon(false);
    }) << false;
    QTest::newRow("SetWenLine") << SealEdit([](CTestSeal& s) { s.SetWenLine(CWenLine()); }) << true;
    QTest::newRow("SetMainKuang") << SealEdit([](CTestSeal& s) { s.SetMainKuang(CKuang(9, 9, 1, KUANG_RECT, 0)); })
                                  << true;
    QTest::newRow("setYinNiMiDu same") << SealEdit([](CTestSeal& s) { s.setYinNiMiDu(1); }) << false;
    QTest::newRow("setYinNiMiDu change") << SealEdit([](CTestSeal& s) { s.setYinNiMiDu(4); }) << true;
    QTest::newRow("setKuoZhanYinNi on") << SealEdit([](CTestSeal& s) { s.setKuoZhanYinNi(true); }) << false;
    QTest::newRow("setKuoZhanYinNi off") << SealEdit([](CTestSeal& s) { s.setKuoZhanYinNi(false); }) << false;
    QTest::newRow("reMoveKuoZhanMap") << SealEdit([](CTestSeal& s) { s.reMoveKuoZhanMap(); }) << false;
    QTest::newRow("createTmpKuoZhanBmp") << SealEdit([](CTestSeal& s) { s.createTmpKuoZhanBmp(); }) << false;
    QTest::newRow("ResetImg") << SealEdit([](CTestSeal& s) { s.ResetImg(); }) << true;
    QTest::newRow("SetSize") << SealEdit([](CTestSeal& s) { s.SetSize(30, 30); }) << true;
    QTest::newRow("SetSealIcon") << SealEdit([](CTestSeal& s) { s.SetSealIcon(CIcon(QString())); }) << true;
    QTest::newRow("SetCenterPt") << SealEdit([](CTestSeal& s) { s.SetCenterPt(QPointF(5, 5)); }) << false;
    // Writing the fields directly passes no setter, so the cached raster stays until something
    // else drops it.
    QTest::newRow("direct rotation and emboss") << SealEdit([](CTestSeal& s) {
        s.rotation = 30;
        s.bEmboss = true;
    }) << false;
    // The getter hands out the element itself. A write through it goes unseen by the seal, so the
    // old raster survives until a dropping call such as ResetImg.
    QTest::newRow("write through pointer getter") << SealEdit([](CTestSeal& s) {
        s.getDiYiWenZi()->text = QStringLiteral("改");
    }) << false;
    QTest::newRow("SetSealSameFont") << SealEdit([](CTestSeal& s) { s.SetSealSameFont(QStringLiteral("黑体")); })
                                     << true;
    QTest::newRow("SetSealSameFont empty") << SealEdit([](CTestSeal& s) { s.SetSealSameFont(QString()); }) << false;
    QTest::newRow("SetNeiKuang") << SealEdit([](CTestSeal& s) { s.SetNeiKuang(CChenLine(0.5, 0.7)); }) << true;
    QTest::newRow("SetChenXian") << SealEdit([](CTestSeal& s) { s.SetChenXian(CChenLine(0.5, 0.7)); }) << true;
    QTest::newRow("SetZhuanLunXian") << SealEdit([](CTestSeal& s) { s.SetZhuanLunXian(CZhuanLun(1, 2, 3, 4, 5, 6, true, true)); }) << true;
    QTest::newRow("SetDiYiWenZi") << SealEdit([](CTestSeal& s) { s.SetDiYiWenZi(CWenZi::standard()); }) << true;
    QTest::newRow("SetDiErWenZi") << SealEdit([](CTestSeal& s) { s.SetDiErWenZi(CWenZi::standard()); }) << true;
    QTest::newRow("SetDiSanWenZi") << SealEdit([](CTestSeal& s) { s.SetDiSanWenZi(CWenZi::standard()); }) << true;
    QTest::newRow("SetDiSiWenZi") << SealEdit([](CTestSeal& s) { s.SetDiSiWenZi(CWenZi::standard()); }) << true;
    QTest::newRow("SetSealBianMa") << SealEdit([](CTestSeal& s) {
        s.SetSealBianMa(CBianMa("宋体", "1", 1, 1, 1, 1, 1, 1, false, false, false, false));
    }) << true;
    // The seal is written out and read back into itself. Writer and reader must be set to the same
    // stream version, or the bytes could be read differently from how they were written.
    QTest::newRow("deserialize") << SealEdit([](CTestSeal& s) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(kSealStreamVersion);
        s.serialize(out);
        QDataStream in(bytes);
        in.setVersion(kSealStreamVersion);
        s.deserialize(in, 3);
    }) << false;
}

// The map and its bitmap are prepared first so that the edits concerning them have something to
// work on. The raster is planted last, right before the edit, so its loss can be blamed on that
// edit alone.
void TestSealBase::setterDropsRasterCache()
{
    QFETCH(SealEdit, edit);
    QFETCH(bool, drops);
    CTestSeal seal(kKind);
    seal.kuoZhanMap = testInkMap();
    seal.createTmpKuoZhanBmp();
    seal.sealImg = QImage(4, 4, QImage::Format_ARGB32);
    edit(seal);
    QCOMPARE(seal.sealImg.isNull(), drops);
}

// Setting noice to 0 also switches the icon's bWhiteToTrans on. A refused value must have no side
// effect at all, which the second half checks by clearing the flag and passing 101.
void TestSealBase::noiceZeroTurnsWhiteToTransparentOn()
{
    CTestSeal seal(kKind);
    seal.noice = 30;
    seal.sealIcon.bWhiteToTrans = false;
    seal.sealImg = QImage(4, 4, QImage::Format_ARGB32);
    seal.SetNoice(0);
    QCOMPARE(seal.noice, 0);
    QVERIFY(seal.sealImg.isNull());
    QVERIFY(seal.sealIcon.bWhiteToTrans);

    seal.sealIcon.bWhiteToTrans = false;
    seal.SetNoice(101);
    QCOMPARE(seal.noice, 0);
    QVERIFY(!seal.sealIcon.bWhiteToTrans);
}

// The base has no elements: its setters and getters report false or null, and an output argument
// keeps its contents, here 7 and 8. A kind that has them returns true, and its pointer getters
// lead to its own fields rather than to copies.
void TestSealBase::elementAccessOfBaseAndKind()
{
    CSealBase base(QPointF(0, 0), Qt::red);
    CChenLine line(7, 8);
    QVERIFY(!base.SetDiYiWenZi(CWenZi::standard()));
    QVERIFY(!base.GetNeiKuang(line));
    QCOMPARE(line.dLineWidth, 7.0);
    QCOMPARE(line.dJianJu, 8.0);
    QVERIFY(!base.getSealBianMa());
    QVERIFY(!base.getDiSiWenZi());
    QVERIFY(!base.getZhuanLunXian());

    CTestSeal seal(kKind);
    QVERIFY(seal.GetNeiKuang(line));
    QCOMPARE(line.dLineWidth, seal.neiKuang.dLineWidth);
    QVERIFY(seal.SetChenXian(CChenLine(0.9, 1.9)));
    QCOMPARE(seal.chenXian.dJianJu, 1.9);
    QCOMPARE(seal.getChenXian(), &seal.chenXian);
    QCOMPARE(seal.getNeiKuang(), &seal.neiKuang);
    QCOMPARE(seal.getDiSanWenZi(), &seal.wenZi3);
    QCOMPARE(seal.getSealBianMa(), &seal.bianMa);
    CWenZi text = CWenZi::standard();
    QVERIFY(seal.GetDiErWenZi(text));
    QCOMPARE(text.text, seal.wenZi2.text);
}

// Only texts with content take the new font. The empty second text keeps the font given to it, and
// the empty fourth keeps its initial one.
void TestSealBase::sameFontSkipsEmptyTexts()
{
    CTestSeal seal(kKind);
    seal.wenZi1.text = QStringLiteral("一");
    seal.wenZi2.text.clear();
    seal.wenZi3.text = QStringLiteral("三");
    seal.wenZi4.text.clear();
    seal.wenZi2.font = QStringLiteral("楷体");
    seal.SetSealSameFont(QStringLiteral("黑体"));
    QCOMPARE(seal.wenZi1.font, QStringLiteral("黑体"));
    QCOMPARE(seal.wenZi2.font, QStringLiteral("楷体"));
    QCOMPARE(seal.wenZi3.font, QStringLiteral("黑体"));
    QCOMPARE(seal.wenZi4.font, QStringLiteral("宋体"));

    // A kind without texts is left alone.
    CSealBase base(QPointF(0, 0), Qt::red);
    // With no text to change, the command must not drop the raster either.
    base.sealImg = QImage(4, 4, QImage::Format_ARGB32);
    base.SetSealSameFont(QStringLiteral("黑体"));
    QVERIFY(!base.sealImg.isNull());
}

void TestSealBase::sameFontEmptyFamilyChangesNothing()
{
    CTestSeal seal(kKind);
    seal.SetSealSameFont(QString());
    QCOMPARE(seal.wenZi1.font, QStringLiteral("宋体"));
    QCOMPARE(seal.wenZi3.font, QStringLiteral("宋体"));
}

// Nearly every field is moved off its default before cloning, so a field the copy forgets shows up
// as a default value and fails its check.
void TestSealBase::cloneOfBlueYinSealWithPictureAndMap()
{
    // Copy needs the kind registered under this number to build a CTestSeal; the registration must
    // outlive the call.
    ScopedTestSealKind kind(kKind);
    CTestSeal src(kKind);
    src.SetColor(QColor(0, 0, 255));
    src.SetYangSeal(false);
    src.sealIcon.bStar = false;
    src.sealIcon.image = testDiscPicture();
    src.sealIcon.setWenXianNum(5);
    CWenLine lines;
    lines.iLineNum = 7;
    lines.dLineWidth = 0.3;
    lines.bRandom = false;
    src.SetWenLine(lines);
    // Raised on the source so that the false expected of the copy means something.
    src.mainKuang.wenLine.bCreated = true;
    src.kuoZhanMap = testInkMap();
    src.createTmpKuoZhanBmp();
    src.bKuoZhanYinNi = true;
    src.yinNiMiDu = 3;
    src.setPos(12, -7);
    src.rotation = 33;
    src.bMirror = true;
    src.noice = 40;
    src.bEmboss = true;
    src.state = 9;
    src.bSpare = true;
    // Two placements, the second with a distinct position, show that the contents of the array
    // arrive and not just its length.
    src.wenZi1.wenZiPtArr = {CWenZiPt(), CWenZiPt()};
    src.wenZi1.wenZiPtArr[1].pt = QPointF(100, -200);
    src.wenZi1.bPtArrValid = true;
    src.sealImg = QImage(4, 4, QImage::Format_ARGB32);

    // Copy returns a raw pointer that the caller owns.
    std::unique_ptr<CSealBase> copy(CSealBase::Copy(&src));
    QVERIFY(copy);
    auto* c = dynamic_cast<CTestSeal*>(copy.get());
    QVERIFY(c);
    QCOMPARE(c->sealType, kKind);
    QCOMPARE(c->color, QColor(0, 0, 255));
    QVERIFY(!c->bYangSeal);
    QCOMPARE(c->pos(), QPointF(12, -7));
    QCOMPARE(c->rotation, 33.0);
    QVERIFY(c->bMirror);
    QCOMPARE(c->noice, 40);
    QVERIFY(c->bEmboss);
    QCOMPARE(c->state, 9);
    QVERIFY(c->bSpare);
    QCOMPARE(c->yinNiMiDu, 3);
    QVERIFY(c->bKuoZhanYinNi);
    QCOMPARE(c->kuoZhanMap, src.kuoZhanMap);
    QVERIFY(c->tmpKuoZhanBmp && !c->tmpKuoZhanBmp->isNull());
    // The two seals must not share one bitmap object, or a change through one would show in the
    // other.
    QVERIFY(c->tmpKuoZhanBmp != src.tmpKuoZhanBmp);
    // Icon: same colours and picture, its own texture lines of the same settings.
    QCOMPARE(c->sealIcon.color, QColor(0, 0, 255));
    // Neither the icon's colour nor this flag was set on the icon here; they follow from the
    // seal's colour and its false bYangSeal.
    QVERIFY(c->sealIcon.bAntiColor);
    QCOMPARE(c->sealIcon.image, src.sealIcon.image);
    QCOMPARE(*c->sealIcon.getImage(nullptr), *src.sealIcon.getImage(nullptr));
    QCOMPARE(c->sealIcon.iWenXianNum, 5);
    // Frame: the texture-line settings come along; the lines are made anew.
    QCOMPARE(c->mainKuang.dWidth, 40.0);
    QCOMPARE(c->mainKuang.kuangType, KUANG_ELLIPSE);
    QCOMPARE(c->mainKuang.wenLine.iLineNum, 7);
    QCOMPARE(c->mainKuang.wenLine.dLineWidth, 0.3);
    QVERIFY(!c->mainKuang.wenLine.bRandom);
    QVERIFY(!c->mainKuang.wenLine.bCreated);
    // Elements: assigned, placements included, without a new layout.
    QCOMPARE(c->wenZi1.text, src.wenZi1.text);
    QVERIFY(c->wenZi1.bPtArrValid);
    QCOMPARE(c->wenZi1.wenZiPtArr.size(), 2);
    QCOMPARE(c->wenZi1.wenZiPtArr[1].pt, QPointF(100, -200));
    QCOMPARE(c->bianMa.text, src.bianMa.text);
    QCOMPARE(c->zhuanLun.dYoffset, src.zhuanLun.dYoffset);
    QCOMPARE(c->chenXian.dJianJu, src.chenXian.dJianJu);
    // The raster cache is never copied.
    QVERIFY(c->sealImg.isNull());
    // Cloning must copy the data without drawing the seal.
    QCOMPARE(c->drawShiJiCalls, 0);
}

// Copy must refuse an object whose real class does not fit its number, a number it cannot use, and
// null. The instance count taken at the start later shows whether a refused attempt left a seal
// behind.
void TestSealBase::copyChecksTheRealClass()
{
    ScopedTestSealKind kind(kKind);
    const int before = CTestSeal::instances();
    // A plain base item that claims the test kind must not reach CTestSeal's clone constructor.
    CSealBase impostor(QPointF(0, 0), Qt::red);
    impostor.sealType = kKind;
    QVERIFY(!CSealBase::Copy(&impostor));

    CTestSeal seal(kKind);
    for (int t : {0, -1, 41, 1000}) {
        seal.sealType = t;
        QVERIFY2(!CSealBase::Copy(&seal), qPrintable(QString::number(t)));
    }
    QVERIFY(!CSealBase::Copy(nullptr));
    // The same object clones once its number is right again, so the refusals above were due to the
    // number alone.
    seal.sealType = kKind;
    std::unique_ptr<CSealBase> ok(CSealBase::Copy(&seal));
    QVERIFY(ok);
    ok.reset();
    // The copy is already destroyed, and the impostor is no CTestSeal, so seal is the one extra
    // instance.
    QCOMPARE(CTestSeal::instances(), before + 1);
}

SEAL_TEST_MAIN(TestSealBase)
#include "tst_sealbase.moc"
