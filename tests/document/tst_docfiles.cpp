// Documents (".kvz") and template libraries (".kvzl") written and read by the document window:
// what a round trip keeps, the exact bytes of empty files, hostile files, failed writes, the
// suffix the platform's dialogs leave out, the order of a template's items, and that the largest
// page the readers allow comes back whole while a larger one is not saved at all.

#include <QtTest>

#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "model/SealFactory.h"
#include "model/SealLibraryFile.h"
#include "model/SealPictures.h"
#include "support/CRingTestSeal.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"
#include "support/SealTestMain.h"
#include "support/StreamBytes.h"
#include "support/TempProgramDir.h"
#include "support/TestPictures.h"

namespace {

// Borrowed for the ring seal; the round company seal (kind 24) stays the program's own.
constexpr int kKind = SEAL_SHULIANGZIF;

CRingTestSeal* ring(QPointF centreMm, QColor colour)
{
    auto* s = new CRingTestSeal(kKind);
    s->SetCenterPt(centreMm);
    s->SetColor(colour);
    return s;
}

QString describe(QGraphicsItem* item)
{
    if (auto* s = dynamic_cast<CSealBase*>(item)) {
        return QStringLiteral("%1 at (%2, %3) %4 \"%5\"")
            .arg(s->sealType)
            .arg(s->GetCenterPt().x())
            .arg(s->GetCenterPt().y())
            .arg(s->color.name(), s->getDiYiWenZi() ? s->getDiYiWenZi()->text : QString());
    }
    if (auto* g = dynamic_cast<CZhuHeSeal*>(item)) {
        QStringList members;
        for (CSealBase* m : g->members())
            members << describe(m);
        return QStringLiteral("group [%1]").arg(members.join(QStringLiteral("; ")));
    }
    return QStringLiteral("unknown item");
}

// The page in layer order, layer 0 first.
QStringList describePage(CMyMdiSubWindow& win)
{
    QStringList out;
    for (QGraphicsItem* item : win.getAllSeals())
        out << describe(item);
    return out;
}

void addItems(CMyMdiSubWindow& win, QList<QGraphicsItem*> items)
{
    win.getView()->addSealItems(items);
}

void selectAll(CMyMdiSubWindow& win)
{
    for (QGraphicsItem* item : win.getAllSeals())
        item->setSelected(true);
}

// Two overlapping rings, red beneath blue, and a group of two more.
void buildPage(CMyMdiSubWindow& win)
{
    CRingTestSeal* red = ring(QPointF(50, 50), QColor(255, 0, 0));
    CRingTestSeal* blue = ring(QPointF(65, 50), QColor(0, 0, 255));
    blue->getDiYiWenZi()->text = QStringLiteral("第二枚");
    auto* group = new CZhuHeSeal;
    group->addToGroup({ring(QPointF(120, 60), QColor(0, 128, 0)), ring(QPointF(150, 70), QColor(0, 0, 0))});
    // A real kind with its texts laid out, under the rings.
    auto* company = dynamic_cast<CSealBase*>(createSeal(SEAL_YUANG));
    company->SetCenterPt(QPointF(100, 120));
    // Each added item enters at layer 0: the group ends on top, the company seal at the bottom.
    addItems(win, {company, red, blue, group});
}

// Runs Save (0), Save as (1) or Save as template (2).
bool saveWith(CMyMdiSubWindow& win, int command)
{
    return command == 0 ? win.save() : command == 1 ? win.saveAs() : win.saveAsTemp();
}

// Saves a page of one selected red ring to path, as a library for command 2 and otherwise as
// a document; the ring.
CRingTestSeal* saveOneRing(CMyMdiSubWindow& win, ScriptedDialogs& dialogs, const QString& path, int command)
{
    CRingTestSeal* first = ring(QPointF(30, 30), Qt::red);
    addItems(win, {first});
    first->setSelected(true);
    dialogs.saveFiles.enqueue(path);
    return saveWith(win, command == 2 ? 2 : 0) ? first : nullptr;
}

QByteArray templateHeader()
{
    return streamBytes([](QDataStream& s) { s << QStringLiteral("kvlib") << qint32(1) << qint32(0); });
}

QByteArray oneSealList()
{
    CRingTestSeal seal(kKind);
    return itemListBytes({&seal});
}

QImage inverted(QImage picture)
{
    picture.invertPixels();
    return picture;
}

// The largest page the readers take: eight seals, each with an icon picture and an ink map of
// 2048 x 2048 (what a loaded picture is scaled to), 64 megapixels together. All share the same
// two pictures in memory; in the file each is stored on its own. With `extraPixel` a ninth seal
// holds a picture of one pixel, which is one too many.
struct BudgetPage
{
    QImage icon = largeDiscPicture(kMaxLoadedPictureSide, kMaxLoadedPictureSide);
    QImage inkMap = inverted(icon);
    QList<CSealBase*> seals;

    BudgetPage(CMyMdiSubWindow& win, bool extraPixel)
    {
        QList<QGraphicsItem*> items;
        for (int i = 0; i < 8; ++i) {
            auto* seal = dynamic_cast<CSealBase*>(createSeal(SEAL_YUANG));
            seal->SetCenterPt(QPointF(30 + 45 * (i % 4), 30 + 45 * (i / 4)));
            seal->sealIcon.image = icon;
            seal->kuoZhanMap = inkMap;
            seal->bKuoZhanYinNi = true;
            seals << seal;
            items << seal;
        }
        if (extraPixel) {
            auto* seal = dynamic_cast<CSealBase*>(createSeal(SEAL_YUANG));
            seal->SetCenterPt(QPointF(30, 120));
            seal->sealIcon.image = QImage(1, 1, QImage::Format_RGB32);
            seal->sealIcon.image.fill(Qt::black);
            items << seal;
        }
        win.getView()->addSealItems(items);
        selectAll(win);
        win.setDocModidy(true);
    }
};

// Whether the items read back are the page's eight seals with both pictures whole: the icon a
// black disc on white, the ink map the same inverted.
void verifyBudgetSeals(const QList<QGraphicsItem*>& items, bool embossed)
{
    QCOMPARE(items.size(), 8);
    for (QGraphicsItem* item : items) {
        auto* seal = dynamic_cast<CSealBase*>(item);
        QVERIFY(seal);
        QVERIFY(seal->bKuoZhanYinNi);
        QCOMPARE(seal->bEmboss, embossed);
        const QSize side(kMaxLoadedPictureSide, kMaxLoadedPictureSide);
        QCOMPARE(seal->sealIcon.image.size(), side);
        QCOMPARE(seal->kuoZhanMap.size(), side);
        for (const QPoint& at : {QPoint(1024, 1024), QPoint(3, 3), QPoint(2040, 1024)}) {
            const bool disc = QLineF(at, QPoint(1024, 1024)).length() < 0.4 * 2048 - 2;
            QCOMPARE(qGray(seal->sealIcon.image.pixel(at)), disc ? 0 : 255);
            QCOMPARE(qGray(seal->kuoZhanMap.pixel(at)), disc ? 255 : 0);
        }
    }
}

}  // namespace

class TestDocFiles : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsItemsLayersAndGroups();
    void emptyFilesHaveExactBytes();
    void hostileFileAddsNothing_data();
    void hostileFileAddsNothing();
    void missingFileCannotBeOpened();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void saveAddsSuffixAndCancelWritesNothing_data();
    void saveAddsSuffixAndCancelWritesNothing();
    void templateKeepsLayerOrderAndIsNotTheDocumentsFile();
    void largestPageOpensAgainWhole_data();
    void largestPageOpensAgainWhole();
    void pageTheReaderWouldRefuseIsNotSaved_data();
    void pageTheReaderWouldRefuseIsNotSaved();

private:
    const ScopedTestSealKind ringKind{kKind, ringTestSealKind(kKind)};
};

void TestDocFiles::roundTripKeepsItemsLayersAndGroups()
{
    TempProgramDir dir;
    ScriptedDialogs dialogs;
    const QString path = dir.filePath(QStringLiteral("My Seals/page.kvz"));

    QStringList before;
    QImage rendered;
    {
        auto* win = new CMyMdiSubWindow;
        win->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<CMyMdiSubWindow> alive(win);
        buildPage(*win);
        win->setDocModidy(true);
        before = describePage(*win);
        selectAll(*win);
        rendered = win->selectedItemsToImg(150, true, false);

        dialogs.saveFiles.enqueue(dir.filePath(QStringLiteral("My Seals/page")));
        QVERIFY(win->save());
        QCOMPARE(win->documentPath(), path);
        QCOMPARE(win->windowTitle(), path);
        QVERIFY(!win->docIsModify());
        win->show();
        QVERIFY(win->close());
        QVERIFY(dialogs.questions.isEmpty());  // saved: closing asks nothing
        QTRY_VERIFY(!alive);
    }
    QCOMPARE(before.size(), 4);
    QVERIFY(before.first().startsWith(QStringLiteral("group")));

    CMyMdiSubWindow reopened;
    dialogs.openFiles.enqueue(path);
    QVERIFY(reopened.openFile());
    QCOMPARE(describePage(reopened), before);
    QVERIFY(!reopened.docIsModify());
    QCOMPARE(reopened.documentPath(), path);
    QCOMPARE(reopened.windowTitle(), path);
    QVERIFY(dialogs.messages.isEmpty());
    for (QGraphicsItem* item : reopened.getAllSeals())
        QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);

    selectAll(reopened);
    const QImage again = reopened.selectedItemsToImg(150, true, false);
    QCOMPARE(again.size(), rendered.size());
    QVERIFY(again == rendered);

    // Where the red and the blue ring cross, the blue one (the nearer layer) lies on top.
    const QRectF b = reopened.getSelectedBround();
    const QPointF crossing(5750, 5000 - 100 * std::sqrt(20.4 * 20.4 - 7.5 * 7.5));
    const QPoint px(int(2 + (crossing.x() - b.x()) * 150 / 2540), int(2 + (crossing.y() - b.y()) * 150 / 2540));
    QCOMPARE(QColor(again.pixel(px)), QColor(0, 0, 255));
    // The company seal is drawn too: its frame band crosses the line through its centre.
    const QPoint band(int(2 + (7960 - b.x()) * 150 / 2540), int(2 + (12000 - b.y()) * 150 / 2540));
    QCOMPARE(QColor(again.pixel(band)), QColor(255, 0, 0));
}

void TestDocFiles::emptyFilesHaveExactBytes()
{
    TempProgramDir dir;
    ScriptedDialogs dialogs;
    CMyMdiSubWindow win;
    dialogs.saveFiles.enqueue(dir.filePath(QStringLiteral("empty.kvz")));
    QVERIFY(win.save());
    // An item list of version 3 and no items, nothing else.
    QCOMPARE(dir.read(QStringLiteral("empty.kvz")), QByteArray::fromHex("0003" "00000000"));

    dialogs.saveFiles.enqueue(dir.filePath(QStringLiteral("empty.kvzl")));
    QVERIFY(win.saveAsTemp());
    const QByteArray expected = QByteArray::fromHex(
        "0000000a" "006b0076006c00690062"  // "kvlib"
        "00000001"                         // version
        "00000000"                         // null preview
        "0003" "00000000");                // empty item list
    QCOMPARE(dir.read(QStringLiteral("empty.kvzl")), expected);
}

void TestDocFiles::hostileFileAddsNothing_data()
{
    QTest::addColumn<bool>("library");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray list = oneSealList();
    const QList<std::pair<const char*, QByteArray>> lists = {
        {"empty file", QByteArray()},
        {"truncated record", list.left(list.size() / 2)},
        {"count without items", QByteArray::fromHex("0003" "7fffffff")},
        {"negative count", QByteArray::fromHex("0003" "ffffffff")},
        {"unknown list version", QByteArray::fromHex("0009" "00000000")},
        {"kind outside 0..40", QByteArray::fromHex("0003" "00000001" "00000063")},
        {"group inside a group", QByteArray::fromHex("0003" "00000001" "00000000"
                                                     "0003" "00000001" "00000000" "0003" "00000000")},
        {"bytes after the list", list + QByteArray("junk")},
    };
    for (const auto& [name, bytes] : lists) {
        QTest::addRow("document: %s", name) << false << bytes;
        // An empty file has no magic either; the library form of it is the same empty file.
        QTest::addRow("library: %s", name) << true << (bytes.isEmpty() ? bytes : templateHeader() + bytes);
    }
    QTest::newRow("library: wrong magic")
        << true << streamBytes([](QDataStream& s) { s << QStringLiteral("kvlix") << qint32(1) << qint32(0); })
                       + oneSealList();
    QTest::newRow("library: magic in another case")
        << true << streamBytes([](QDataStream& s) { s << QStringLiteral("KVLIB") << qint32(1) << qint32(0); })
                       + oneSealList();
    QTest::newRow("library: a document file") << true << oneSealList();
    QTest::newRow("library: truncated preview")
        << true << streamBytes([](QDataStream& s) { s << QStringLiteral("kvlib") << qint32(1) << qint32(1); })
                       + QByteArray::fromHex("89504e470d0a1a0a0000");
}

void TestDocFiles::hostileFileAddsNothing()
{
    QFETCH(bool, library);
    QFETCH(QByteArray, bytes);
    TempProgramDir dir;
    ScriptedDialogs dialogs;
    QVERIFY(dir.write(QStringLiteral("good.kvz"), oneSealList()));
    QVERIFY(dir.write(QStringLiteral("bad"), bytes));

    CMyMdiSubWindow win;
    dialogs.openFiles.enqueue(dir.filePath(QStringLiteral("good.kvz")));
    QVERIFY(win.openFile());
    const QString oldPath = win.documentPath();
    const int instances = CTestSeal::instances();

    const QString bad = dir.filePath(QStringLiteral("bad"));
    dialogs.openFiles.enqueue(bad);
    QVERIFY(!(library ? win.openTemFile() : win.openFile()));

    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("警告"));
    QCOMPARE(dialogs.messages[0].text, bad + QStringLiteral("文件格式不正确！"));
    QCOMPARE(win.getSealNum(), 1);
    QCOMPARE(CTestSeal::instances(), instances);  // whatever was read is gone again
    QCOMPARE(win.documentPath(), oldPath);
    QCOMPARE(win.windowTitle(), oldPath);
    QVERIFY(!win.docIsModify());
}

void TestDocFiles::missingFileCannotBeOpened()
{
    TempProgramDir dir;
    ScriptedDialogs dialogs;
    const QString missing = dir.filePath(QStringLiteral("gone.kvz"));
    CMyMdiSubWindow win;
    dialogs.openFiles.enqueue(missing);
    dialogs.openFiles.enqueue(missing);
    QVERIFY(!win.openFile());
    QVERIFY(!win.openTemFile());
    QCOMPARE(dialogs.messages.size(), 2);
    for (const ScriptedDialogs::Message& m : dialogs.messages)
        QCOMPARE(m.text, missing + QStringLiteral("文件打开出错！"));
    QCOMPARE(win.getSealNum(), 0);
    QVERIFY(win.documentPath().isEmpty());

    // A cancelled dialog says nothing and opens nothing.
    QVERIFY(!win.openFile());
    QVERIFY(!win.openTemFile());
    QCOMPARE(dialogs.messages.size(), 2);
    QCOMPARE(dialogs.fileCaptions, (QStringList{QStringLiteral("打开文件"), QStringLiteral("打开模版文件"),
                                                QStringLiteral("打开文件"), QStringLiteral("打开模版文件")}));
}

void TestDocFiles::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("command");  // 0 Save, 1 Save as, 2 Save as template
    QTest::addColumn<int>("seals");    // on the page written the second time
    QTest::newRow("read-only folder") << "read-only" << 0 << 30;
    // Qt keeps up to 16 KiB before it writes anything: a smaller file meets the full disk only
    // when it is flushed, a larger one already while it is written.
    QTest::newRow("disk full, Save, one seal (below the write buffer)") << "full" << 0 << 1;
    QTest::newRow("disk full, Save as, one seal") << "full" << 1 << 1;
    QTest::newRow("disk full, Save as, 30 seals (beyond the write buffer)") << "full" << 1 << 30;
    // Room for all but the last byte: what Qt still holds when the stream ends never gets there.
    QTest::newRow("disk full at the last byte, Save as, 30 seals") << "last byte" << 1 << 30;
    QTest::newRow("disk full, template library, one seal") << "full" << 2 << 1;
    QTest::newRow("disk full, template library, 30 seals") << "full" << 2 << 30;
}

void TestDocFiles::failedSaveKeepsOldFile()
{
    QFETCH(QString, failure);
    QFETCH(int, command);
    QFETCH(int, seals);
    TempProgramDir dir;
    ScriptedDialogs dialogs;
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    const QString folder = dir.filePath(QStringLiteral("locked"));
    const QString name = command == 2 ? QStringLiteral("lib.kvzl") : QStringLiteral("doc.kvz");
    const QString path = folder + QLatin1Char('/') + name;
    const auto write = [&](CMyMdiSubWindow& win) { return saveWith(win, command); };

    CMyMdiSubWindow win;
    CRingTestSeal* first = saveOneRing(win, dialogs, path, command);
    QVERIFY(first);
    const QByteArray old = dir.read(QStringLiteral("locked/") + name);
    QVERIFY(!old.isEmpty());
    const QString pathBefore = win.documentPath();

    // The page changes: the seal turns blue and others may join it, all of them selected.
    first->SetColor(Qt::blue);
    QList<QGraphicsItem*> more;
    for (int i = 1; i < seals; ++i)
        more << ring(QPointF(40 + i, 40), Qt::blue);
    addItems(win, more);
    selectAll(win);
    win.setDocModidy(true);
    const QByteArray page = itemListBytes(win.getAllSeals());
    QVERIFY(seals > 1 ? page.size() > 16 * 1024 : page.size() < 16 * 1024);

    bool saved = true;
    if (command != 0)
        dialogs.saveFiles.enqueue(path);
    if (failure == QLatin1String("read-only")) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const bool stillWritable = QFileInfo(folder).isWritable();
        if (!stillWritable)
            saved = write(win);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (stillWritable)
            QSKIP("this user writes into read-only folders (root); the disk-full rows cover the failure");
    } else {
        // Room for half the old file (the new one is as large or larger), or for the new page
        // but its last byte.
        const FileSizeLimit full(failure == QLatin1String("full") ? old.size() / 2 : page.size() - 1);
        if (!full.isActive())
            QSKIP("this system cannot limit the size of a file");
        saved = write(win);
    }
    QVERIFY(!saved);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("警告"));
    QCOMPARE(dialogs.messages[0].text, path + QStringLiteral("文件打开出错！"));
    QCOMPARE(dir.read(QStringLiteral("locked/") + name), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QVERIFY(win.docIsModify());
    // A document forgets the path it could not write, so the next Save asks again; a template
    // library never was the document's file.
    QCOMPARE(win.documentPath(), command == 2 ? pathBefore : QString());

    // With room again, the same command writes the new page over the old file.
    const int asked = dialogs.fileCaptions.size();
    dialogs.saveFiles.enqueue(path);
    QVERIFY(write(win));
    QCOMPARE(dialogs.fileCaptions.size(), asked + 1);
    QVERIFY(dialogs.messages.size() == 1);
    const QByteArray now = dir.read(QStringLiteral("locked/") + name);
    if (command == 2)
        QVERIFY(now.size() > old.size() / 2 && now != old);
    else
        QCOMPARE(now, page);
}

void TestDocFiles::saveAddsSuffixAndCancelWritesNothing_data()
{
    QTest::addColumn<int>("command");  // 0 Save, 1 Save as, 2 Save as template
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("startFolder");
    QTest::newRow("Save, no suffix") << 0 << "My Seals/a" << "My Seals/a.kvz" << "My Seals";
    QTest::newRow("Save, suffix typed") << 0 << "My Seals/b.KVZ" << "My Seals/b.KVZ" << "My Seals";
    QTest::newRow("Save, other suffix") << 0 << "My Seals/c.v2" << "My Seals/c.v2.kvz" << "My Seals";
    QTest::newRow("Save as, no suffix") << 1 << "My Seals/d" << "My Seals/d.kvz" << "My Seals";
    QTest::newRow("template, no suffix") << 2 << "SealLibs/e" << "SealLibs/e.kvzl" << "SealLibs";
    QTest::newRow("template, suffix typed") << 2 << "SealLibs/f.kvzl" << "SealLibs/f.kvzl" << "SealLibs";
    QTest::newRow("Save, cancelled") << 0 << "" << "" << "My Seals";
    QTest::newRow("Save as, cancelled") << 1 << "" << "" << "My Seals";
    QTest::newRow("template, cancelled") << 2 << "" << "" << "SealLibs";
}

void TestDocFiles::saveAddsSuffixAndCancelWritesNothing()
{
    QFETCH(int, command);
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QFETCH(QString, startFolder);
    TempProgramDir dir;
    ScriptedDialogs dialogs;
    CMyMdiSubWindow win;
    win.setWindowTitle(QStringLiteral("文件1.kvz"));
    CRingTestSeal* seal = ring(QPointF(30, 30), Qt::red);
    addItems(win, {seal});
    seal->setSelected(true);
    win.setDocModidy(true);

    dialogs.saveFiles.enqueue(answer.isEmpty() ? QString() : dir.filePath(answer));
    const bool ok = saveWith(win, command);
    QCOMPARE(ok, !written.isEmpty());
    QCOMPARE(dialogs.fileCaptions, QStringList{QStringLiteral("另存为")});
    QCOMPARE(dialogs.fileDirs.first(), dir.filePath(startFolder) + QLatin1Char('/'));
    QVERIFY(dialogs.messages.isEmpty());

    QStringList files;
    for (const QString& sub : {QStringLiteral("My Seals"), QStringLiteral("SealLibs")}) {
        for (const QString& f : QDir(dir.filePath(sub)).entryList(QDir::Files))
            files << sub + QLatin1Char('/') + f;
    }
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});

    if (command == 2 || written.isEmpty()) {
        // A template leaves the document as it was; so does a cancelled dialog.
        QVERIFY(win.docIsModify());
        QVERIFY(win.documentPath().isEmpty());
        QCOMPARE(win.windowTitle(), QStringLiteral("文件1.kvz"));
    } else {
        QVERIFY(!win.docIsModify());
        QCOMPARE(win.documentPath(), dir.filePath(written));
        QCOMPARE(win.windowTitle(), dir.filePath(written));
    }
}

void TestDocFiles::templateKeepsLayerOrderAndIsNotTheDocumentsFile()
{
    TempProgramDir dir;
    ScriptedDialogs dialogs;
    CMyMdiSubWindow win;
    CRingTestSeal* bottom = ring(QPointF(30, 30), QColor(255, 0, 0));
    CRingTestSeal* middle = ring(QPointF(60, 30), QColor(0, 255, 0));
    CRingTestSeal* top = ring(QPointF(90, 30), QColor(0, 0, 255));
    addItems(win, {bottom, middle, top});
    top->setSelected(true);
    bottom->setSelected(true);
    const QString lib = dir.filePath(QStringLiteral("SealLibs/pair.kvzl"));
    dialogs.saveFiles.enqueue(lib);
    QVERIFY(win.saveAsTemp());

    // The file: magic, version, the 120 × 120 preview and the two seals in layer order.
    const QByteArray bytes = dir.read(QStringLiteral("SealLibs/pair.kvzl"));
    QDataStream s(bytes);
    s.setVersion(kSealStreamVersion);
    QVERIFY(bSealLibFile(s));
    qint32 version = 0;
    QPixmap preview;
    s >> version >> preview;
    QCOMPARE(version, 1);
    QCOMPARE(preview.size(), QSize(120, 120));
    QList<QGraphicsItem*> items;
    s >> items;
    QVERIFY(s.atEnd());
    QStringList stored;
    for (QGraphicsItem* item : items)
        stored << describe(item);
    qDeleteAll(items);
    QCOMPARE(stored, (QStringList{describe(top), describe(bottom)}));

    CMyMdiSubWindow opened;
    dialogs.openFiles.enqueue(lib);
    QVERIFY(opened.openTemFile());
    QCOMPARE(describePage(opened), stored);
    QCOMPARE(opened.windowTitle(), lib);
    QVERIFY(opened.documentPath().isEmpty());
    QVERIFY(!opened.docIsModify());

    // Save asks for a document path and never writes into the library.
    opened.setDocModidy(true);
    const int asked = dialogs.fileCaptions.size();
    QVERIFY(!opened.save());
    QCOMPARE(dialogs.fileCaptions.size(), asked + 1);
    QCOMPARE(dir.read(QStringLiteral("SealLibs/pair.kvzl")), bytes);
}

void TestDocFiles::largestPageOpensAgainWhole_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("embossed");  // then the preview is the first seal's picture, 2048 x 2048
    QTest::newRow("document") << "document" << false;
    QTest::newRow("library, opened as a template") << "template" << false;
    QTest::newRow("library, through the library reader") << "reader" << false;
    QTest::newRow("library of an embossed seal, as a template") << "template" << true;
}

void TestDocFiles::largestPageOpensAgainWhole()
{
    QFETCH(QString, road);
    QFETCH(bool, embossed);
    TempProgramDir dir;
    ScriptedDialogs dialogs;
    const bool library = road != QLatin1String("document");
    const QString path = dir.filePath(library ? QStringLiteral("SealLibs/budget.kvzl")
                                              : QStringLiteral("My Seals/budget.kvz"));
    {
        CMyMdiSubWindow win;
        BudgetPage page(win, false);
        for (CSealBase* seal : page.seals)
            seal->bEmboss = embossed;
        dialogs.saveFiles.enqueue(path);
        QVERIFY(library ? win.saveAsTemp() : win.save());
        QVERIFY(dialogs.messages.isEmpty());
    }
    // An embossed seal's preview is its picture at the picture's own size.
    if (library) {
        const int side = embossed ? kMaxLoadedPictureSide : 120;
        QCOMPARE(readSealLibPreview(path, QSize()).size(), QSize(side, side));
    }

    if (road == QLatin1String("reader")) {
        QPixmap preview;
        QList<QGraphicsItem*> items;
        QVERIFY(readSealLibFile(path, &preview, &items));
        QCOMPARE(preview.size(), QSize(120, 120));
        verifyBudgetSeals(items, embossed);
        qDeleteAll(items);
        return;
    }
    CMyMdiSubWindow opened;
    dialogs.openFiles.enqueue(path);
    QVERIFY(library ? opened.openTemFile() : opened.openFile());
    QVERIFY(dialogs.messages.isEmpty());
    verifyBudgetSeals(opened.getAllSeals(), embossed);
}

void TestDocFiles::pageTheReaderWouldRefuseIsNotSaved_data()
{
    QTest::addColumn<int>("command");  // 0 Save, 1 Save as, 2 Save as template
    QTest::addColumn<int>("refusal");  // 0 its pictures, 1 a position past the file's bounds
    QTest::newRow("Save, one pixel past the pictures' bound") << 0 << 0;
    QTest::newRow("Save as, one pixel past the pictures' bound") << 1 << 0;
    QTest::newRow("template, one pixel past the pictures' bound") << 2 << 0;
    QTest::newRow("Save, a seal beyond 100000 mm") << 0 << 1;
    QTest::newRow("template, a seal beyond 100000 mm") << 2 << 1;
}

void TestDocFiles::pageTheReaderWouldRefuseIsNotSaved()
{
    QFETCH(int, command);
    QFETCH(int, refusal);
    TempProgramDir dir;
    ScriptedDialogs dialogs;
    const QString name =
        command == 2 ? QStringLiteral("SealLibs/lib.kvzl") : QStringLiteral("My Seals/doc.kvz");
    const QString path = dir.filePath(name);

    // The file as it was: a page of one seal.
    CMyMdiSubWindow win;
    CRingTestSeal* first = saveOneRing(win, dialogs, path, command);
    QVERIFY(first);
    const QByteArray old = dir.read(name);
    QVERIFY(!old.isEmpty());
    const QString pathBefore = win.documentPath();
    const QString titleBefore = win.windowTitle();

    QString reason;
    if (refusal == 0) {
        BudgetPage page(win, true);
        reason =
            QStringLiteral("中的图像合计超过 67108864 像素，超出了一个文件能打开的上限，保存后将无法再打开，"
                           "所以没有保存。请删去或缩小一些图像后再保存。");
    } else {
        // Far off the page, where a file may not place a seal (dragged there, for instance).
        first->setPos(100001, 30);
        selectAll(win);
        win.setDocModidy(true);
        reason = QStringLiteral("中有超出程序读取范围的内容，保存后将无法再打开，所以没有保存。");
    }
    if (command != 0)
        dialogs.saveFiles.enqueue(path);
    QVERIFY(!saveWith(win, command));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("警告"));
    QCOMPARE(dialogs.messages[0].text, path + reason);
    // Nothing written: the old file keeps every byte and no temporary file is left beside it.
    QCOMPARE(dir.read(name), old);
    QCOMPARE(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(path).fileName()});
    QVERIFY(win.docIsModify());
    // The path was fine; the page is what cannot be saved, so Save still knows where it goes.
    QCOMPARE(win.documentPath(), pathBefore);
    QCOMPARE(win.windowTitle(), titleBefore);
}

SEAL_TEST_MAIN(TestDocFiles)
#include "tst_docfiles.moc"
