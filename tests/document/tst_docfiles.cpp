// Documents (".kvz") and template libraries (".kvzl") written and read by the document window:
// what a round trip keeps, the exact bytes of empty files, hostile files, failed writes, the
// suffix the platform's dialogs leave out, and the order of a template's items.

#include <QtTest>

#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "model/SealFactory.h"
#include "support/CRingTestSeal.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"
#include "support/SealTestMain.h"
#include "support/StreamBytes.h"
#include "support/TempProgramDir.h"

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

QByteArray templateHeader()
{
    return streamBytes([](QDataStream& s) { s << QStringLiteral("kvlib") << qint32(1) << qint32(0); });
}

QByteArray oneSealList()
{
    CRingTestSeal seal(kKind);
    return itemListBytes({&seal});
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
    const auto write = [&](CMyMdiSubWindow& win) {
        return command == 0 ? win.save() : command == 1 ? win.saveAs() : win.saveAsTemp();
    };

    CMyMdiSubWindow win;
    CRingTestSeal* first = ring(QPointF(30, 30), Qt::red);
    addItems(win, {first});
    first->setSelected(true);
    dialogs.saveFiles.enqueue(path);
    QVERIFY(command == 2 ? win.saveAsTemp() : win.save());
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
    const bool ok = command == 0 ? win.save() : command == 1 ? win.saveAs() : win.saveAsTemp();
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

SEAL_TEST_MAIN(TestDocFiles)
#include "tst_docfiles.moc"
