// What wide strokes cost on screen: the first paint of a 1600 x 1000 view (offscreen) just after
// a seal was added, at 25 %, 100 % and 1000 %, for seals whose strokes are as wide as the pages
// and files allow, each as a ratio to the same seal with 1 mm strokes painted in the same run:
// a round seal with 9999 texture lines 99999 mm wide, its icon with 9999 lines 99999 mm wide, a
// table with 9999 texture lines 100000 mm wide, a ring text of 4096 characters stroked 100 mm,
// and a frame line 99999 mm wide; then ten such seals in one page.
//
//     bench_widestrokes [repetitions] [case]

#include <QApplication>
#include <QGraphicsItem>
#include <QLocale>
#include <QScrollBar>

#include <cstdio>
#include <cstring>
#include <functional>

#include "app/AppStartup.h"
#include "bench/BenchTiming.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"

namespace {

// Makes one seal of a case: with its strokes as wide as the case asks, or 1 mm.
using MakeSeal = std::function<CSealBase*(bool wide)>;

struct Case
{
    const char* name;
    MakeSeal make;
};

CSealBase* roundSeal()
{
    return static_cast<CSealBase*>(createSeal(SEAL_YUANG));
}

QString ringText(int length)
{
    const QString chars = QStringLiteral("江北青禾软件公司");
    QString text;
    while (text.size() < length)
        text += chars;
    text.truncate(length);
    return text;
}

const Case kCases[] = {
    {"texture lines",
     [](bool wide) {
         CSealBase* s = roundSeal();
         s->mainKuang.wenLine.iLineNum = 9999;
         s->mainKuang.wenLine.dLineWidth = wide ? 99999 : 1;
         s->mainKuang.wenLine.bCreated = false;
         return s;
     }},
    {"icon lines",
     [](bool wide) {
         CSealBase* s = roundSeal();
         s->sealIcon.setWenXianNum(9999);
         s->sealIcon.setWenXianWidth(wide ? 99999 : 1);
         return s;
     }},
    {"table texture lines",
     [](bool wide) {
         auto* s = static_cast<CSealBase*>(createSeal(SEAL_TABLE));
         s->mainKuang.wenLine.iLineNum = 9999;
         s->mainKuang.wenLine.dLineWidth = wide ? 100000 : 1;
         s->mainKuang.wenLine.bCreated = false;
         return s;
     }},
    {"frame line",
     [](bool wide) {
         CSealBase* s = roundSeal();
         s->mainKuang.dLineWidth = wide ? 99999 : 1;
         return s;
     }},
    {"ring text 4096",
     [](bool wide) {
         CSealBase* s = roundSeal();
         CWenZi* t = s->getDiYiWenZi();
         t->text = ringText(4096);
         t->iPenWidth = wide ? 10000 : 100;
         t->bPtArrValid = false;
         return s;
     }},
};

// The first paint after `count` seals were added to a shown, empty page at `zoom`, the view on
// the first seal.
double firstPaintMs(const MakeSeal& make, bool wide, float zoom, int count)
{
    CMyMdiSubWindow win;
    win.resize(1600, 1000);
    win.setViewScale(zoom);
    win.show();
    LabelGraphicsView* view = win.getView();
    view->viewport()->grab();
    QList<QGraphicsItem*> seals;
    for (int i = 0; i < count; ++i) {
        CSealBase* s = make(wide);
        s->SetCenterPt(QPointF(40 + 50 * (i % 5), 40 + 50 * (i / 5)));
        seals << s;
    }
    QElapsedTimer t;
    t.start();
    view->addSealItems(seals);
    view->centerOn(seals.first()->sceneBoundingRect().center());
    view->viewport()->grab();
    return t.nsecsElapsed() / 1e6;
}

double medianFirstPaint(int reps, const MakeSeal& make, bool wide, float zoom, int count)
{
    std::vector<double> ms;
    for (int i = 0; i < std::max(1, reps); ++i)
        ms.push_back(firstPaintMs(make, wide, zoom, count));
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    setUpSealApplication(app, QLocale::system());
    const int reps = repetitionsFromArgs(argc, argv, 3);
    const char* only = argc > 2 ? argv[2] : nullptr;

    // One paint of each kind first, so fonts and caches are warm.
    for (const Case& c : kCases)
        firstPaintMs(c.make, false, 1, 1);

    std::printf("%-22s %6s %6s %12s %12s %8s\n", "case", "seals", "zoom", "wide ms", "1 mm ms", "ratio");
    for (const Case& c : kCases) {
        if (only && std::strcmp(only, c.name) != 0)
            continue;
        for (const int count : {1, 10}) {
            for (const float zoom : {0.25f, 1.0f, 10.0f}) {
                const double floor = medianFirstPaint(reps, c.make, false, zoom, count);
                const double wide = medianFirstPaint(reps, c.make, true, zoom, count);
                std::printf("%-22s %6d %5.0f%% %12.1f %12.1f %8.2f%s\n", c.name, count, zoom * 100, wide,
                            floor, wide / floor, wide / floor > 3 ? "  (goal <= 3)" : "");
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
