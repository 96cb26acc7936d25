// The item list stream, the seal base record and the factory around them: bytes on disk,
// the record versions, a full round trip, hostile input and every truncation of a saved file.

#include <QFile>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "elements/CZhuHeSeal.h"
#include "model/SealFactory.h"
#include "model/SealItemList.h"
#include "model/SealPictures.h"
#include "model/SealValueBounds.h"
#include "tests/support/CTestSeal.h"
#include "tests/support/SealTestMain.h"
#include "tests/support/TestPictures.h"
#include "tests/support/StreamBytes.h"

namespace {
// The test kind borrows kind numbers; the scoped registrations put the program's own entries back.
constexpr int kKind = SEAL_YUANG;
// A second kind number, so a test can swap its registration while the entry for kKind stays in
// force for the whole test class.
constexpr int kOtherKind = SEAL_YUANCW;

// The directory comes in as a string literal at compile time and is joined to the file name by the
// compiler, so the test does not depend on the working directory.
const char* const kFixture = SEAL_TEST_FIXTURES "/itemlist-testseal.bin";

// A blue yin test seal with an icon picture, an ink map and every setting away from its default.
std::unique_ptr<CTestSeal> richSeal(int kind)
{
    // The colour and the yin setting go in through the seal's setters, not straight into the icon.
    // The round trip then expects the icon to hold both.
    auto seal = std::make_unique<CTestSeal>(kind);
    seal->SetColor(QColor(0, 0, 255));
    seal->SetYangSeal(false);
    seal->sealIcon.bStar = false;
    seal->sealIcon.image = testDiscPicture();
    seal->sealIcon.dXoffset = 1.5;
    seal->sealIcon.setWenXianNum(3);
    CWenLine lines;
    lines.iLineNum = 12;
    lines.dLineWidth = 0.25;
    lines.bZhiXian = true;
    lines.bPoNei = false;
    seal->SetWenLine(lines);
    seal->kuoZhanMap = testInkMap();
    seal->createTmpKuoZhanBmp();
    seal->bKuoZhanYinNi = true;
    seal->yinNiMiDu = 4;
    seal->bEmboss = true;
    seal->setPos(55.5, -20.25);
    seal->rotation = 17.5;
    seal->bMirror = true;
    seal->noice = 35;
    seal->state = 7;
    seal->bSpare = true;
    // Only the last of the three placements is changed, so entries 0 and 1 are written with their
    // defaults and a shift by one entry would show up in the comparison.
    seal->wenZi1.wenZiPtArr.resize(3);
    seal->wenZi1.wenZiPtArr[2].pt = QPointF(-120, 340);
    seal->wenZi1.wenZiPtArr[2].dZiJiao = 15;
    // The placement array is written only while this flag is set. Without it the record stops
    // before the count and the three placements above would not reach the stream.
    seal->wenZi1.bPtArrValid = true;
    seal->wenZi2.text = QStringLiteral("财务专用章");
    seal->wenZi4.text = QStringLiteral("第四");
    seal->neiKuang.dLineWidth = 0.45;
    seal->zhuanLun.bCenterLine = true;
    seal->bianMa.bAtShangBu = true;
    seal->mainKuang.dQieJiao = 2.5;
    return seal;
}

// Index of the first occurrence of the 4 or 8 bytes of a value written at the stream version.
template <class T>
int indexOfValue(const QByteArray& bytes, T value)
{
    // The needle is serialised from T, so the argument's type must be the one the record uses: a
    // qint32 gives 4 bytes, a double 8. The value must occur exactly once in the stream, which is
    // why callers plant unusual numbers.
    const QByteArray needle = streamBytes([&](QDataStream& s) { s << value; });
    const int at = bytes.indexOf(needle);
    Q_ASSERT(at >= 0 && bytes.indexOf(needle, at + 1) < 0);
    return at;
}

// Overwrites in place with a value of the same width, so every later offset still holds. The bytes
// are taken by value, and one base record can therefore be patched again and again for separate
// test rows.
template <class T>
QByteArray patched(QByteArray bytes, int at, T value)
{
    const QByteArray v = streamBytes([&](QDataStream& s) { s << value; });
    bytes.replace(at, v.size(), v);
    return bytes;
}

// Borrows the items only for the time of writing. Null entries are allowed here, because skipping
// them is one of the things tested.
QByteArray listOf(std::initializer_list<QGraphicsItem*> items)
{
    return itemListBytes(QList<QGraphicsItem*>(items));
}

// A fixed rectangle, for the union of bounding rectangles.
class RectItem : public QGraphicsItem
{
public:
    // The rectangle is handed back unchanged by boundingRect(), with no position or scaling mixed
    // in, so expected unions can be read straight from the test rows.
    explicit RectItem(const QRectF& r) : m_rect(r) {}
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    QRectF m_rect;
};

// Fills its item rectangle black, so the icon picture shows where the seal was drawn.
class InkedSeal : public CTestSeal
{
public:
    explicit InkedSeal(int kind) : CTestSeal(kind) {}
    void DrawShiJi(QPainter* p) override
    {
        // Frame sizes are in millimetres and drawing units are hundredths of them, centred on the
        // origin: a 40 mm width fills from -2000 to 2000.
        const double w = mainKuang.dWidth * 100, h = mainKuang.dHeight * 100;
        p->fillRect(QRectF(-w / 2, -h / 2, w, h), Qt::black);
    }
};

// The size travels through globals because a kind's maker is a plain function pointer and can
// capture nothing. Set both before asking for an icon.
double g_inkedWidth = 40, g_inkedHeight = 40;
QGraphicsItem* makeInked()
{
    auto* s = new InkedSeal(kKind);
    s->mainKuang.dWidth = g_inkedWidth;
    s->mainKuang.dHeight = g_inkedHeight;
    return s;
}

// Another seal class, so a record claiming its kind is told apart from a test seal.
class OtherSeal : public CSealBase
{
public:
    // The base constructor leaves sealType at 0, so the kind has to be set here for the object to
    // match its registration.
    OtherSeal() : CSealBase(QPointF(0, 0), Qt::red) { sealType = kOtherKind; }
    explicit OtherSeal(const OtherSeal* o) : CSealBase(o) {}
};

// Smallest rectangle around the pixels darker than mid grey; faint edge pixels from smoothing do
// not count. An image with no such pixel gives a null QRect, since uniting with a null rectangle
// just yields the other one.
QRect inkBounds(const QImage& img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                r |= QRect(x, y, 1, 1);
    return r;
}

// The saved file the truncation test reads: a rich test seal and a group of two test seals.
QByteArray fixtureBytes()
{
    // The rich seal stays owned by this function and is only lent to the list, while b and c are
    // released to the group. Positions and the green colour differ between the two members, so the
    // test can tell their order after reading.
    auto a = richSeal(kKind);
    auto b = std::make_unique<CTestSeal>(kKind);
    b->setPos(10, 10);
    auto c = std::make_unique<CTestSeal>(kKind);
    c->setPos(30, 10);
    c->SetColor(Qt::green);
    CZhuHeSeal group(nullptr);
    group.addToGroup({b.release(), c.release()});
    return listOf({a.get(), &group});
}
}  // namespace

// Covers the stream from the smallest list up to damaged files. Most tests compare bytes or fields
// after a read, and those that feed bad data also compare CTestSeal::instances() before and after,
// so an item left behind by a failed read is caught as well.
class TestItemList : public QObject
{
    Q_OBJECT

private slots:
    void emptyListIsSixBytes();
    void nullAndForeignEntriesAreSkipped();
    void fullRoundTripKeepsEveryField();
    void itemWithoutMapReadsBackWithoutOne();
    // Qt Test pairs a slot with the slot of the same name plus _data and runs it once for each
    // row, so the two names must be changed together.
    void baseRecordVersions_data();
    void baseRecordVersions();
    void factoryMakesRegisteredKindsOnly();
    void scopedKindRestoresPreviousEntry();
    void copyOfRecordClaimingAnotherKindGivesNull();
    void iconViewport_data();
    void iconViewport();
    void iconDrawsKindIntoViewportWithoutLeak();
    void bround_data();
    void bround();
    void libraryMagic_data();
    void libraryMagic();
    void hostileInput_data();
    void hostileInput();
    void valuesPastTheFileBounds_data();
    void valuesPastTheFileBounds();
    void everyTruncationOfSavedFileEndsCleanly();
    void checkBeforeTheReadDrawsNoTextureLines();

private:
    // Registered when the test object is built and undone when it is destroyed, so every slot can
    // read and write kKind without registering it.
    ScopedTestSealKind m_kind{kKind};
};

// The header is a 16-bit version, here 3, followed by a 32-bit count, both big-endian. That makes
// 2 + 4 = 6 bytes, and other tests rely on this offset.
void TestItemList::emptyListIsSixBytes()
{
    QCOMPARE(itemListBytes({}).toHex(' '), QByteArray("00 03 00 00 00 00"));
    QDataStream::Status status;
    QVERIFY(readItemList(QByteArray::fromHex("000300000000"), &status).isEmpty());
    QCOMPARE(status, QDataStream::Ok);
}

void TestItemList::nullAndForeignEntriesAreSkipped()
{
    CTestSeal a(kKind), b(kKind);
    a.setPos(1, 2);
    b.setPos(3, 4);
    // A graphics item that is not a seal, so the writer has no record for it and must pass over it
    // just as it does over the null entry.
    QGraphicsRectItem foreign(0, 0, 10, 10);
    const QByteArray bytes = listOf({&a, nullptr, &foreign, &b});
    // The count has to be the number of entries written, 2, and not the list's length of 4. With 4
    // in the header a reader would look for two records that are not there.
    QCOMPARE(bytes.mid(2, 4).toHex(), QByteArray("00000002"));
    QCOMPARE(bytes, listOf({&a, &b}));
    QDataStream::Status status;
    const QList<QGraphicsItem*> items = readItemList(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(items.size(), 2);
    QCOMPARE(static_cast<CSealBase*>(items[0])->pos(), QPointF(1, 2));
    QCOMPARE(static_cast<CSealBase*>(items[1])->pos(), QPointF(3, 4));
    qDeleteAll(items);
}

void TestItemList::fullRoundTripKeepsEveryField()
{
    auto src = richSeal(kKind);
    const QByteArray bytes = listOf({src.get()});
    // The last four bytes are the kind number, 0x18 = 24. The first record thus starts at byte 10,
    // after 2 bytes of version, 4 of count and 4 of kind.
    QCOMPARE(bytes.mid(0, 10).toHex(' '), QByteArray("00 03 00 00 00 01 00 00 00 18"));

    QDataStream::Status status;
    QList<QGraphicsItem*> items = readItemList(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(items.size(), 1);
    // Takes ownership before the checks, because a failing QCOMPARE returns from the function at
    // once and a plain pointer would then leak.
    std::unique_ptr<QGraphicsItem> owner(items.first());
    auto* got = dynamic_cast<CTestSeal*>(items.first());
    QVERIFY(got);

    // Every stored field, element by element.
    QCOMPARE(got->sealType, kKind);
    QCOMPARE(got->pos(), QPointF(55.5, -20.25));
    QCOMPARE(got->color, QColor(0, 0, 255));
    QVERIFY(!got->bYangSeal);
    QCOMPARE(got->rotation, 17.5);
    QVERIFY(got->bMirror);
    QCOMPARE(got->noice, 35);
    QVERIFY(got->bEmboss);
    QCOMPARE(got->state, 7);
    QVERIFY(got->bSpare);
    QCOMPARE(got->yinNiMiDu, 4);
    QVERIFY(got->bKuoZhanYinNi);
    // Decoding may deliver another pixel format, and QImage treats images of different formats as
    // unequal, so the map is converted before it is compared.
    QCOMPARE(got->kuoZhanMap.convertToFormat(QImage::Format_RGB32), testInkMap());
    // Nothing here calls createTmpKuoZhanBmp(), so the picture must already be there when the read
    // returns.
    QVERIFY(got->tmpKuoZhanBmp && !got->tmpKuoZhanBmp->isNull());
    // Comparing serialised bytes covers every field the element writes, including those not named
    // here, and needs no comparison operator on the element types.
    QCOMPARE(recordBytes(got->mainKuang), recordBytes(src->mainKuang));
    QCOMPARE(got->mainKuang.wenLine.iLineNum, 12);
    QVERIFY(!got->mainKuang.wenLine.bCreated);
    QCOMPARE(recordBytes(got->sealIcon), recordBytes(src->sealIcon));
    QCOMPARE(got->sealIcon.color, QColor(0, 0, 255));
    QVERIFY(got->sealIcon.bAntiColor);
    QCOMPARE(got->sealIcon.image.convertToFormat(QImage::Format_ARGB32), testDiscPicture());
    // Coloured at once from the record's colour and flags, as the saved seal showed it.
    QVERIFY(!got->sealIcon.tmpImage.isNull());
    // The left side is looked at as the read left it, while getImage() on the source supplies the
    // expected coloured picture. The null check before it keeps two empty images from passing as
    // equal.
    QCOMPARE(got->sealIcon.tmpImage, *src->sealIcon.getImage(nullptr));
    QCOMPARE(recordBytes(got->wenZi1), recordBytes(src->wenZi1));
    QCOMPARE(got->wenZi1.wenZiPtArr.size(), 3);
    QCOMPARE(got->wenZi1.wenZiPtArr[2].pt, QPointF(-120, 340));
    QVERIFY(got->wenZi1.bPtArrValid);
    QCOMPARE(recordBytes(got->wenZi2), recordBytes(src->wenZi2));
    QCOMPARE(recordBytes(got->wenZi3), recordBytes(src->wenZi3));
    QCOMPARE(recordBytes(got->wenZi4), recordBytes(src->wenZi4));
    QCOMPARE(recordBytes(got->neiKuang), recordBytes(src->neiKuang));
    QCOMPARE(recordBytes(got->chenXian), recordBytes(src->chenXian));
    QCOMPARE(recordBytes(got->zhuanLun), recordBytes(src->zhuanLun));
    QCOMPARE(recordBytes(got->bianMa), recordBytes(src->bianMa));
    QVERIFY(got->sealImg.isNull());
    // Written again, the item gives the same bytes.
    QCOMPARE(listOf({got}), bytes);
}

// The opposite of the rich seal: with no ink map in the record, the reader must produce neither
// the map nor the picture derived from it.
void TestItemList::itemWithoutMapReadsBackWithoutOne()
{
    CTestSeal plain(kKind);
    const QList<QGraphicsItem*> items = readItemList(listOf({&plain}));
    QCOMPARE(items.size(), 1);
    auto* got = static_cast<CSealBase*>(items.first());
    QVERIFY(got->kuoZhanMap.isNull());
    QVERIFY(!got->tmpKuoZhanBmp);
    qDeleteAll(items);
}

void TestItemList::baseRecordVersions_data()
{
    QTest::addColumn<int>("version");
    // Older versions lack fields at the front of the record, so an old stream is made by cutting
    // the start off a current one. A value of -1 marks a version the reader does not know.
    QTest::addColumn<int>("skip");  // leading bytes of the full record a stream of that version lacks
    QTest::addColumn<bool>("readsPlacement");
    QTest::addColumn<bool>("readsEmboss");
    QTest::addColumn<bool>("readsInk");

    // Without a map, fields 1 to 3 take 6 bytes and the emboss flag 1.
    QTest::newRow("1") << 1 << 7 << true << false << false;
    // Version 2 lacks only the 6 ink bytes but has the emboss flag; version 1 lacks the flag too,
    // hence 6 + 1 = 7 in the row above.
    QTest::newRow("2") << 2 << 6 << true << true << false;
    QTest::newRow("3") << 3 << 0 << true << true << true;
    QTest::newRow("4") << 4 << 0 << true << true << true;
    // For versions outside 1 to 4 the reader takes nothing but frame and icon, and every other
    // field must keep the value its constructor gave it.
    QTest::newRow("0") << 0 << -1 << false << false << false;
    QTest::newRow("5") << 5 << -1 << false << false << false;
    QTest::newRow("-2") << -2 << -1 << false << false << false;
}

void TestItemList::baseRecordVersions()
{
    QFETCH(int, version);
    QFETCH(int, skip);
    QFETCH(bool, readsPlacement);
    QFETCH(bool, readsEmboss);
    QFETCH(bool, readsInk);

    // Each field is set away from its constructor default, so a field that was read can be told
    // from one that was left alone. The target below starts at the origin and in red for the same
    // reason.
    CSealBase src(QPointF(12, 34), QColor(0, 0, 255));
    src.yinNiMiDu = 5;
    src.bKuoZhanYinNi = true;
    src.bEmboss = true;
    src.sealType = 17;
    src.bSpare = true;
    src.bYangSeal = false;
    src.state = 8;
    src.rotation = 30;
    src.bMirror = true;
    src.noice = 20;
    // The first argument is the height and the second the width, which is why the width is later
    // expected to be 22.
    src.mainKuang = CKuang(11, 22, 0.5, KUANG_ELLIPSE, 0);
    src.sealIcon.dWidth = 9;
    QByteArray bytes = recordBytes(src);
    // Cutting from the front works because the later fields keep their order in all known
    // versions. For an unknown version, frame and icon are put together by hand instead.
    if (skip >= 0)
        bytes.remove(0, skip);
    else
        bytes = recordBytes(src.mainKuang) + recordBytes(src.sealIcon);

    CSealBase dst(QPointF(0, 0), QColor(255, 0, 0));
    QDataStream s(bytes);
    s.setVersion(kSealStreamVersion);
    dst.deserialize(s, short(version));
    QCOMPARE(s.status(), QDataStream::Ok);
    // Reading to the exact end shows that the version consumed neither too few bytes nor, together
    // with the Ok status, too many. A wrong field width would otherwise surface only in the
    // records that follow.
    QVERIFY(s.atEnd());

    // Frame and icon come in every version.
    QCOMPARE(dst.mainKuang.dWidth, 22.0);
    QCOMPARE(dst.mainKuang.kuangType, KUANG_ELLIPSE);
    QCOMPARE(dst.sealIcon.dWidth, 9.0);

    QCOMPARE(dst.pos(), readsPlacement ? QPointF(12, 34) : QPointF(0, 0));
    QCOMPARE(dst.color, readsPlacement ? QColor(0, 0, 255) : QColor(255, 0, 0));
    QCOMPARE(dst.sealType, readsPlacement ? 17 : 0);
    QCOMPARE(dst.bSpare, readsPlacement);
    // The source is yin and the default is yang, so the expected value is the reverse of the
    // column: false when the placement fields were read, true when they were not.
    QCOMPARE(dst.bYangSeal, !readsPlacement);
    // The right-hand values here and below (state 2, rotation 0, noice 0, density 1) are the
    // constructor's defaults, and changing a default means changing them here.
    QCOMPARE(dst.state, readsPlacement ? 8 : 2);
    QCOMPARE(dst.rotation, readsPlacement ? 30.0 : 0.0);
    QCOMPARE(dst.bMirror, readsPlacement);
    QCOMPARE(dst.noice, readsPlacement ? 20 : 0);
    QCOMPARE(dst.bEmboss, readsEmboss);
    QCOMPARE(dst.yinNiMiDu, readsInk ? 5 : 1);
    QCOMPARE(dst.bKuoZhanYinNi, readsInk);
    QVERIFY(dst.kuoZhanMap.isNull());
    // The seal colour read here is not handed to the icon; its own record carries its colour.
    QCOMPARE(dst.sealIcon.color, src.sealIcon.color);
}

void TestItemList::factoryMakesRegisteredKindsOnly()
{
    // Covers a number with no registration as well as negative, large and extreme ones. Each must
    // give null, so the lookup has to check its range before it uses the number.
    for (int t : {41, -1, 1000, std::numeric_limits<int>::min()})
        QVERIFY2(!createSeal(t), qPrintable(QString::number(t)));

    std::unique_ptr<QGraphicsItem> group(createSeal(SEAL_ZHUHE));
    auto* g = dynamic_cast<CZhuHeSeal*>(group.get());
    QVERIFY(g);
    // A new group starts without members, parent or scene, because the reader fills it from the
    // nested list afterwards.
    QVERIFY(g->childItems().isEmpty());
    QVERIFY(!g->parentItem() && !g->scene());

    // With the scoped registration in place the factory yields a test seal at the origin in red,
    // the state that a record is then read into.
    std::unique_ptr<QGraphicsItem> item(createSeal(kKind));
    auto* seal = dynamic_cast<CTestSeal*>(item.get());
    QVERIFY(seal);
    QCOMPARE(seal->sealType, kKind);
    QCOMPARE(seal->pos(), QPointF(0, 0));
    QCOMPARE(seal->color, QColor(255, 0, 0));
    QVERIFY(!seal->scene());
}

void TestItemList::scopedKindRestoresPreviousEntry()
{
    const SealKind before = sealKind(kOtherKind);
    {
        // The inner block ends the registration before the checks below, which compare the
        // function pointers themselves with those saved beforehand.
        ScopedTestSealKind scoped(kOtherKind);
        std::unique_ptr<QGraphicsItem> item(createSeal(kOtherKind));
        QVERIFY(dynamic_cast<CTestSeal*>(item.get()));
    }
    QVERIFY(sealKind(kOtherKind).make == before.make);
    QVERIFY(sealKind(kOtherKind).clone == before.clone);
}

void TestItemList::copyOfRecordClaimingAnotherKindGivesNull()
{
    // Registering returns the entry it replaces, and that entry is put back at the end, so later
    // tests see the kind table as it was.
    const SealKind before = registerSealKind(
        kOtherKind, SealKind{[]() -> QGraphicsItem* { return new OtherSeal(); }, &cloneSealAs<OtherSeal>});
    // Made as a test seal, but its base record says it is of the other kind.
    CTestSeal seal(kKind);
    // The list header's kind chooses the class to create, while the kind in the base record is
    // stored as sealType. Setting them apart gives an object whose class and sealType disagree.
    seal.sealType = kOtherKind;
    // The list is written by hand so that the outer kind is sure to be kKind while the record
    // inside names the other kind.
    const QByteArray bytes = streamBytes([&](QDataStream& s) {
        s << kItemListVersion << qint32(1) << qint32(kKind);
        seal.serialize(s);
    });
    QList<QGraphicsItem*> items = readItemList(bytes);
    QCOMPARE(items.size(), 1);
    auto* read = dynamic_cast<CTestSeal*>(items.first());
    QVERIFY(read);
    QCOMPARE(read->sealType, kOtherKind);
    // The clone function found through sealType is the one for OtherSeal, but the object is a
    // CTestSeal. The copy has to come back null instead of treating it as the wrong class.
    QVERIFY(!CSealBase::Copy(read));
    qDeleteAll(items);
    registerSealKind(kOtherKind, before);
}

void TestItemList::iconViewport_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QRect>("viewport");

    // Height limits the size here: 60 less a margin of 2 on both sides gives 56, the width is the
    // full 60 times the ratio 1, and (120 - 60) / 2 = 30 centres it.
    QTest::newRow("square into 120x60") << 120 << 60 << QRectF(-2050, -2050, 4100, 4100) << QRect(30, 2, 60, 56);
    // Width limits the size: 60 - 4 = 56 across, the height is the full 60 / 2 = 30, and (60 - 30)
    // / 2 = 15 centres it. When the proportions are equal, as in the next row, the height leads.
    QTest::newRow("2:1 into 60x60") << 60 << 60 << QRectF(-2100, -1050, 4200, 2100) << QRect(2, 15, 56, 30);
    // The proportional side comes from the full side, not the side less the margin.
    QTest::newRow("square into 60x60") << 60 << 60 << QRectF(0, 0, 100, 100) << QRect(0, 2, 60, 56);
    QTest::newRow("1:2 into 60x60") << 60 << 60 << QRectF(0, 0, 100, 200) << QRect(15, 2, 30, 56);
}

void TestItemList::iconViewport()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QRectF, bounds);
    QFETCH(QRect, viewport);
    QCOMPARE(sealIconViewport(w, h, bounds), viewport);
}

void TestItemList::iconDrawsKindIntoViewportWithoutLeak()
{
    // No clone function is given because drawing an icon needs only the maker. The instance count
    // taken next shows at the end whether the seals made for drawing were deleted.
    const SealKind before = registerSealKind(kOtherKind, SealKind{&makeInked, nullptr});
    const int alive = CTestSeal::instances();

    // A 40 x 40 mm seal: bounding rectangle 4100 square, the frame 50 units inside on each side.
    g_inkedWidth = 40;
    g_inkedHeight = 40;
    QImage img = createSealPixmap(120, 60, kOtherKind).toImage();
    QCOMPARE(img.size(), QSize(120, 60));
    QRect ink = inkBounds(img);
    // The black frame lies 50 of 4100 units inside the bounding rectangle, about 0.7 pixels at
    // this scale, so the ink nearly fills the viewport. The tolerance of 2 pixels covers that gap
    // and the smoothing.
    const QRect vp(30, 2, 60, 56);
    QVERIFY2(std::abs(ink.left() - vp.left()) <= 2 && std::abs(ink.right() - vp.right()) <= 2 &&
                 std::abs(ink.top() - vp.top()) <= 2 && std::abs(ink.bottom() - vp.bottom()) <= 2,
             qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    QCOMPARE(qGray(img.pixel(5, 30)), 255);  // outside the viewport the icon stays white

    // 41 x 100 + 2 x 50 = 4200 and 20 x 100 + 2 x 50 = 2100, the 2:1 case. Its viewport (2, 15,
    // 56, 30) covers columns 2 to 57 and rows 15 to 44, which are the limits checked below.
    g_inkedWidth = 41;  // bounding rectangle 4200 x 2100
    g_inkedHeight = 20;
    img = createSealIcon(60, 60, kOtherKind).pixmap(60, 60).toImage();
    ink = inkBounds(img);
    QVERIFY(std::abs(ink.top() - 15) <= 2 && std::abs(ink.bottom() - 44) <= 2);
    QVERIFY(std::abs(ink.left() - 2) <= 2 && std::abs(ink.right() - 57) <= 2);
    QCOMPARE(CTestSeal::instances(), alive);

    // A group or an unknown kind gives a plain white icon.
    for (int t : {int(SEAL_ZHUHE), 41}) {
        // The size must still be the one asked for, so a caller can lay out the icon without
        // testing the kind first.
        const QImage white = createSealPixmap(40, 30, t).toImage();
        QCOMPARE(white.size(), QSize(40, 30));
        QVERIFY(inkBounds(white).isNull());
    }
    registerSealKind(kOtherKind, before);
}

void TestItemList::bround_data()
{
    QTest::addColumn<QList<QRectF>>("rects");
    QTest::addColumn<QRectF>("bround");

    QTest::newRow("none") << QList<QRectF>() << QRectF(0, 0, 0, 0);
    QTest::newRow("two") << QList<QRectF>({QRectF(0, 0, 100, 100), QRectF(200, 50, 100, 100)})
                         << QRectF(0, 0, 300, 150);
    // QRectF::united() ignores a rectangle of no size, so it would give 100 x 100 here.
    // getBround() has to compare the edges itself, and right edge 300 and bottom edge 400 win.
    QTest::newRow("later empty rect widens to its corner")
        << QList<QRectF>({QRectF(0, 0, 100, 100), QRectF(300, 400, 0, 0)}) << QRectF(0, 0, 300, 400);
    // An empty rectangle in first place does not pull the union towards its corner: the next one
    // takes its place, and (500, 500) leaves no trace in the result.
    QTest::newRow("empty first is replaced") << QList<QRectF>({QRectF(500, 500, 0, 0), QRectF(10, 20, 30, 40)})
                                             << QRectF(10, 20, 30, 40);
}

void TestItemList::bround()
{
    QFETCH(QList<QRectF>, rects);
    QFETCH(QRectF, bround);
    QList<QGraphicsItem*> items;
    for (const QRectF& r : rects)
        items.append(new RectItem(r));
    // The rectangles are compared after plain items only, whose bounds carry no margin, which
    // keeps the union rule apart from the seal margin checked below.
    QCOMPARE(getBround(items), bround);
    qDeleteAll(items);

    // Seals count with their bounding rectangles, 50 units beyond the frame.
    CTestSeal a(kKind);
    a.mainKuang = CKuang(20, 20, 1, KUANG_RECT, 0);
    a.setPos(10, 10);
    // Position is in millimetres and marks the centre: 10 mm is 1000 units, less half the
    // 2000-unit frame and the margin of 50, giving -50. The side is 2000 + 2 x 50 = 2100.
    QCOMPARE(getBround({&a}), QRectF(-50, -50, 2100, 2100));
}

void TestItemList::libraryMagic_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("magic");

    // A QString is streamed as a 4-byte length and 2 bytes per character, so the five letters take
    // 14 bytes. Cutting to 7 leaves the full length but only one and a half characters.
    const auto str = [](const QString& t) { return streamBytes([&](QDataStream& s) { s << t; }); };
    // The four bytes after the string are a big-endian 1, which the test reads next to prove that
    // the check consumed the string and nothing beyond it.
    QTest::newRow("kvlib") << str(QStringLiteral("kvlib")) + QByteArray("\0\0\0\1", 4) << true;
    QTest::newRow("capitals") << str(QStringLiteral("KVLIB")) << false;
    QTest::newRow("trailing blank") << str(QStringLiteral("kvlib ")) << false;
    QTest::newRow("empty string") << str(QString()) << false;
    QTest::newRow("no string") << QByteArray() << false;
    QTest::newRow("cut string") << str(QStringLiteral("kvlib")).left(7) << false;
}

void TestItemList::libraryMagic()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, magic);
    QDataStream s(bytes);
    s.setVersion(kSealStreamVersion);
    QCOMPARE(bSealLibFile(s), magic);
    if (magic) {
        qint32 next = 0;
        s >> next;  // the stream has moved past the string
        QCOMPARE(next, 1);
    }
}

void TestItemList::hostileInput_data()
{
    QTest::addColumn<QByteArray>("bytes");

    CTestSeal seal(kKind);
    const QByteArray one = listOf({&seal});
    // Version, count and kind take 2 + 4 + 4 = 10 bytes, so what remains is the bare record, ready
    // to be placed behind headers of any other content.
    const QByteArray record = one.mid(10);  // the seal's record after the list header and kind
    const auto header = [](qint16 version, qint32 count) {
        return streamBytes([&](QDataStream& s) { s << version << count; });
    };
    const auto kind = [](qint32 k) { return streamBytes([&](QDataStream& s) { s << k; }); };

    // One good record follows a count of a million. The read must fail at the missing second
    // entry, and must delete the first, which was already made.
    QTest::newRow("count beyond the entries") << header(3, 1000000) + kind(kKind) + record;
    QTest::newRow("count 2^31-1, no entries") << header(3, std::numeric_limits<qint32>::max());
    QTest::newRow("negative count") << header(3, -1) + kind(kKind) + record;
    // The first entry is good and the bad kind comes second, so this row also checks that the
    // items read before the failure are not handed out.
    QTest::newRow("unknown kind 41") << header(3, 2) + kind(kKind) + record + kind(41) + record;
    QTest::newRow("negative kind") << header(3, 1) + kind(-7) + record;
    QTest::newRow("list version 0") << header(0, 1) + kind(kKind) + record;
    QTest::newRow("list version 5") << header(5, 1) + kind(kKind) + record;
    QTest::newRow("list version -1") << header(-1, 1) + kind(kKind) + record;
    QTest::newRow("only half a header") << header(3, 1).left(4);
    QTest::newRow("truncated record") << one.left(one.size() - 5);
    QTest::newRow("record without its base") << header(3, 1) + kind(kKind) + record.left(record.size() / 2);

    // Groups: a group inside a group is refused; so is a damaged nested list.
    {
        CTestSeal m(kKind);
        // Only the 6-byte list header is dropped, so the kind stays in front of the record as an
        // entry of a nested list needs it.
        const QByteArray member = listOf({&m}).mid(6);  // kind and record
        const QByteArray inner = header(3, 1) + member;
        // Kind 0 is a group, and its record is itself a list with version and count. Here its
        // first member is good and the second is another group, so the refusal comes after a
        // member has been read.
        QTest::newRow("group in a group")
            << header(3, 1) + kind(0) + header(3, 2) + member + kind(0) + inner;
        QTest::newRow("group with damaged count") << header(3, 1) + kind(0) + header(3, 99) + member;
        QTest::newRow("group with version 9") << header(3, 1) + kind(0) + header(9, 1) + member;
        // A complete group comes first and then an unknown kind, so cleaning up has to reach the
        // group's member as well as the group.
        QTest::newRow("group then garbage kind") << header(3, 2) + kind(0) + inner + kind(12345678);
    }

    // Counts and numbers inside the records.
    CTestSeal rich(kKind);
    rich.wenZi1.wenZiPtArr.resize(2);
    rich.wenZi1.bPtArrValid = true;
    rich.mainKuang.wenLine.iLineNum = 0x5a5a5a5a;  // markers, found and replaced below
    rich.sealIcon.iWenXianNum = 0x3c3c3c3c;
    // Odd values like these serve as markers: each is to appear once in the stream, so its offset
    // can be searched for instead of being counted out by hand.
    rich.rotation = 1234.5678;
    rich.mainKuang.dWidth = 876.25;
    rich.wenZi1.wenZiPtArr[1].dZiJiao = 4321.125;
    const QByteArray base = listOf({&rich});
    CWenZi bare = CWenZi::standard();
    bare = rich.wenZi1;
    // With the flag clear the same text record ends just before the placement count. Its size plus
    // the 10 bytes in front is therefore the count's offset, which holds only while wenZi1 is the
    // first element of the seal's record.
    bare.bPtArrValid = false;
    const int countAt = 10 + recordBytes(bare).size();
    QCOMPARE(base.mid(countAt, 4).toHex(), QByteArray("00000002"));
    QTest::newRow("placement count 2^31-1") << patched(base, countAt, std::numeric_limits<qint32>::max());
    QTest::newRow("placement count 2^31") << patched(base, countAt, std::numeric_limits<qint32>::min());
    QTest::newRow("placement count -1") << patched(base, countAt, qint32(-1));
    // A placement takes 72 bytes. The count says 3, but the stream is cut after the count and 2 x
    // 72 = 144 bytes, so the third placement runs into the end of the data.
    QTest::newRow("placement count one too many") << patched(base, countAt, qint32(3)).left(countAt + 4 + 2 * 72);
    const int frameLines = indexOfValue(base, qint32(0x5a5a5a5a));
    const int iconLines = indexOfValue(base, qint32(0x3c3c3c3c));
    QTest::newRow("frame texture-line count 2^31-1") << patched(base, frameLines, std::numeric_limits<qint32>::max());
    QTest::newRow("frame texture-line count 2^31") << patched(base, frameLines, std::numeric_limits<qint32>::min());
    QTest::newRow("icon texture-line count 2^31-1") << patched(base, iconLines, std::numeric_limits<qint32>::max());
    QTest::newRow("icon texture-line count 2^31") << patched(base, iconLines, std::numeric_limits<qint32>::min());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each comparison with NaN is false, so a check written as "refuse if larger than the bound"
    // would let it through. This row holds the reader to a check that NaN cannot pass.
    QTest::newRow("rotation NaN") << patched(base, indexOfValue(base, 1234.5678), nan);
    QTest::newRow("frame width infinite") << patched(base, indexOfValue(base, 876.25), inf);
    QTest::newRow("placement angle -infinite") << patched(base, indexOfValue(base, 4321.125), -inf);
}

void TestItemList::hostileInput()
{
    QFETCH(QByteArray, bytes);
    const int alive = CTestSeal::instances();
    // Starts as Ok on purpose, so a read that forgets to report its status fails the test instead
    // of passing on a leftover value.
    QDataStream::Status status = QDataStream::Ok;
    const QList<QGraphicsItem*> items = readItemList(bytes, &status);
    QVERIFY(status != QDataStream::Ok);
    QVERIFY(items.isEmpty());
    QCOMPARE(CTestSeal::instances(), alive);  // everything the read made is gone
}

// Each value a record holds that is bounded, set just past its bound (refused) and at it (read):
// texts and names, placements, lengths, positions, angles and whole numbers of every element.
void TestItemList::valuesPastTheFileBounds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");

    using Edit = std::function<void(CTestSeal&, bool past)>;
    // The smallest step past a bound is the next double after it, found by moving towards twice
    // the bound, which needs a positive bound. Negative limits are made by negating the result at
    // the call.
    const auto beyond = [](double bound, bool past) { return past ? std::nextafter(bound, 2 * bound) : bound; };
    // The length bound counts UTF-16 units, and the character used is a single unit, so the string
    // is exactly the bound or one unit over it.
    const auto chars = [](int bound, bool past) { return QString(bound + (past ? 1 : 0), QChar(0x7ae0)); };
    const auto whole = [](int bound, bool past) { return past ? bound + 1 : bound; };
    // The flag has to be set together with the size, otherwise the array is not written and the
    // row would test nothing.
    const auto placements = [](CWenZi& t, int n) {
        t.wenZiPtArr.resize(n);
        t.bPtArrValid = true;
    };
    // Every entry changes one thing on an otherwise default seal, so a refused row points at a
    // single bound. A new bounded field in a record needs its own entry here.
    const QList<std::pair<const char*, Edit>> edits = {
        {"text", [=](CTestSeal& t, bool p) { t.wenZi1.text = chars(kMaxTextLength, p); }},
        {"fourth text", [=](CTestSeal& t, bool p) { t.wenZi4.text = chars(kMaxTextLength, p); }},
        {"font name", [=](CTestSeal& t, bool p) { t.wenZi2.font = chars(kMaxFontNameLength, p); }},
        {"code ring text", [=](CTestSeal& t, bool p) { t.bianMa.text = chars(kMaxTextLength, p); }},
        {"code ring font", [=](CTestSeal& t, bool p) { t.bianMa.font = chars(kMaxFontNameLength, p); }},
        {"placements", [=](CTestSeal& t, bool p) { placements(t.wenZi3, whole(kMaxTextLength, p)); }},
        {"position x", [=](CTestSeal& t, bool p) { t.setPos(beyond(kMaxFileLength, p), 0); }},
        {"position y", [=](CTestSeal& t, bool p) { t.setPos(0, -beyond(kMaxFileLength, p)); }},
        {"frame width", [=](CTestSeal& t, bool p) { t.mainKuang.dWidth = beyond(kMaxFileLength, p); }},
        {"frame height", [=](CTestSeal& t, bool p) { t.mainKuang.dHeight = beyond(kMaxFileLength, p); }},
        {"frame line", [=](CTestSeal& t, bool p) { t.mainKuang.dLineWidth = beyond(kMaxFileLength, p); }},
        {"corner", [=](CTestSeal& t, bool p) { t.mainKuang.dQieJiao = -beyond(kMaxFileLength, p); }},
        {"texture-line width", [=](CTestSeal& t, bool p) { t.mainKuang.wenLine.dLineWidth = beyond(kMaxFileLength, p); }},
        {"icon width", [=](CTestSeal& t, bool p) { t.sealIcon.dWidth = beyond(kMaxFileLength, p); }},
        {"icon offset", [=](CTestSeal& t, bool p) { t.sealIcon.dYoffset = -beyond(kMaxFileLength, p); }},
        {"icon line width", [=](CTestSeal& t, bool p) { t.sealIcon.dWenXianWidth = beyond(kMaxFileLength, p); }},
        {"text box", [=](CTestSeal& t, bool p) { t.wenZi1.dWidth = beyond(kMaxFileLength, p); }},
        {"text offset", [=](CTestSeal& t, bool p) { t.wenZi2.dXoffset = -beyond(kMaxFileLength, p); }},
        {"glyph height", [=](CTestSeal& t, bool p) { t.wenZi3.dZiHeight = beyond(kMaxFileLength, p); }},
        {"text spread", [=](CTestSeal& t, bool p) { t.wenZi1.dAngle = beyond(kMaxFileAngle, p); }},
        {"text rotation", [=](CTestSeal& t, bool p) { t.wenZi4.dWenZiJiao = -beyond(kMaxFileAngle, p); }},
        {"text stroke", [=](CTestSeal& t, bool p) { t.wenZi1.iPenWidth = whole(kMaxFileInteger, p); }},
        {"text rows", [=](CTestSeal& t, bool p) { t.wenZi2.iRowNum = whole(kMaxFileInteger, p); }},
        {"placement point", [=](CTestSeal& t, bool p) {
             // One placement is enough, and it must be created first, since a default text has no
             // entry 0 that could be relied on.
             placements(t.wenZi1, 1);
             t.wenZi1.wenZiPtArr[0].pt = QPointF(0, beyond(kMaxFileGlyphPosition, p));
         }},
        {"placement angle", [=](CTestSeal& t, bool p) {
             placements(t.wenZi1, 1);
             t.wenZi1.wenZiPtArr[0].dJiao = beyond(kMaxFileAngle, p);
         }},
        {"placement shift", [=](CTestSeal& t, bool p) {
             placements(t.wenZi1, 1);
             t.wenZi1.wenZiPtArr[0].offset = QPointF(beyond(kMaxFileLength, p), 0);
         }},
        {"placement size", [=](CTestSeal& t, bool p) {
             placements(t.wenZi1, 1);
             t.wenZi1.wenZiPtArr[0].dZiWidth = beyond(kMaxFileLength, p);
         }},
        {"inner frame gap", [=](CTestSeal& t, bool p) { t.neiKuang.dJianJu = beyond(kMaxFileLength, p); }},
        {"liner width", [=](CTestSeal& t, bool p) { t.chenXian.dLineWidth = beyond(kMaxFileLength, p); }},
        {"rotary window", [=](CTestSeal& t, bool p) { t.zhuanLun.dWidth = beyond(kMaxFileLength, p); }},
        {"rotary offset", [=](CTestSeal& t, bool p) { t.zhuanLun.dYoffset = -beyond(kMaxFileLength, p); }},
        {"code glyph width", [=](CTestSeal& t, bool p) { t.bianMa.dZiWidth = beyond(kMaxFileLength, p); }},
        {"code distance", [=](CTestSeal& t, bool p) { t.bianMa.dOffset = beyond(kMaxFileLength, p); }},
        {"code wrap angle", [=](CTestSeal& t, bool p) { t.bianMa.dAngle = beyond(kMaxFileAngle, p); }},
        {"code stroke", [=](CTestSeal& t, bool p) { t.bianMa.iPenWidth = -whole(kMaxFileInteger, p); }},
        {"rotation", [=](CTestSeal& t, bool p) { t.rotation = beyond(kMaxFileAngle, p); }},
        {"ink density", [=](CTestSeal& t, bool p) { t.yinNiMiDu = whole(kMaxFileInteger, p); }},
    };
    for (const auto& [name, edit] : edits) {
        // Both sides of the bound are needed: the row past it catches a missing check, the row at
        // it catches a check that is one step too strict and refuses valid files.
        for (bool past : {true, false}) {
            CTestSeal seal(kKind);
            edit(seal, past);
            // The seal is serialised while it is still alive, so the row keeps only bytes and
            // nothing refers to the seal after the loop body ends.
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), past ? "past" : "at")))
                << listOf({&seal}) << !past;
        }
    }
    // Far beyond the bounds, not just past them: values a crafted file would hold.
    CTestSeal far(kKind);
    far.setPos(1e300, 0);
    QTest::newRow("position 1e300 mm") << listOf({&far}) << false;
    CTestSeal longText(kKind);
    // 512 x 1024 = 524288 characters, about 1 MiB in the stream. The bytes really are present, so
    // it is the length bound and not the end of data that must refuse them.
    longText.wenZi1.text = QString(512 * 1024, QLatin1Char('a'));
    QTest::newRow("512K text") << listOf({&longText}) << false;
}

void TestItemList::valuesPastTheFileBounds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    const int alive = CTestSeal::instances();
    QDataStream::Status status = QDataStream::Ok;
    const QList<QGraphicsItem*> items = readItemList(bytes, &status);
    // Compared as two flags because the rows differ in the expected outcome but not in the
    // particular error status, which is left open.
    QCOMPARE(status == QDataStream::Ok, read);
    QCOMPARE(items.size(), read ? 1 : 0);
    if (read)  // what was read is written back byte for byte
        QCOMPARE(itemListBytes(items), bytes);
    // The items are deleted before the count is compared, so the same check serves refused rows,
    // where the list is empty, and accepted ones.
    qDeleteAll(items);
    QCOMPARE(CTestSeal::instances(), alive);
}

void TestItemList::everyTruncationOfSavedFileEndsCleanly()
{
    // Regenerate the committed file with SEAL_WRITE_FIXTURES=1 when the test seal's record changes.
    if (qEnvironmentVariableIsSet("SEAL_WRITE_FIXTURES")) {
        // The file object lives only in this block, so it is flushed and closed before the same
        // path is opened for reading below.
        QFile out(QString::fromUtf8(kFixture));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(fixtureBytes());
    }
    QFile file(QString::fromUtf8(kFixture));
    QVERIFY2(file.open(QIODevice::ReadOnly), kFixture);
    const QByteArray saved = file.readAll();

    const int alive = CTestSeal::instances();
    QDataStream::Status status;
    // The uncut file has to read well first. Otherwise each truncation below would fail for a
    // reason that has nothing to do with the cut.
    QList<QGraphicsItem*> whole = readItemList(saved, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(whole.size(), 2);
    auto* group = dynamic_cast<CZhuHeSeal*>(whole[1]);
    QVERIFY(group);
    QCOMPARE(group->members().size(), 2);
    // Green was given to the second member, so this also shows that the members come back in the
    // order in which they were added.
    QCOMPARE(group->members()[1]->color, QColor(Qt::green));
    qDeleteAll(whole);
    QCOMPARE(CTestSeal::instances(), alive);

    // A cut picture makes libpng print "Read Error" on stderr; that is expected here.
    for (int n = 0; n < saved.size(); ++n) {
        // The length runs from 0 to one byte short of the whole file, so a cut falls inside every
        // header, count, text and picture. The status variable is reused, so each read must set it
        // anew.
        const QList<QGraphicsItem*> items = readItemList(saved.left(n), &status);
        // All three conditions share one failure so that the message can name the length of the
        // cut, which is what is needed to find the field concerned.
        if (status == QDataStream::Ok || !items.isEmpty() || CTestSeal::instances() != alive)
            QFAIL(qPrintable(QStringLiteral("truncation to %1 of %2 bytes was read as good data").arg(n).arg(saved.size())));
    }
}

void TestItemList::checkBeforeTheReadDrawsNoTextureLines()
{
    // A list read on its own is checked whole before it is read; inside a read that is already
    // open (as a group's members are) it is read once. Both give the same texture lines and
    // leave the generator at the same draw.
    auto src = richSeal(kKind);
    // Forty lines give the generator plenty to draw, so a check pass that also drew lines would
    // clearly move the count.
    src->sealIcon.setWenXianNum(40);
    const QByteArray bytes = listOf({src.get()});
    QList<QPainterPath> lines;
    QList<quint64> draws;
    for (bool inOpenRead : {false, true}) {
        // The budget lives until the end of the loop body and so spans the whole read in the
        // second pass. In the first pass the optional stays empty and the list read opens its own.
        std::optional<SealPictureBudget> open;
        if (inOpenRead)
            open.emplace();
        // The same seed before both reads makes the two sequences comparable; without it the
        // second pass would go on from where the first one stopped.
        sealSrand(1);
        QDataStream::Status status;
        const QList<QGraphicsItem*> items = readItemList(bytes, &status);
        QCOMPARE(status, QDataStream::Ok);
        QCOMPARE(items.size(), 1);
        draws << sealRandDraws();
        // The path is copied into the list, so it outlives the item deleted on the next line.
        lines << static_cast<CSealBase*>(items.first())->sealIcon.wenXianPath;
        qDeleteAll(items);
    }
    // Guards the comparison below: if the read drew no numbers at all, two equal zeros would prove
    // nothing.
    QVERIFY(draws[0] > 0);
    QCOMPARE(draws[0], draws[1]);
    QVERIFY(lines[0] == lines[1]);
}

// The class is declared in a source file, so its meta-object code has to be included at the end of
// that same file, or the slots could not be found and the program would not link.
SEAL_TEST_MAIN(TestItemList)
#include "tst_itemlist.moc"
