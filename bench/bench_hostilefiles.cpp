// What hostile files cost: a 4 MB document of sixteen seals whose icon and ink-texture map are
// 5700 x 5700 pictures (opened, and dropped as "LibItem" data), documents of one and of eight
// blurred seals with a frame of 1200 mm (opened and painted), a document holding a 4200 x 4200
// icon, documents of one and of four round seals whose first text holds 512K characters (opened
// and painted: refused as damaged), and the start of the program with a 1.1 MB template library
// and five 5700 x 5700 user icons beside it. Each figure is also given as a ratio to opening a
// document of one plain seal; the long texts also against painting such seals made in memory,
// which is what opening those files cost while the reader took them. Two documents hold pictures
// a loaded picture can have (2048 x 2048): the largest page a read takes, eight seals with an icon
// and an ink map each (64 megapixels), saved as a template library with its preview, and a page
// of nine such seals, one too many, which is refused. Their peak memory is measured in a process
// of their own, as a ratio to that of opening the plain document.
//
//     bench_hostilefiles [repetitions]   makes the files in a temporary folder and times each case
//     bench_hostilefiles make DIR        makes the files in DIR
//     bench_hostilefiles CASE DIR        runs one case once on the files in DIR, so that
//                                        /usr/bin/time -v shows its peak memory
// Cases: plain, document, drop, blur1, blur8, icon4200, text512k, text512kx4, drawn512k,
// drawn512kx4, stroke1mm, stroke84m, budgetlib, overbudget, startup.

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "app/AppStartup.h"
#include "app/MainWindow.h"
#include "bench/BenchTiming.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "model/CSealBase.h"
#include "model/SealDialogs.h"
#include "model/SealFactory.h"
#include "model/SealPlatform.h"
#include "tests/support/StreamBytes.h"

namespace {

// Answers every open dialog with one path; messages are printed, nothing waits.
class BenchDialogs : public SealDialogs
{
public:
    QString path;
    QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return path; }
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    bool askYesNo(QWidget*, QMessageBox::Icon, const QString&, const QString&) override { return false; }
    Answer askYesNoCancel(QWidget*, QMessageBox::Icon, const QString&, const QString&) override { return No; }
    void showMessage(QWidget*, QMessageBox::Icon, const QString&, const QString& text) override
    {
        if (!quiet)
            std::printf("  (message: %s)\n", qPrintable(text));
    }
    QColor getColor(const QColor&, QWidget*, const QString&) override { return QColor(); }
    QAction* execMenu(QMenu*, const QPoint&) override { return nullptr; }
    int execDialog(QDialog*) override { return 0; }
    bool quiet = false;
};

BenchDialogs g_dialogs;

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture of w x h with a few shapes, which compresses as well as a simple emblem does.
QImage emblem(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setBrush(Qt::black);
    p.drawEllipse(QRect(w / 20, h / 20, w * 9 / 10, h * 9 / 10));
    p.setBrush(Qt::white);
    p.drawRect(QRect(w / 3, h / 3, w / 3, h / 3));
    return image;
}

// Round seals, each with a small marker picture as icon (and as ink map), written and then the
// marker's bytes swapped for `picture`, so large pictures are encoded only once.
QByteArray sealsWithPicture(int count, const QByteArray& picture, bool inkMap)
{
    const QImage marker = emblem(9, 7);
    QList<QGraphicsItem*> seals;
    for (int i = 0; i < count; ++i) {
        auto* seal = static_cast<CSealBase*>(createSeal(SEAL_YUANG));
        seal->SetCenterPt(QPointF(30 + 45 * (i % 4), 30 + 45 * (i / 4)));
        seal->sealIcon.image = marker;
        seal->sealIcon.bStar = false;
        if (inkMap) {
            seal->kuoZhanMap = marker;
            seal->bKuoZhanYinNi = true;
        }
        seals << seal;
    }
    const QByteArray list = itemListBytes(seals);
    qDeleteAll(seals);
    return list.isEmpty() ? list : QByteArray(list).replace(pngBytes(marker), picture);
}

QByteArray blurredGiants(int count)
{
    QList<QGraphicsItem*> seals;
    for (int i = 0; i < count; ++i) {
        auto* seal = static_cast<CSealBase*>(createSeal(SEAL_YUANG));
        seal->mainKuang.dWidth = 1200;
        seal->mainKuang.dHeight = 1200;
        seal->noice = 30;
        seal->SetCenterPt(QPointF(600 + 10 * i, 600));
        seals << seal;
    }
    const QByteArray list = itemListBytes(seals);
    qDeleteAll(seals);
    return list;
}

// Round seals whose first text holds 512K characters, a fifth of them full-width.
QList<QGraphicsItem*> longTextSeals(int count)
{
    QString text;
    text.reserve(512 * 1024);
    while (text.size() < 512 * 1024)
        text += QStringLiteral("abcd章");
    text.truncate(512 * 1024);
    QList<QGraphicsItem*> seals;
    for (int i = 0; i < count; ++i) {
        auto* seal = static_cast<CSealBase*>(createSeal(SEAL_YUANG));
        seal->SetCenterPt(QPointF(30 + 45 * i, 30));
        seal->getDiYiWenZi()->text = text;
        seal->getDiYiWenZi()->bPtArrValid = false;
        seals << seal;
    }
    return seals;
}

QByteArray longTextDocument(int count)
{
    const QList<QGraphicsItem*> seals = longTextSeals(count);
    const QByteArray list = itemListBytes(seals);
    qDeleteAll(seals);
    return list;
}

// The seals added to a page and painted once, as opening such a file did before it was refused.
void paintLongTextSeals(int count)
{
    CMyMdiSubWindow win;
    QList<QGraphicsItem*> seals = longTextSeals(count);
    win.getView()->addSealItems(seals);
    win.resize(1000, 700);
    win.setViewScale(0.25f);
    win.show();
    win.getView()->viewport()->grab();
}

// A round seal whose first text is stroked `stroke` hundredths of a millimetre wide: 100 is a
// bold 1 mm, 8388608 (84 m) what a damaged file may ask for within the file's bounds.
QByteArray strokedTextDocument(int stroke)
{
    auto* seal = static_cast<CSealBase*>(createSeal(SEAL_YUANG));
    seal->SetCenterPt(QPointF(30, 30));
    seal->getDiYiWenZi()->iPenWidth = stroke;
    const QByteArray list = itemListBytes({seal});
    delete seal;
    return list;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void makeFiles(const QString& dir)
{
    const QDir d(dir);
    const QByteArray huge = pngBytes(emblem(5700, 5700));
    std::printf("a 5700 x 5700 PNG: %lld bytes\n", qint64(huge.size()));
    writeFile(d.filePath("My Seals/plain.kvz"), sealsWithPicture(1, pngBytes(emblem(9, 7)), false));
    writeFile(d.filePath("My Seals/pictures.kvz"), sealsWithPicture(16, huge, true));
    writeFile(d.filePath("My Seals/blur1.kvz"), blurredGiants(1));
    writeFile(d.filePath("My Seals/blur8.kvz"), blurredGiants(8));
    writeFile(d.filePath("My Seals/icon4200.kvz"), sealsWithPicture(1, pngBytes(emblem(4200, 4200)), false));
    writeFile(d.filePath("My Seals/text512k.kvz"), longTextDocument(1));
    writeFile(d.filePath("My Seals/text512kx4.kvz"), longTextDocument(4));
    writeFile(d.filePath("My Seals/stroke1mm.kvz"), strokedTextDocument(100));
    writeFile(d.filePath("My Seals/stroke84m.kvz"), strokedTextDocument(8388608));

    QByteArray library;
    {
        QDataStream s(&library, QIODevice::WriteOnly);
        s.setVersion(kSealStreamVersion);
        s << QStringLiteral("kvlib") << qint32(1) << QPixmap::fromImage(emblem(120, 120));
    }
    writeFile(d.filePath("SealLibs/big.kvzl"), library + sealsWithPicture(8, huge, false));
    const QByteArray loaded = pngBytes(emblem(2048, 2048));
    writeFile(d.filePath("Budget/budget.kvzl"), library + sealsWithPicture(8, loaded, true));
    writeFile(d.filePath("Budget/over.kvz"), sealsWithPicture(9, loaded, true));
    for (int i = 1; i <= 5; ++i)
        writeFile(d.filePath(QStringLiteral("SealIcons/p%1.gif").arg(i)), huge);
    for (const QString& sub : {QStringLiteral("My Seals"), QStringLiteral("SealLibs"), QStringLiteral("SealIcons")})
        for (const QFileInfo& f : QDir(d.filePath(sub)).entryInfoList(QDir::Files))
            std::printf("  %-24s %10lld bytes\n", qPrintable(sub + "/" + f.fileName()), f.size());
}

void openDocument(const QString& path, bool paint, bool library = false)
{
    g_dialogs.path = path;
    CMyMdiSubWindow win;
    if (library)
        win.openTemFile();
    else
        win.openFile();
    if (paint) {
        win.resize(1000, 700);
        win.setViewScale(0.25f);
        win.show();
        win.getView()->viewport()->grab();
    }
}

void dropDocument(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QMimeData data;
    data.setData(QStringLiteral("LibItem"), f.readAll());
    LabelGraphicsView view;
    view.resize(800, 600);
    view.setPageSize(QSizeF(21000, 29700));
    view.show();
    QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
}

void startProgram(const QString& dir)
{
    setSealProgramDir(dir);
    MainWindow window;
    window.setWindowTitle(QStringLiteral("墨岚工坊13.0"));
    window.showMaximized();
    QApplication::processEvents();
    setSealProgramDir(QString());
}

std::map<std::string, std::function<void(const QString&)>> cases()
{
    auto doc = [](const char* name, bool paint) {
        return [name, paint](const QString& dir) { openDocument(QDir(dir).filePath("My Seals/" + QString::fromLatin1(name)), paint); };
    };
    return {
        {"plain", doc("plain.kvz", false)},
        {"document", doc("pictures.kvz", false)},
        {"drop", [](const QString& dir) { dropDocument(QDir(dir).filePath("My Seals/pictures.kvz")); }},
        {"blur1", doc("blur1.kvz", true)},
        {"blur8", doc("blur8.kvz", true)},
        {"icon4200", doc("icon4200.kvz", false)},
        {"text512k", doc("text512k.kvz", true)},
        {"text512kx4", doc("text512kx4.kvz", true)},
        {"drawn512k", [](const QString&) { paintLongTextSeals(1); }},
        {"drawn512kx4", [](const QString&) { paintLongTextSeals(4); }},
        {"stroke1mm", doc("stroke1mm.kvz", true)},
        {"stroke84m", doc("stroke84m.kvz", true)},
        {"budgetlib",
         [](const QString& dir) { openDocument(QDir(dir).filePath("Budget/budget.kvzl"), false, true); }},
        {"overbudget",
         [](const QString& dir) { openDocument(QDir(dir).filePath("Budget/over.kvz"), false); }},
        {"startup", startProgram},
    };
}

// The most memory this process has held, in kB.
qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("VmHWM:\\s*(\\d+) kB"));
    const QRegularExpressionMatch m = line.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// Peak memory and time of one case run once in a process of its own (this program).
struct Alone
{
    qint64 kb = -1;
    double ms = 0;
};
Alone runAlone(const char* name, const QString& dir)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(name), dir});
    child.waitForFinished(-1);
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    Alone a;
    const QRegularExpressionMatch kb = QRegularExpression(QStringLiteral("peak (\\d+) kB")).match(out);
    const QRegularExpressionMatch ms = QRegularExpression(QStringLiteral(": ([0-9.]+) ms")).match(out);
    if (kb.hasMatch())
        a.kb = kb.captured(1).toLongLong();
    if (ms.hasMatch())
        a.ms = ms.captured(1).toDouble();
    return a;
}

}  // namespace

int main(int argc, char* argv[])
{
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    setUpSealApplication(app, QLocale::system());
    SealDialogs::install(&g_dialogs);
    const auto all = cases();

    if (argc == 3 && std::strcmp(argv[1], "make") == 0) {
        makeFiles(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    if (argc == 3) {
        const auto it = all.find(argv[1]);
        if (it == all.end()) {
            std::fprintf(stderr, "unknown case %s\n", argv[1]);
            return 2;
        }
        QElapsedTimer t;
        t.start();
        it->second(QString::fromLocal8Bit(argv[2]));
        std::printf("%s: %.1f ms, peak %lld kB\n", argv[1], t.nsecsElapsed() / 1e6, peakKb());
        return 0;
    }

    const int reps = repetitionsFromArgs(argc, argv, 5);
    QTemporaryDir dir;
    makeFiles(dir.path());
    g_dialogs.quiet = true;
    const double floor = medianMs(reps, [&] { all.at("plain")(dir.path()); });
    std::printf("\n%-12s %12s %10s\n", "case", "median ms", "x plain");
    std::map<std::string, double> measured;
    for (const char* name : {"plain", "document", "drop", "icon4200", "blur1", "blur8", "text512k", "text512kx4",
                             "drawn512k", "drawn512kx4", "stroke1mm", "stroke84m", "budgetlib", "overbudget",
                             "startup"}) {
        const double ms = medianMs(reps, [&] { all.at(name)(dir.path()); });
        measured[name] = ms;
        std::printf("%-12s %12.1f %10.1f\n", name, ms, ms / floor);
    }
    std::printf("\n");
    // What opening such a file cost while it was read (its seals painted as they were), against
    // opening it now: the ratio is how many times faster the refusal is.
    printRatio("one 512K text: painted as opening it did", measured["drawn512k"], "open+paint of the file now",
               measured["text512k"], 0);
    printRatio("four 512K texts: painted as opening did", measured["drawn512kx4"], "open+paint of the file now",
               measured["text512kx4"], 0);
    // A text stroked 84 m wide is filled only where the page shows it: it costs about what a
    // bold one does.
    printRatio("text stroked 84 m wide: open+paint", measured["stroke84m"], "the same with a 1 mm stroke",
               measured["stroke1mm"], 0);
    // A page of pictures one too many is refused by the size its pictures declare, before one is
    // decoded; the largest page a read takes opens from a template library too.
    printRatio("refusing a page 4 megapixels past the bound", measured["overbudget"],
               "opening the plain document", measured["plain"], 0);
    printRatio("opening the largest page, as a library", measured["budgetlib"], "opening the plain document",
               measured["plain"], 0);
    std::printf("\npeak memory, each case alone in a process:\n");
    const Alone plain = runAlone("plain", dir.path());
    for (const char* name : {"plain", "overbudget", "budgetlib"}) {
        const Alone a = runAlone(name, dir.path());
        std::printf("%-12s %10lld kB %10.1f ms   x plain %6.2f\n", name, a.kb, a.ms,
                    plain.kb > 0 ? double(a.kb) / plain.kb : 0.0);
    }
    SealDialogs::install(nullptr);
    return 0;
}
