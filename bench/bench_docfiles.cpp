// Cost of a document's files and of its selection image: saving and opening a ".kvz" of 1,
// 100 and 1000 round company seals (texts laid out) through the document window, and the
// 600 dpi image of one selected seal. The per-seal figures show what one more item costs;
// a save also pays a fixed price for writing safely (a temporary file synced to disk and renamed),
// which is most of the time of a small page. Two figures stand next to a floor from the same run:
// the 600 dpi image against drawing the same seal's vectors into a bare image of that size, and
// opening and closing a page of 30 000 seals against one of 1 000, per seal.
//
// Run a Release build: bench_docfiles [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "model/SealDialogs.h"
#include "bench/BenchTiming.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "model/SealPlatform.h"

namespace {

int g_reps = 20;

double timeIt(const std::function<void()>& run)
{
    return medianMs(g_reps, run);
}

// Answers every file dialog with one path and every question with "否".
class FixedPathDialogs : public SealDialogs
{
public:
    QString path;
    QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return path; }
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return path; }
    bool askYesNo(QWidget*, QMessageBox::Icon, const QString&, const QString&) override { return false; }
    Answer askYesNoCancel(QWidget*, QMessageBox::Icon, const QString&, const QString&) override { return No; }
    void showMessage(QWidget*, QMessageBox::Icon, const QString& title, const QString& text) override
    {
        std::printf("message: %s %s\n", qPrintable(title), qPrintable(text));
    }
    QColor getColor(const QColor&, QWidget*, const QString&) override { return QColor(); }
    QAction* execMenu(QMenu*, const QPoint&) override { return nullptr; }
    int execDialog(QDialog*) override { return 0; }
};

void fillPage(CMyMdiSubWindow& win, int count)
{
    // Enough places for every count: a page of 30 000 seals holds them in rows of 100.
    QList<QGraphicsItem*> items;
    for (int i = 0; i < count; ++i) {
        auto* seal = dynamic_cast<CSealBase*>(createSeal(SEAL_YUANG));
        if (!seal)
            continue;
        seal->SetCenterPt(QPointF(25 + (i % 100) * 1.8, 25 + (i / 100) * 0.9));
        items << seal;
    }
    win.getView()->addSealItems(items);
}

// Milliseconds of opening a saved page of `count` seals into a new window and closing it, the best
// of a few runs (the large page takes seconds). The close is the window's deletion.
struct OpenClose
{
    double open = 0;
    double close = 0;
};

OpenClose openAndClose(FixedPathDialogs& dialogs, const QString& path, int count, int runs)
{
    dialogs.path = path;
    {
        CMyMdiSubWindow win;
        fillPage(win, count);
        win.saveAs();
    }
    OpenClose best{1e300, 1e300};
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        auto* win = new CMyMdiSubWindow;
        win->openFile();
        const double open = t.nsecsElapsed() / 1e6;
        t.restart();
        delete win;
        const double close = t.nsecsElapsed() / 1e6;
        if (open + close < best.open + best.close)
            best = {open, close};
    }
    return best;
}

}  // namespace

int main(int argc, char* argv[])
{
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    installSealFontSubstitutions();
    g_reps = repetitionsFromArgs(argc, argv, g_reps);

    QTemporaryDir dir;
    FixedPathDialogs dialogs;
    SealDialogs::install(&dialogs);
    setSealProgramDir(dir.path());

    std::printf("%-34s %10s %10s %12s\n", "document", "save ms", "open ms", "bytes");
    for (int count : {1, 100, 1000}) {
        dialogs.path = dir.filePath(QStringLiteral("page%1.kvz").arg(count));
        CMyMdiSubWindow win;
        fillPage(win, count);
        const double save = timeIt([&] {
            win.setDocModidy(true);
            win.saveAs();
        });
        const double open = timeIt([&] {
            CMyMdiSubWindow reopened;
            reopened.openFile();
        });
        std::printf("%5d seals %22s %10.3f %10.3f %12lld\n", count, "", save, open,
                    QFileInfo(dialogs.path).size());
        std::printf("%5s per seal %20s %10.4f %10.4f\n", "", "", save / count, open / count);
    }
    std::printf("(open includes making and deleting the window; a window with no items costs:)\n");
    std::printf("%-34s %21.3f\n", "empty window made and deleted", timeIt([] { CMyMdiSubWindow w; }));

    CMyMdiSubWindow win;
    fillPage(win, 1);
    for (QGraphicsItem* item : win.getAllSeals())
        item->setSelected(true);
    QSize size;
    const double image = timeIt([&] { size = win.selectedItemsToImg(600, true, false).size(); });
    const double clear = timeIt([&] { win.selectedItemsToImg(600, true, true); });
    std::printf("\n600 dpi image of one seal (%d x %d px): %.3f ms, with transparency %.3f ms\n", size.width(),
                size.height(), image, clear);
    // The floor: the same seal's vectors drawn at 600 dpi into a bare image of the same size.
    auto* seal = dynamic_cast<CSealBase*>(win.getAllSeals().first());
    const QRectF b = win.getSelectedBround();
    QImage bare(size, QImage::Format_ARGB32_Premultiplied);
    const double vectors = timeIt([&] {
        bare.fill(Qt::white);
        QPainter p(&bare);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(2, 2);
        p.scale(600 / 2540.0, 600 / 2540.0);
        p.translate(-b.topLeft());
        seal->DrawObject(&p);
    });
    printRatio("600 dpi selection image, round company seal", image, "bare vector draw, same size", vectors,
               1.5);

    std::printf("\nopen and close of a page (best of runs):\n");
    const OpenClose small = openAndClose(dialogs, dir.filePath(QStringLiteral("small.kvz")), 1000, 5);
    const OpenClose large = openAndClose(dialogs, dir.filePath(QStringLiteral("large.kvz")), 30000, 2);
    std::printf("%6d seals: open %9.3f ms, close %9.3f ms\n", 1000, small.open, small.close);
    std::printf("%6d seals: open %9.3f ms, close %9.3f ms\n", 30000, large.open, large.close);
    printRatio("open, per seal, 30000 seals", large.open / 30000, "open, per seal, 1000 seals",
               small.open / 1000, 1.3);
    printRatio("close, per seal, 30000 seals", large.close / 30000, "close, per seal, 1000 seals",
               small.close / 1000, 1.3);
    printRatio("open and close, per seal, 30000 seals", (large.open + large.close) / 30000,
               "open and close, per seal, 1000 seals", (small.open + small.close) / 1000, 1.3);

    SealDialogs::install(nullptr);
    setSealProgramDir(QString());
    return 0;
}
