// Cost of a document's files and of its selection image: saving and opening a ".kvz" of 1,
// 100 and 1000 round company seals (texts laid out) through the document window, and the
// 600 dpi image of one selected seal. The per-seal figures show what one more item costs;
// a save also pays a fixed price for writing safely (a temporary file synced to disk and renamed),
// which is most of the time of a small page.
//
// Run a Release build: bench_docfiles [repetitions]

#include <QApplication>
#include <QFileInfo>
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
    QList<QGraphicsItem*> items;
    for (int i = 0; i < count; ++i) {
        auto* seal = dynamic_cast<CSealBase*>(createSeal(SEAL_YUANG));
        if (!seal)
            continue;
        seal->SetCenterPt(QPointF(25 + (i % 4) * 45, 25 + (i / 4 % 6) * 45));
        items << seal;
    }
    win.getView()->addSealItems(items);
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

    SealDialogs::install(nullptr);
    setSealProgramDir(QString());
    return 0;
}
