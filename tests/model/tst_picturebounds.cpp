// Pictures from outside are bounded before they are decoded: a stored picture is taken only in
// the raster formats the program reads, only up to 4096 x 4096 pixels (64 MiB decoded), and all
// pictures of one read share a budget; a refused picture leaves the stream not Ok. The blurred
// rasters of seals are bounded one by one and all together.

#include <QtTest>

#include <memory>
#include <vector>

#include "model/CIcon.h"
#include "model/SealInkEffects.h"
#include "model/SealPictures.h"
#include "model/SealFactory.h"
#include "model/SealPlatform.h"
#include "tests/support/PrimitiveSeal.h"
#include "tests/support/SealTestMain.h"
#include "tests/support/StreamBytes.h"
#include "tests/support/TestPictures.h"

namespace {

constexpr qint32 kTail = 4711;

// A picture in its stored form (marker 1 and the bytes), followed by a number.
QByteArray storedForm(const QByteArray& picture)
{
    return streamBytes([&](QDataStream& s) {
        s << qint32(picture.isNull() ? 0 : 1);
        s.writeRawData(picture.constData(), int(picture.size()));
        s << kTail;
    });
}

QImage monoPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_Mono);
    img.fill(1);
    return img;
}

// Reads one stored picture; the stream's status after it in *status.
QImage readOne(const QByteArray& stored, QDataStream::Status* status, qint32* tail = nullptr)
{
    QDataStream s(stored);
    s.setVersion(kSealStreamVersion);
    const QImage image = readStoredPicture(s);
    *status = s.status();
    if (tail) {
        *tail = 0;
        s >> *tail;
    }
    return image;
}

// A blurred seal drawing a filled square over its frame of side mm.
struct BlurredSquare : PrimitiveSeal
{
    explicit BlurredSquare(double side)
    {
        mainKuang.dWidth = side;
        mainKuang.dHeight = side;
        noice = 10;
        draw = [](PrimitiveSeal& s, QPainter* p) {
            const double h = 50 * s.mainKuang.dWidth;
            p->fillRect(QRectF(-h, -h, 2 * h, 2 * h), s.color);
        };
    }
};

// Bytes in memory that count what the reader takes from them; what it passes over is not read.
class CountingBuffer : public QBuffer
{
public:
    explicit CountingBuffer(const QByteArray& bytes)
    {
        setData(bytes);
        // Unbuffered: every byte counted is one the reader asked for.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 bytesRead = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = QBuffer::readData(data, maxSize);
        bytesRead += qMax(qint64(0), n);
        return n;
    }
};

// Image elements whose pictures are each `picture`.
QByteArray imageElements(int count, const QImage& picture)
{
    QList<QGraphicsItem*> items;
    for (int i = 0; i < count; ++i) {
        auto* element = dynamic_cast<CSealBase*>(createSeal(SEAL_IMAGE));
        element->sealIcon.image = picture;
        items << element;
    }
    const QByteArray bytes = itemListBytes(items);
    qDeleteAll(items);
    return bytes;
}

void drawInto(QImage& page, CSealBase& seal)
{
    QPainter p(&page);
    p.scale(page.width() / 100000.0, page.width() / 100000.0);
    seal.DrawObject(&p);
}

}  // namespace

class TestPictureBounds : public QObject
{
    Q_OBJECT

private slots:
    void storedPictures_data();
    void storedPictures();
    void oneReadSharesOneBudget();
    void listPastTheBudgetIsRefusedBeforeDecoding();
    void rasterOfOneSealIsBounded_data();
    void rasterOfOneSealIsBounded();
    void rastersOfAllSealsStayWithinTheirBudget();
};

void TestPictureBounds::storedPictures_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QSize>("size");  // invalid: refused
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("tailFollows");

    const QImage small = testDiscPicture();
    const int ok = QDataStream::Ok, refused = QDataStream::ReadCorruptData, cut = QDataStream::ReadPastEnd;
    QTest::newRow("PNG, as the program writes") << pictureFileBytes(small, "PNG") << QSize(32, 32) << ok << true;
    QTest::newRow("BMP") << pictureFileBytes(small, "BMP") << QSize(32, 32) << ok << true;
    // These decoders read ahead of the picture; what follows is another matter.
    QTest::newRow("GIF") << onePixelGif(1, 1) << QSize(1, 1) << ok << false;
    QTest::newRow("JPEG") << pictureFileBytes(small, "JPEG") << QSize(32, 32) << ok << false;
    QTest::newRow("no picture") << QByteArray() << QSize() << ok << true;
    QTest::newRow("4096 x 4096, the largest") << pictureFileBytes(monoPicture(4096, 4096)) << QSize(4096, 4096)
                                               << ok << true;
    QTest::newRow("SVG") << svgBytes() << QSize() << refused << false;
    QTest::newRow("XPM") << pictureFileBytes(small, "XPM") << QSize() << refused << false;
    QTest::newRow("4097 wide") << pictureFileBytes(monoPicture(4097, 1)) << QSize() << refused << false;
    QTest::newRow("4097 high") << pngHeaderOnly(1, 4097) << QSize() << refused << false;
    QTest::newRow("5700 x 5700") << largePngBytes() << QSize() << refused << false;
    QTest::newRow("60000 x 60000 header") << pngHeaderOnly(60000, 60000) << QSize() << refused << false;
    QTest::newRow("GIF bomb") << gifBombBytes() << QSize() << refused << false;
    // 4096 x 4096 at 64 bits a pixel is 128 MiB.
    QTest::newRow("16 bits a channel") << pngHeaderOnly(4096, 4096, 16) << QSize() << refused << false;
    QTest::newRow("header without pixels") << pngHeaderOnly(64, 64) << QSize() << cut << false;
}

void TestPictureBounds::storedPictures()
{
    QFETCH(QByteArray, picture);
    QFETCH(QSize, size);
    QFETCH(int, status);
    QFETCH(bool, tailFollows);

    QDataStream::Status after = QDataStream::Ok;
    qint32 tail = 0;
    const QImage image = readOne(storedForm(picture), &after, &tail);
    QCOMPARE(int(after), status);
    QCOMPARE(image.isNull(), !size.isValid());
    if (size.isValid())
        QCOMPARE(image.size(), size);
    if (tailFollows)
        QCOMPARE(tail, kTail);
    // The icon record's reader is this one.
    if (size.isValid()) {
        QDataStream s(storedForm(picture));
        s.setVersion(kSealStreamVersion);
        QCOMPARE(ReadBmp(s).size(), size);
    }
}

void TestPictureBounds::oneReadSharesOneBudget()
{
    const QByteArray largest = storedForm(pictureFileBytes(monoPicture(4096, 4096)));
    const QByteArray tiny = storedForm(pictureFileBytes(monoPicture(1, 1)));
    QDataStream::Status status = QDataStream::Ok;
    {
        const SealPictureBudget read;
        // Four of the largest are the whole budget of one read.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(readOne(largest, &status).size(), QSize(4096, 4096));
            QCOMPARE(status, QDataStream::Ok);
        }
        // A scope inside the read (a group's members) takes from the same budget.
        const SealPictureBudget nested;
        QVERIFY(readOne(tiny, &status).isNull());
        QCOMPARE(status, QDataStream::ReadCorruptData);
    }
    // The next read starts afresh; without a read open each picture is bounded alone.
    {
        const SealPictureBudget read;
        QCOMPARE(readOne(tiny, &status).size(), QSize(1, 1));
        QCOMPARE(status, QDataStream::Ok);
    }
    for (int i = 0; i < 5; ++i)
        QCOMPARE(readOne(largest, &status).size(), QSize(4096, 4096));
}

void TestPictureBounds::listPastTheBudgetIsRefusedBeforeDecoding()
{
    // Seventeen pictures of 2048 x 2048, 4 megapixels more than a read takes; each compresses to
    // a few kilobytes, so the file is small and the pixels it declares are many.
    const QImage picture = largeDiscPicture(kMaxLoadedPictureSide, kMaxLoadedPictureSide);
    const qint64 pictureBytes = pictureFileBytes(picture).size();
    const QByteArray list = imageElements(17, picture);
    QVERIFY(list.size() > 17 * pictureBytes);

    CountingBuffer device(list);
    QDataStream s(&device);
    s.setVersion(kSealStreamVersion);
    QList<QGraphicsItem*> items;
    s >> items;
    QCOMPARE(s.status(), QDataStream::ReadCorruptData);
    QVERIFY(items.isEmpty());
    // Of the pictures only their headers were read: not even one picture's pixel data.
    QVERIFY2(device.bytesRead < pictureBytes,
             qPrintable(QStringLiteral("%1 of %2 bytes read, a picture is %3")
                            .arg(device.bytesRead)
                            .arg(list.size())
                            .arg(pictureBytes)));

    // One picture fewer is the whole budget: the same list then reads whole, every byte of it.
    const QByteArray sixteen = imageElements(16, picture);
    CountingBuffer whole(sixteen);
    QDataStream w(&whole);
    w.setVersion(kSealStreamVersion);
    w >> items;
    QCOMPARE(w.status(), QDataStream::Ok);
    QVERIFY(w.atEnd());
    QCOMPARE(items.size(), 16);
    for (QGraphicsItem* item : items)
        QCOMPARE(dynamic_cast<CSealBase*>(item)->sealIcon.image.size(), picture.size());
    qDeleteAll(items);
    QVERIFY(whole.bytesRead >= sixteen.size());
}

void TestPictureBounds::rasterOfOneSealIsBounded_data()
{
    QTest::addColumn<double>("side");
    QTest::addColumn<bool>("raster");
    // 140 dpi: 2048 pixels with the margin are 371.2 mm.
    QTest::newRow("42 mm") << 42.0 << true;
    QTest::newRow("371 mm") << 371.0 << true;
    QTest::newRow("372 mm") << 372.0 << false;
    QTest::newRow("1200 mm") << 1200.0 << false;
}

void TestPictureBounds::rasterOfOneSealIsBounded()
{
    QFETCH(double, side);
    QFETCH(bool, raster);
    BlurredSquare seal(side);
    seal.setPos(side / 2, side / 2);
    QImage page(500, 500, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    drawInto(page, seal);
    QCOMPARE(!seal.sealImg.isNull(), raster);
    if (raster)
        QVERIFY(qint64(seal.sealImg.width()) * seal.sealImg.height() <= kMaxSealRasterPixels);
    // Blurred or drawn as vectors, the seal is on the page: most of it red, the rest worn white.
    const int end = qMin(page.width(), int(page.width() * side / 1000));
    int red = 0;
    for (int y = 0; y < end; ++y)
        for (int x = 0; x < end; ++x)
            red += page.pixelColor(x, y) == QColor(255, 0, 0);
    QVERIFY2(red > end * end / 2, qPrintable(QString::number(red)));
}

void TestPictureBounds::rastersOfAllSealsStayWithinTheirBudget()
{
    // Ten seals just under the bound of one raster hold 160 MiB between them.
    std::vector<std::unique_ptr<BlurredSquare>> seals;
    for (int i = 0; i < 10; ++i) {
        seals.push_back(std::make_unique<BlurredSquare>(360));
        seals.back()->setPos(180 + i, 180);
    }
    QImage page(200, 200, QImage::Format_ARGB32_Premultiplied);
    for (auto& seal : seals) {
        drawInto(page, *seal);
        QVERIFY(!seal->sealImg.isNull());
        QVERIFY(heldSealRasterBytes() <= kSealRasterBudgetBytes);
    }
    // Those drawn longest ago gave theirs up; drawn again, a seal renders its raster anew.
    QVERIFY(seals.front()->sealImg.isNull());
    QVERIFY(!seals.back()->sealImg.isNull());
    drawInto(page, *seals.front());
    QVERIFY(!seals.front()->sealImg.isNull());
    QVERIFY(heldSealRasterBytes() <= kSealRasterBudgetBytes);
    // A seal that goes leaves the count.
    seals.clear();
    QCOMPARE(heldSealRasterBytes(), qint64(0));
}

SEAL_TEST_MAIN(TestPictureBounds)
#include "tst_picturebounds.moc"
