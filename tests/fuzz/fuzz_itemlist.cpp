// Feeds arbitrary bytes to the item list reader, the way a document, a template library or a
// drag from the library bar would. Whatever it reads is written again and cloned, as saving
// and copying would do with it, then added to a small page on the (offscreen) screen and
// painted once, as opening a document does, so the sanitizers see the drawing and the view's
// pixel arithmetic too. SEAL_FUZZ_NO_PAINT=1 leaves the page out, for a faster reader-only run.
//
// SEAL_FUZZ_WRITE_SEEDS=<dir> writes one well-formed list per known kind into <dir> first, and
// lists whose seals carry pictures (an icon and an ink-texture map, stored as PNG as the program
// writes them, and as BMP, GIF and JPEG as other writers might), and round seals at the bounds of
// what a file may hold (the farthest position, the largest frame, the longest text), so
//     SEAL_FUZZ_WRITE_SEEDS=corpus ./fuzz_itemlist corpus
// starts from real records.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QApplication>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "model/SealItemList.h"
#include "model/SealPlatform.h"
#include "model/SealValueBounds.h"
#include "tests/support/CTestSeal.h"
#include "tests/support/TestPictures.h"

namespace {
void writeSeed(const QString& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(QDir(dir).filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// A seal with an icon picture and an ink-texture map, and an image element, in one list; then
// the same list with the icon stored in the other raster formats the reader takes.
void writePictureSeeds(const QString& dir)
{
    QImage icon(24, 20, QImage::Format_RGB32);
    icon.fill(Qt::white);
    {
        QPainter p(&icon);
        p.setBrush(Qt::black);
        p.drawEllipse(QRect(4, 3, 16, 14));
    }
    QImage map(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            map.setPixel(x, y, (x * 3 + y) % 4 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));

    QList<QGraphicsItem*> items;
    for (int kind : {int(SEAL_YUANG), int(SEAL_IMAGE)}) {
        auto* seal = dynamic_cast<CSealBase*>(createSeal(kind));
        if (!seal)
            continue;
        seal->sealIcon.image = icon;
        seal->sealIcon.bStar = false;
        seal->kuoZhanMap = map;
        seal->bKuoZhanYinNi = true;
        seal->noice = 5;
        items.append(seal);
    }
    const QByteArray list = sealItemListBytes(items);
    qDeleteAll(items);
    writeSeed(dir, QStringLiteral("pictures-png"), list);
    const QByteArray png = pictureFileBytes(icon, "PNG");
    for (const char* format : {"BMP", "GIF", "JPEG"}) {
        QByteArray other = list;
        const qsizetype at = other.indexOf(png);
        // Qt writes no GIF: a hand-made one of a single pixel stands in.
        const QByteArray replacement = qstrcmp(format, "GIF") ? pictureFileBytes(icon, format) : onePixelGif(1, 1);
        if (at < 0 || replacement.isEmpty())
            continue;
        other.replace(at, png.size(), replacement);
        writeSeed(dir, QStringLiteral("pictures-%1").arg(QString::fromLatin1(format).toLower()), other);
    }
    // A picture larger than a stored one may be, which the reader refuses unread.
    QByteArray large = list;
    const qsizetype at = large.indexOf(png);
    if (at >= 0)
        writeSeed(dir, QStringLiteral("pictures-too-large"), large.replace(at, png.size(), pngHeaderOnly(4200, 4200)));
}

// Round seals at the edges of what a file may hold: one at the farthest position, one as wide
// and tall as a length may be, one whose first text is as long as a text may be. Mutations of
// them step just past the bounds, where the reader must refuse, or stay just inside, where the
// layout and the paint must stay cheap and defined.
void writeBoundSeeds(const QString& dir)
{
    const auto roundSeal = [] { return dynamic_cast<CSealBase*>(createSeal(SEAL_YUANG)); };
    const auto write = [&dir](const QString& name, CSealBase* seal) {
        if (!seal)
            return;
        writeSeed(dir, name, sealItemListBytes({seal}));
        delete seal;
    };
    if (CSealBase* far = roundSeal()) {
        far->setPos(QPointF(-kMaxFileLength, kMaxFileLength));
        write(QStringLiteral("bounds-far"), far);
    }
    if (CSealBase* wide = roundSeal()) {
        wide->mainKuang.dWidth = kMaxFileLength;
        wide->mainKuang.dHeight = kMaxFileLength;
        wide->lookChanged();
        write(QStringLiteral("bounds-wide"), wide);
    }
    if (CSealBase* longText = roundSeal()) {
        if (CWenZi* text = longText->getDiYiWenZi()) {
            text->text = QString(kMaxTextLength, QChar(0x5370));  // 印
            text->bPtArrValid = false;
            longText->lookChanged();
            write(QStringLiteral("bounds-long-text"), longText);
        } else {
            delete longText;
        }
    }
}

// Adds the items to a small page, so a paint costs little, as opening a document adds them, and
// paints it once; the page owns the items and deletes them.
void paintOnPage(const QList<QGraphicsItem*>& items)
{
    LabelGraphicsView view;
    view.resize(160, 120);
    view.setPageSize(QSizeF(21000, 29700));
    view.show();
    QList<QGraphicsItem*> reversed(items.crbegin(), items.crend());
    view.addSealItems(reversed);
    view.viewport()->grab();
}

void writeSeeds(const QString& dir)
{
    QDir().mkpath(dir);
    writePictureSeeds(dir);
    writeBoundSeeds(dir);
    QList<QGraphicsItem*> all;
    for (int kind = 1; kind <= kSealTypeMax; ++kind) {
        QGraphicsItem* item = createSeal(kind);
        if (!item)
            continue;
        writeSeed(dir, QStringLiteral("kind-%1").arg(kind), sealItemListBytes({item}));
        all.append(item);
    }
    writeSeed(dir, QStringLiteral("all-kinds"), sealItemListBytes(all));
    if (all.size() >= 2) {
        auto* group = new CZhuHeSeal(nullptr);
        group->addToGroup({all.takeFirst(), all.takeFirst()});
        writeSeed(dir, QStringLiteral("group"), sealItemListBytes({group}));
        all.append(group);
    }
    qDeleteAll(all);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    installSealFontSubstitutions();
    static std::vector<std::unique_ptr<ScopedTestSealKind>> testKinds;  // kept for the whole run
    for (int kind = 1; kind <= kSealTypeMax; ++kind) {
        if (!sealKind(kind).make)
            testKinds.push_back(std::make_unique<ScopedTestSealKind>(kind));
    }
    // The first paint loads fonts, which the font libraries keep for the whole run; done here,
    // it is not taken for a leak of the first input.
    if (QGraphicsItem* seal = createSeal(SEAL_YUANG))
        paintOnPage({seal});
    const QString seeds = qEnvironmentVariable("SEAL_FUZZ_WRITE_SEEDS");
    if (!seeds.isEmpty())
        writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QDataStream in(bytes);
    in.setVersion(kSealStreamVersion);
    QList<QGraphicsItem*> items;
    in >> items;
    if (in.status() != QDataStream::Ok && !items.isEmpty())
        __builtin_trap();  // a failed read must not hand out items made from garbage

    // What the program does with a list it read: save it again and clone its seals.
    sealItemListBytes(items);
    for (QGraphicsItem* item : items) {
        if (auto* seal = dynamic_cast<CSealBase*>(item))
            delete CSealBase::Copy(seal);
    }
    static const bool paint = !qEnvironmentVariableIsSet("SEAL_FUZZ_NO_PAINT");
    if (!paint || items.isEmpty()) {
        qDeleteAll(items);
        return 0;
    }
    paintOnPage(items);
    return 0;
}
