// Memory over a long session: the heap in use (what malloc has handed out and not taken back)
// while the user clicks from seal to seal with the property window open, and while documents are
// opened and closed. Each figure is taken after a first round that fills what is made once (fonts,
// pictures, the dialog's pages) and compared with the heap at that point: what is kept for good
// grows no further, so the figures stay flat however long the session runs.
//
// Run a Release build: bench_memory [clicks] (1500 selection changes, 300 documents by default)

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <malloc.h>

#include <cstdio>

#include "app/AppStartup.h"
#include "app/MainWindow.h"
#include "bench/BenchTiming.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "model/SealFactory.h"
#include "properties/CSealPropertyDlg.h"

namespace {

QAction* menuEntry(MainWindow& w, const char* text)
{
    for (QAction* menu : w.menuBar()->actions())
        for (QAction* a : menu->menu()->actions())
            if (a->text().section(QLatin1Char('\t'), 0, 0) == QString::fromUtf8(text))
                return a;
    std::fprintf(stderr, "no menu entry %s\n", text);
    std::exit(1);
}

double heapKb()
{
    // What is freed goes back to malloc's lists, never counted; trimming changes nothing here.
    return double(mallinfo2().uordblks) / 1024.0;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

CSealBase* addRoundSeal(CMyMdiSubWindow* doc, double x)
{
    auto* seal = qgraphicsitem_cast<CSealBase*>(createSeal(SEAL_YUANG));
    seal->SetCenterPt(QPointF(x, 60));
    QList<QGraphicsItem*> items{seal};
    doc->getView()->addSealItems(items);
    return seal;
}

void select(CMyMdiSubWindow* doc, QGraphicsItem* item)
{
    doc->getView()->clearSelectSealFlag();
    item->setSelected(true);
}

void printGrowth(const char* what, int rounds, double startKb, double endKb)
{
    std::printf("%-52s start %9.1f KB   end %9.1f KB   growth %8.1f KB   %7.1f bytes each  (goal: 0)\n",
                what, startKb, endKb, endKb - startKb, (endKb - startKb) * 1024.0 / rounds);
}

}  // namespace

int main(int argc, char* argv[])
{
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    setUpSealApplication(app, QLocale::system());
    const int clicks = repetitionsFromArgs(argc, argv, 1500);
    const int documents = std::max(1, clicks / 5);

    MainWindow w;
    w.show();
    settle();
    menuEntry(w, "属性工具")->trigger();
    QAction* newDocument = menuEntry(w, "新建(&N)");
    QAction* closeDocument = menuEntry(w, "关闭(&L)");

    // Clicking from seal to seal: every selection change rebuilds the element tree.
    newDocument->trigger();
    CMyMdiSubWindow* doc = w.getActiveMdiSubWin();
    CSealBase* seals[2] = {addRoundSeal(doc, 40), addRoundSeal(doc, 120)};
    auto clickRound = [&](int n) {
        for (int i = 0; i < n; ++i) {
            select(doc, seals[i % 2]);
            settle();
        }
    };
    clickRound(100);
    const double clickStart = heapKb();
    clickRound(clicks);
    const double clickEnd = heapKb();

    // Opening and closing documents, each with a seal selected while the window is open.
    auto documentRound = [&](int n) {
        for (int i = 0; i < n; ++i) {
            newDocument->trigger();
            CMyMdiSubWindow* d = w.getActiveMdiSubWin();
            select(d, addRoundSeal(d, 60));
            settle();
            d->setDocModidy(false);
            closeDocument->trigger();
            settle();
        }
    };
    documentRound(20);
    const double docStart = heapKb();
    documentRound(documents);
    const double docEnd = heapKb();

    std::printf("heap in use (mallinfo2), after a first round; property window shown\n");
    printGrowth(qPrintable(QStringLiteral("%1 selection changes").arg(clicks)), clicks, clickStart, clickEnd);
    printGrowth(qPrintable(QStringLiteral("%1 documents opened and closed").arg(documents)), documents, docStart,
                docEnd);
    return 0;
}
