// Hostile pictures through the program's real readers: a document, a template library (from the
// library bar and as a template), a "LibItem" drop, a picture file the user loads and the
// "SealIcons" folder. A picture too large, a header that declares 60000 x 60000 pixels, an SVG
// and a GIF whose screen would take gigabytes are refused before they are decoded, the whole
// file with them; a large picture file the user loads is scaled down instead. Start-up reads
// only what the library bar shows, and blurred seals too large for a raster open as vectors.
// Texts of 512K characters and seals far beyond any page are refused by the same three readers;
// seals put that far off in memory still repaint without overflowing a pixel rectangle.

#include <QtTest>

#include <QDropEvent>
#include <QMimeData>
#include <QTabWidget>

#include <functional>

#include "app/CJiHeBar.h"
#include "app/QIconListWidget.h"
#include "app/QSealTmpListWidget.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "model/SealInkEffects.h"
#include "model/SealPictures.h"
#include "support/CanvasDriver.h"
#include "support/InkMeasure.h"
#include "support/ScriptedDialogs.h"
#include "support/SealTestMain.h"
#include "support/StreamBytes.h"
#include "support/TempProgramDir.h"
#include "support/TestPictures.h"

namespace {

const QString kBadFormat = QStringLiteral("文件格式不正确！");

CSealBase* newSeal(int kind)
{
    return dynamic_cast<CSealBase*>(createSeal(kind));
}

// An item list whose last item is an image element holding `picture` in place of its stored
// PNG; with `sealFirst` a plain company seal comes before it, which must not survive either.
QByteArray listWithPicture(const QByteArray& picture, bool sealFirst)
{
    QList<QGraphicsItem*> items;
    if (sealFirst)
        items << newSeal(SEAL_YUANG);
    CSealBase* element = newSeal(SEAL_IMAGE);
    element->sealIcon.image = testDiscPicture();
    items << element;
    QByteArray bytes = itemListBytes(items);
    qDeleteAll(items);
    const QByteArray png = pictureFileBytes(testDiscPicture());
    const qsizetype at = bytes.lastIndexOf(png);
    return at < 0 ? QByteArray() : bytes.replace(at, png.size(), picture);
}

// A picture in its stored form: a 32-bit 1 and the picture's bytes.
QByteArray storedPicture(const QByteArray& picture)
{
    QByteArray bytes(4, '\0');
    bytes[3] = 1;
    return bytes + picture;
}

QByteArray libraryBytes(const QByteArray& storedPreview, const QByteArray& list)
{
    return streamBytes([](QDataStream& s) { s << QStringLiteral("kvlib") << qint32(1); }) + storedPreview + list;
}

QByteArray bluePreview()
{
    QImage preview(120, 120, QImage::Format_RGB32);
    preview.fill(Qt::blue);
    return storedPicture(pictureFileBytes(preview));
}

bool isDark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 100;
}

// A document with one selected seal that already shows a picture.
struct DocumentWithSeal
{
    CMyMdiSubWindow win;
    CSealBase* seal = newSeal(SEAL_YUANG);

    DocumentWithSeal()
    {
        seal->sealIcon.image = testDiscPicture();
        seal->sealIcon.bStar = false;
        QList<QGraphicsItem*> items = {seal};
        win.getView()->addSealItems(items);
        seal->setSelected(true);
        win.setDocModidy(false);
    }
};

// Round seals as a document holds them, each changed by `edit`.
QByteArray roundSeals(int count, const std::function<void(CSealBase*)>& edit)
{
    QList<QGraphicsItem*> items;
    for (int i = 0; i < count; ++i) {
        CSealBase* seal = newSeal(SEAL_YUANG);
        seal->SetCenterPt(QPointF(30 + 45 * i, 30));
        edit(seal);
        items << seal;
    }
    const QByteArray bytes = itemListBytes(items);
    qDeleteAll(items);
    return bytes;
}

void setLongText(CSealBase* seal)
{
    seal->getDiYiWenZi()->text = QString(512 * 1024, QChar(0x5370));
}

}  // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT

    // Each hostile picture, and why a picture file holding it cannot be loaded (empty: it loads,
    // scaled down).
    static void hostilePictures()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QString>("fileReason");
        QTest::newRow("5700 x 5700 PNG") << largePngBytes() << QString();
        QTest::newRow("60000 x 60000 header") << pngHeaderOnly(60000, 60000) << QStringLiteral("图像过大，无法载入！");
        QTest::newRow("SVG") << svgBytes() << kBadFormat;
        QTest::newRow("GIF bomb") << gifBombBytes() << QStringLiteral("图像过大，无法载入！");
    }

    // Seals whose values lie past what a file may hold, and whose drawing would take seconds or
    // overflow: as a whole list, the seal to change last.
    static void hostileValues()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("512K text") << roundSeals(1, setLongText);
        QTest::newRow("four 512K texts") << roundSeals(4, setLongText);
        QTest::newRow("position 1e9 mm") << roundSeals(2, [](CSealBase* s) { s->setPos(1e9, 30); });
        QTest::newRow("position 1e300 mm") << roundSeals(2, [](CSealBase* s) { s->setPos(40, 1e300); });
        QTest::newRow("1e9 mm wide") << roundSeals(2, [](CSealBase* s) { s->mainKuang.dWidth = 1e9; });
    }

private slots:
    // A document, a template library (from the library bar and as a template) and a drop.
    void valuesPastBoundsAreRefusedEverywhere_data() { hostileValues(); }
    void valuesPastBoundsAreRefusedEverywhere()
    {
        QFETCH(QByteArray, list);
        TempProgramDir dir;
        ScriptedDialogs dialogs;
        QVERIFY(dir.write(QStringLiteral("My Seals/page.kvz"), list));
        QVERIFY(dir.write(QStringLiteral("SealLibs/page.kvzl"), libraryBytes(bluePreview(), list)));
        const QString document = dir.filePath(QStringLiteral("My Seals/page.kvz"));
        const QString library = dir.filePath(QStringLiteral("SealLibs/page.kvzl"));

        CMyMdiSubWindow win;
        dialogs.openFiles.enqueue(document);
        QVERIFY(!win.openFile());
        dialogs.openFiles.enqueue(library);
        QVERIFY(!win.openTemFile());
        QCOMPARE(win.getSealNum(), 0);
        QVERIFY(win.documentPath().isEmpty());

        CJiHeBar bar;
        DocumentWithSeal doc;
        bar.OnSubWindowActivated(&doc.win);
        QSignalSpy inserted(&bar, &CJiHeBar::insertTempSeal);
        bar.tmpListWidget()->setCurrentRow(0);
        bar.OnInsTmp();
        QCOMPARE(inserted.count(), 0);
        const QStringList expected = {document + kBadFormat, library + kBadFormat,
                                      bar.tmpListWidget()->rowPath(0) + kBadFormat};
        QStringList shown;
        for (const auto& m : dialogs.messages)
            shown << m.text;
        QCOMPARE(shown, expected);

        const int before = doc.win.getSealNum();
        QMimeData data;
        data.setData(QStringLiteral("LibItem"), list);
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doc.win.getView()->viewport(), &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(doc.win.getSealNum(), before);
    }

    // The same seals made in memory, where no reader stands in the way: added to a page that is
    // on the screen and painted, every rectangle of theirs turned into pixels stays defined
    // (the sanitizer run checks), and the page around them paints as it did.
    void farSealsMadeInMemoryRepaint_data()
    {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<double>("width");
        QTest::newRow("position 1e9 mm") << QPointF(1e9, 30) << 42.0;
        QTest::newRow("position -1e300 mm") << QPointF(40, -1e300) << 42.0;
        QTest::newRow("1e9 mm wide") << QPointF(60, 60) << 1e9;
    }
    void farSealsMadeInMemoryRepaint()
    {
        QFETCH(QPointF, centre);
        QFETCH(double, width);
        CMyMdiSubWindow win;
        win.resize(600, 450);
        win.setPageSize(QSizeF(21000, 29700));
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        CSealBase* near = newSeal(SEAL_YUANG);
        near->SetCenterPt(QPointF(30, 30));
        CSealBase* far = newSeal(SEAL_YUANG);
        far->setPos(centre);
        far->mainKuang.dWidth = width;
        QList<QGraphicsItem*> items = {near, far};
        win.getView()->addSealItems(items);
        far->setSelected(true);
        QApplication::processEvents();
        const QImage shown = win.getView()->viewport()->grab().toImage();
        QVERIFY(!shown.isNull());
        QCOMPARE(win.getSealNum(), 2);
        // The near seal is painted: red ink where it stands.
        const QRect place = win.getView()->mapFromScene(near->GetSealRect()).boundingRect() & shown.rect();
        const auto red = inkMask(shown.copy(place), [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 120; }).count(true);
        QVERIFY2(red > 100, qPrintable(QString::number(red)));
    }

    void documentIsRefusedWhole_data() { hostilePictures(); }
    void documentIsRefusedWhole()
    {
        QFETCH(QByteArray, picture);
        TempProgramDir dir;
        ScriptedDialogs dialogs;
        const QByteArray file = listWithPicture(picture, true);
        QVERIFY(!file.isEmpty());
        QVERIFY(dir.write(QStringLiteral("My Seals/page.kvz"), file));
        const QString path = dir.filePath(QStringLiteral("My Seals/page.kvz"));

        CMyMdiSubWindow win;
        dialogs.openFiles.enqueue(path);
        QVERIFY(!win.openFile());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("警告"));
        QCOMPARE(dialogs.messages[0].text, path + kBadFormat);
        QCOMPARE(win.getSealNum(), 0);
        QVERIFY(win.documentPath().isEmpty());
    }

    void libraryIsRefusedWhole_data() { hostilePictures(); }
    void libraryIsRefusedWhole()
    {
        QFETCH(QByteArray, picture);
        TempProgramDir dir;
        ScriptedDialogs dialogs;
        const QByteArray goodList = listWithPicture(pictureFileBytes(testDiscPicture()), true);
        // In the items, and as the preview.
        QVERIFY(dir.write(QStringLiteral("SealLibs/a-items.kvzl"), libraryBytes(bluePreview(), listWithPicture(picture, true))));
        QVERIFY(dir.write(QStringLiteral("SealLibs/b-preview.kvzl"), libraryBytes(storedPicture(picture), goodList)));

        CJiHeBar bar;
        DocumentWithSeal doc;
        bar.OnSubWindowActivated(&doc.win);
        QSignalSpy inserted(&bar, &CJiHeBar::insertTempSeal);
        QSealTmpListWidget* libs = bar.tmpListWidget();
        QCOMPARE(libs->count(), 2);
        // Start-up read the previews only: the first shows its own, the second none.
        QVERIFY(!libs->item(0)->icon().isNull());
        QVERIFY(libs->item(1)->icon().isNull());
        for (int row : {0, 1}) {
            libs->setCurrentRow(row);
            bar.OnInsTmp();
            QCOMPARE(dialogs.messages.size(), row + 1);
            QCOMPARE(dialogs.messages.last().text, libs->rowPath(row) + kBadFormat);
        }
        QCOMPARE(inserted.count(), 0);

        // Opened as a template, the same.
        CMyMdiSubWindow win;
        dialogs.openFiles.enqueue(libs->rowPath(0));
        QVERIFY(!win.openTemFile());
        QCOMPARE(dialogs.messages.last().text, libs->rowPath(0) + kBadFormat);
        QCOMPARE(win.getSealNum(), 0);
    }

    void dropAddsNothing_data() { hostilePictures(); }
    void dropAddsNothing()
    {
        QFETCH(QByteArray, picture);
        CanvasDriver c;
        CSealBase* seal = c.addSeal(QPointF(50, 50));
        seal->sealIcon.image = testDiscPicture();
        const int before = c.view.items().size();
        // A picture dropped onto a seal would become its icon; a list would be placed.
        for (bool sealFirst : {false, true}) {
            QMimeData data;
            data.setData(QStringLiteral("LibItem"), listWithPicture(picture, sealFirst));
            QDropEvent drop(QPointF(c.toViewport(QPointF(5000, 5000))), Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(c.view.viewport(), &drop);
            QVERIFY(!drop.isAccepted());
            QCOMPARE(c.view.items().size(), before);
            QCOMPARE(seal->sealIcon.image, testDiscPicture());
        }
    }

    void pictureFileIsScaledOrRefused_data() { hostilePictures(); }
    void pictureFileIsScaledOrRefused()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QString, fileReason);
        TempProgramDir dir;
        ScriptedDialogs dialogs;
        QVERIFY(dir.write(QStringLiteral("My Seals/picture.png"), picture));
        const QString path = dir.filePath(QStringLiteral("My Seals/picture.png"));

        CIcon icon{QString()};
        icon.image = testDiscPicture();
        QCOMPARE(icon.LoadIconBmp(path), fileReason.isEmpty());
        if (fileReason.isEmpty()) {
            // New data, scaled down to fit on loading: the disc in the middle, paper at the corner.
            QCOMPARE(icon.image.size(), QSize(kMaxLoadedPictureSide, kMaxLoadedPictureSide));
            QVERIFY(isDark(icon.image, 1024, 1024));
            QVERIFY(!isDark(icon.image, 10, 10));
            QVERIFY(dialogs.messages.isEmpty());
            return;
        }
        QCOMPARE(icon.image, testDiscPicture());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("警告"));
        QCOMPARE(dialogs.messages[0].text, path + fileReason);
    }

    void iconFolderShowsScaledOrNothing_data() { hostilePictures(); }
    void iconFolderShowsScaledOrNothing()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QString, fileReason);
        TempProgramDir dir;
        ScriptedDialogs dialogs;
        QVERIFY(dir.write(QStringLiteral("SealIcons/user.gif"), picture));
        CJiHeBar bar;
        DocumentWithSeal doc;
        bar.OnSubWindowActivated(&doc.win);
        QIconListWidget* icons = bar.iconListWidget();
        QCOMPARE(icons->count(), QIconListWidget::kBuiltinIcons + 1);

        const QIcon shown = icons->item(QIconListWidget::kBuiltinIcons)->icon();
        QCOMPARE(shown.isNull(), !fileReason.isEmpty());
        if (!shown.isNull()) {
            // Decoded at the size the list shows.
            QCOMPARE(shown.availableSizes(), QList<QSize>({QSize(120, 120)}));
            QVERIFY(isDark(shown.pixmap(120, 120).toImage(), 60, 60));
        }

        // Using it on the selected seal, and dragging it.
        icons->setCurrentRow(QIconListWidget::kBuiltinIcons);
        bar.OnUseIcon();
        const QList<QGraphicsItem*> dragged = icons->getCurItem();
        if (fileReason.isEmpty()) {
            QCOMPARE(doc.seal->sealIcon.image.size(), QSize(kMaxLoadedPictureSide, kMaxLoadedPictureSide));
            QCOMPARE(dragged.size(), 1);
            QVERIFY(doc.win.docIsModify());
        } else {
            QCOMPARE(doc.seal->sealIcon.image, testDiscPicture());
            QVERIFY(dragged.isEmpty());
            QVERIFY(!doc.win.docIsModify());
            QCOMPARE(dialogs.messages.size(), 2);
            QCOMPARE(dialogs.messages[0].text, icons->picturePath(QIconListWidget::kBuiltinIcons) + fileReason);
        }
        qDeleteAll(dragged);
    }

    void startUpReadsOnlyWhatTheBarShows()
    {
        TempProgramDir dir;
        ScriptedDialogs dialogs;
        // A library of about 1 MB: eight seals whose pictures are noise, which does not compress.
        QList<QGraphicsItem*> seals;
        QRandomGenerator noise(19);
        for (int i = 0; i < 8; ++i) {
            QImage picture(256, 192, QImage::Format_RGB32);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, noise.generate() | 0xff000000u);
            CSealBase* seal = newSeal(SEAL_YUANG);
            seal->sealIcon.image = picture;
            seals << seal;
        }
        const QByteArray library = libraryBytes(bluePreview(), itemListBytes(seals));
        qDeleteAll(seals);
        QVERIFY(library.size() > 1000000);
        QVERIFY(dir.write(QStringLiteral("SealLibs/big.kvzl"), library));
        for (const char* name : {"big1.gif", "big2.gif", "big3.gif"})
            QVERIFY(dir.write(QStringLiteral("SealIcons/") + QLatin1String(name), largePngBytes()));

        CJiHeBar bar;
        bar.resize(200, 600);
        bar.show();
        bar.tabs()->setCurrentIndex(0);
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QApplication::processEvents();

        // The user's icons lie below the 48 built-in ones, out of sight: none was decoded yet,
        // so what the files hold now is what the rows show when they come into view.
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(Qt::red);
        for (const char* name : {"big1.gif", "big2.gif", "big3.gif"})
            QVERIFY(dir.write(QStringLiteral("SealIcons/") + QLatin1String(name), pictureFileBytes(red, "BMP")));
        QIconListWidget* icons = bar.iconListWidget();
        for (int row = QIconListWidget::kBuiltinIcons; row < icons->count(); ++row)
            QCOMPARE(icons->item(row)->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));

        // The library shows its preview; its items are read when it is inserted.
        QSealTmpListWidget* libs = bar.tmpListWidget();
        QCOMPARE(libs->item(0)->icon().pixmap(120, 120).toImage().pixelColor(60, 60), QColor(Qt::blue));
        const QList<QGraphicsItem*> items = libs->readRowItems(0);
        QCOMPARE(items.size(), 8);
        qDeleteAll(items);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void blurredGiantSealsOpenAsVectors()
    {
        TempProgramDir dir;
        ScriptedDialogs dialogs;
        // Eight blurred seals with a frame of 1200 mm: 175 MB of raster each at 140 dpi.
        QList<QGraphicsItem*> seals;
        for (int i = 0; i < 8; ++i) {
            CSealBase* seal = newSeal(SEAL_YUANG);
            seal->mainKuang.dWidth = 1200;
            seal->mainKuang.dHeight = 1200;
            seal->noice = 30;
            seal->SetCenterPt(QPointF(600 + 20 * i, 600));
            seals << seal;
        }
        QVERIFY(dir.write(QStringLiteral("My Seals/giant.kvz"), itemListBytes(seals)));
        qDeleteAll(seals);

        CMyMdiSubWindow win;
        dialogs.openFiles.enqueue(dir.filePath(QStringLiteral("My Seals/giant.kvz")));
        QVERIFY(win.openFile());
        QCOMPARE(win.getSealNum(), 8);
        win.resize(800, 600);
        win.setViewScale(0.25f);
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        win.getView()->viewport()->grab();

        for (QGraphicsItem* item : win.getAllSeals()) {
            item->setSelected(true);
            QVERIFY(static_cast<CSealBase*>(item)->sealImg.isNull());
        }
        QCOMPARE(heldSealRasterBytes(), qint64(0));
        // Drawn as vectors, the seals are there: the frames' ink in a 10 dpi picture of them.
        const QImage drawn = win.selectedItemsToImg(10, true, false);
        int inked = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                inked += qRed(drawn.pixel(x, y)) - qGreen(drawn.pixel(x, y)) > 60;
        QVERIFY2(inked > 1000, qPrintable(QString::number(inked)));
        QVERIFY(dialogs.messages.isEmpty());
    }
};

SEAL_TEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
