// Cost of the canvas on screen, each figure next to a floor measured in the same run:
// - a full repaint of a 1600 x 1000 view showing 20 mixed seals, against filling the view;
// - the same with 10 000 more seals on the page out of view, against the 20-seal repaint;
// - one drag step of one seal (a mouse move with the button held, up to the repaint it causes),
//   against a repaint on screen that only copies an image of that seal at screen size, on the
//   small page and on the page of 10 000 more seals, and the one against the other: a step's work
//   follows the selection, not the page. The bare copy onto an image is printed too: it leaves
//   out what any repaint costs (the paint event, the window's buffer, Qt's threads);
// - on a page of 1 000 seals heaped in view, each lying over most of the others, the drop of a
//   dragged seal (the release, up to the repaint it causes), against a repaint of the whole view
//   there: a drop repaints where the seal was and where it lands, from the seals' pictures.
// The view is shown on the offscreen platform unless another is asked for.
//
// Run a Release build: bench_canvas [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>
#include <algorithm>

#include "bench/BenchTiming.h"
#include "document/LabelGraphicsView.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "model/SealPlatform.h"

namespace {

int g_reps = 40;

double timeIt(const std::function<void()>& run)
{
    return medianMs(g_reps, run);
}

const QSize kViewport(1600, 1000);

// Counts the paint events of a widget, so a step can wait for the repaint it caused.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The seal kinds and looks a page mixes: both faces, blur, mirror, a turn and an icon.
CSealBase* mixedSeal(int i, const QPointF& centreMm)
{
    static const int kinds[] = {SEAL_YUANG,  SEAL_ELLIPSE, SEAL_SIZIF, SEAL_FCW,     SEAL_SANJIAO,
                                SEAL_YUANCW, SEAL_FAPZY,   SEAL_SANZI, SEAL_LINXING, SEAL_ZZTAX};
    auto* seal = dynamic_cast<CSealBase*>(createSeal(kinds[i % 10]));
    if (!seal)
        return nullptr;
    seal->SetCenterPt(centreMm);
    switch (i % 5) {
    case 1:
        seal->SetYangSeal(false);
        break;
    case 2:
        seal->SetNoice(10);
        break;
    case 3:
        seal->SetMirror(true);
        seal->rotation = 30;
        break;
    case 4:
        seal->SetHasIcon(true);
        seal->SetStarIcon(true);
        break;
    default:
        break;
    }
    return seal;
}

// A view whose viewport is exactly kViewport, at zoom 1, scrolled to the page's top left.
void setUpView(LabelGraphicsView& view)
{
    view.setPageSize(QSizeF(42000, 60000));
    view.setScale(1);
    view.resize(kViewport);
    view.show();
    QCoreApplication::processEvents();
    view.resize(kViewport * 2 - view.viewport()->size());
    QCoreApplication::processEvents();
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
}

// 20 seals in a 5 x 4 grid over the visible part of the page (about 420 x 260 mm at zoom 1).
void addVisibleSeals(LabelGraphicsView& view)
{
    QList<QGraphicsItem*> items;
    for (int i = 0; i < 20; ++i) {
        if (CSealBase* seal = mixedSeal(i, QPointF(40 + (i % 5) * 80, 35 + (i / 5) * 60)))
            items << seal;
    }
    view.addSealItems(items);
}

// 10 000 seals on the part of the page below the view.
void addHiddenSeals(LabelGraphicsView& view)
{
    QList<QGraphicsItem*> items;
    for (int i = 0; i < 10000; ++i) {
        if (CSealBase* seal = mixedSeal(i, QPointF(25 + (i % 100) * 3.7, 320 + (i / 100) * 2.6)))
            items << seal;
    }
    view.addSealItems(items);
}

// The whole view painted anew: the canvas and every seal in view (from its screen picture). The
// scene's page is set again to the size it has, which tells the view that all of it may have
// changed and leaves the view where it is.
double fullRepaint(LabelGraphicsView& view)
{
    CMyScene* scene = view.getScene();
    return timeIt([&] {
        scene->setPageSize(scene->getPageSize());
        view.viewport()->repaint();
    });
}

// A repaint of the whole view with nothing changed (a window moved off it): the page as kept.
double exposeRepaint(LabelGraphicsView& view)
{
    return timeIt([&] { view.viewport()->repaint(); });
}

void sendMouse(QWidget* vp, QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(p), QPointF(vp->mapToGlobal(p)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(vp, &e);
}

// One step of dragging the seal at centreMm: the pointer moves 2 pixels and the view repaints.
double dragStep(LabelGraphicsView& view, const QPointF& centreMm)
{
    QWidget* vp = view.viewport();
    PaintCounter counter;
    vp->installEventFilter(&counter);
    const QPoint start = view.mapFromScene(centreMm * 100);
    auto send = [vp](QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons) {
        sendMouse(vp, type, p, buttons);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    QCoreApplication::processEvents();
    int step = 0;
    const double ms = timeIt([&] {
        ++step;
        const int before = counter.paints;
        send(QEvent::MouseMove, start + QPoint(2 * (step % 20), step % 3), Qt::LeftButton);
        for (int i = 0; i < 10 && counter.paints == before; ++i)
            QCoreApplication::processEvents();
    });
    send(QEvent::MouseButtonRelease, start, Qt::NoButton);
    QCoreApplication::processEvents();
    vp->removeEventFilter(&counter);
    // Every step must have been painted, or the figure would time the mouse alone.
    if (counter.paints < step)
        std::printf("(only %d of %d steps repainted)\n", counter.paints, step);
    return ms;
}

// The floor of a full repaint: filling an image the size of the view.
double fillView()
{
    QImage surface(kViewport, QImage::Format_ARGB32_Premultiplied);
    return timeIt([&] {
        QPainter p(&surface);
        p.fillRect(surface.rect(), Qt::white);
    });
}

// An image of the seal as the view shows it, and where on the viewport it lies.
QImage sealImage(LabelGraphicsView& view, CSealBase& seal, QRect* where)
{
    const QRect r = view.mapFromScene(seal.boundingRect()).boundingRect();
    QImage image(r.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(view.viewportTransform() * QTransform::fromTranslate(-r.x(), -r.y()));
    seal.DrawObject(&p);
    *where = r;
    return image;
}

// Copying an image of the seal at screen size onto a surface the size of the view.
double copySealImage(LabelGraphicsView& view, CSealBase& seal)
{
    QRect r;
    const QImage image = sealImage(view, seal, &r);
    QImage surface(kViewport, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::white);
    return timeIt([&] {
        QPainter p(&surface);
        p.drawImage(r.topLeft(), image);
    });
}

// A widget the size of the view whose repaint copies the seal's image and nothing else.
class SealImageWidget : public QWidget
{
public:
    QImage image;
    QRect where;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter p(this);
        p.drawImage(where.topLeft(), image);
    }
};

// The floor of a drag step: the same repaint of the seal's area on screen, asked for, waited
// for and painted as the view's, that only copies the seal's image.
double repaintSealImage(LabelGraphicsView& view, CSealBase& seal)
{
    SealImageWidget widget;
    widget.image = sealImage(view, seal, &widget.where);
    widget.setAttribute(Qt::WA_OpaquePaintEvent);
    widget.resize(kViewport);
    widget.show();
    QCoreApplication::processEvents();
    const double ms = timeIt([&] {
        const int before = widget.paints;
        widget.update(widget.where);
        for (int i = 0; i < 10 && widget.paints == before; ++i)
            QCoreApplication::processEvents();
    });
    return ms;
}

// A page crowded as a sheet of trial impressions: seals in view heaped on a square of `side` mm.
// 1 000 of them on 60 mm lie each over most of the others. No blur: a blurred seal's raster is
// another budget's business.
void addDenseSeals(LabelGraphicsView& view, int count, double side)
{
    QList<QGraphicsItem*> items;
    quint32 next = 12345;
    auto unit = [&next] {
        next = next * 1103515245u + 12345u;
        return double((next >> 8) & 0xffff) / 65535.0;
    };
    for (int i = 0; i < count; ++i) {
        const QPointF centre(40 + side * unit(), 40 + side * unit());
        if (CSealBase* seal = mixedSeal(i % 5 == 2 ? i + 1 : i, centre))
            items << seal;
    }
    view.addSealItems(items);
}

// Lets every repaint asked for so far happen.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Drops of the seal at centreMm: the time from the release of the button until the view has
// painted what it causes. A drag takes `steps` steps to `reach` pixels away, each waited for as a
// hand moving at screen rate would be (some 16 ms), or none at all; the drags go back and forth,
// so the seal lands where the page lies as crowded. Also timed: the press with the first step.
struct DropTimes
{
    double drop = 0;  // median, ms
    double worst = 0; // ms
    double press = 0; // median, ms
};

DropTimes dropSeal(LabelGraphicsView& view, QPointF centreMm, const QPoint& reach, int steps, bool paced,
                   int drops)
{
    QWidget* vp = view.viewport();
    PaintCounter counter;
    vp->installEventFilter(&counter);
    std::vector<double> dropMs, pressMs;
    QPoint at = view.mapFromScene(centreMm * 100);
    auto waitForPaint = [&](int before) {
        for (int i = 0; i < 10 && counter.paints == before; ++i)
            QCoreApplication::processEvents();
    };
    for (int n = 0; n < drops; ++n) {
        const QPoint way = n % 2 ? -reach : reach;
        QElapsedTimer t;
        t.start();
        for (int i = 1; i <= steps; ++i) {
            QElapsedTimer step;
            step.start();
            const int before = counter.paints;
            if (i == 1)
                sendMouse(vp, QEvent::MouseButtonPress, at, Qt::LeftButton);
            sendMouse(vp, QEvent::MouseMove, at + way * i / steps, Qt::LeftButton);
            waitForPaint(before);
            if (i == 1)
                pressMs.push_back(t.nsecsElapsed() / 1e6);
            while (paced && step.nsecsElapsed() < 16'000'000)
                QCoreApplication::processEvents();
        }
        at += way;
        const int before = counter.paints;
        t.restart();
        sendMouse(vp, QEvent::MouseButtonRelease, at, Qt::NoButton);
        waitForPaint(before);
        dropMs.push_back(t.nsecsElapsed() / 1e6);
        settle();
    }
    vp->removeEventFilter(&counter);
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    DropTimes times;
    times.drop = median(dropMs);
    times.worst = *std::max_element(dropMs.begin(), dropMs.end());
    times.press = median(pressMs);
    return times;
}

// A click on the seal at centreMm (press and release, no move): the same undoable step as a drop.
double clickSeal(LabelGraphicsView& view, const QPointF& centreMm)
{
    QWidget* vp = view.viewport();
    const QPoint at = view.mapFromScene(centreMm * 100);
    return medianMs(9, [&] {
        sendMouse(vp, QEvent::MouseButtonPress, at, Qt::LeftButton);
        sendMouse(vp, QEvent::MouseButtonRelease, at, Qt::NoButton);
        settle();
    });
}

// The pass over the page's items that every edit ends with (refreshing the
// marking and looking for what changed), here with nothing changed.
double editPass(LabelGraphicsView& view)
{
    return medianMs(9, [&] {
        view.update();
        settle();
    });
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    installSealFontSubstitutions();
    g_reps = repetitionsFromArgs(argc, argv, g_reps);
    std::printf("view %d x %d pixels at zoom 1, %d repetitions, median per run\n", kViewport.width(),
                kViewport.height(), g_reps);

    LabelGraphicsView view;
    setUpView(view);
    addVisibleSeals(view);
    auto* dragged = dynamic_cast<CSealBase*>(view.getLayerItems().last());
    const QPointF draggedCentre = dragged->GetCenterPt();

    const double fill = fillView();
    const double twenty = fullRepaint(view);
    printRatio("full repaint, 20 mixed seals", twenty, "fill of the view", fill, 10);
    std::printf("(a repaint of the view with nothing changed, as when uncovered: %.3f ms)\n",
                exposeRepaint(view));
    const double copy = copySealImage(view, *dragged);
    const double shown = repaintSealImage(view, *dragged);
    std::printf("copying the dragged seal's image: %.3f ms onto an image, %.3f ms as a repaint on screen\n",
                copy, shown);
    // A step repaints the exposed parts of the page from the seals' pictures, not from a copy of
    // the page, so its ratio to a bare copy is shown for what it costs; the goal is that it does
    // not grow with seals out of view.
    const double stepSmall = dragStep(view, draggedCentre);
    printRatio("drag step of one seal, 20 seals on the page", stepSmall, "repaint copying the seal's image",
               shown, 0);

    addHiddenSeals(view);
    QCoreApplication::processEvents();
    const double many = fullRepaint(view);
    printRatio("full repaint, 20 seals and 10000 out of view", many, "full repaint, 20 seals", twenty, 1.5);
    const double stepMany = dragStep(view, draggedCentre);
    printRatio("drag step of one seal, 10020 seals on the page", stepMany, "repaint copying the seal's image",
               shown, 0);
    printRatio("drag step of one seal, 10020 seals on the page", stepMany, "the same step, 20 seals on the page",
               stepSmall, 1.5);

    // The crowded page: another view, so the figures above keep their own page.
    LabelGraphicsView dense;
    setUpView(dense);
    constexpr int kHeap = 1000;
    addDenseSeals(dense, kHeap, 60);
    QElapsedTimer first;
    first.start();
    settle();
    std::printf("(crowded page of %d seals in view: first paint %.0f ms)\n", kHeap, first.nsecsElapsed() / 1e6);
    const QList<QGraphicsItem*> heap = dense.getLayerItems();
    // The top seal, and one from the middle of the stack with hundreds above and below it.
    const double whole = fullRepaint(dense);
    std::printf("(an edit's pass over the items there, with nothing changed: %.3f ms)\n", editPass(dense));
    for (QGraphicsItem* item : {heap.first(), heap.at(heap.size() / 2)}) {
        auto* seal = dynamic_cast<CSealBase*>(item);
        const bool top = item == heap.first();
        const DropTimes paced = dropSeal(dense, seal->GetCenterPt(), QPoint(60, 25), 20, true, 6);
        std::printf(
            "%s: drag of 20 steps at screen rate: press and first step %.1f ms, drops %.1f ms (worst %.1f "
            "ms)\n",
            top ? "top seal" : "seal under 500", paced.press, paced.drop, paced.worst);
        printRatio(top ? "drop of the top seal, 1000 heaped" : "drop of a seal under 500, 1000 heaped",
                   paced.drop, "full repaint, 1000 heaped", whole, 0);
        const DropTimes flick = dropSeal(dense, seal->GetCenterPt(), QPoint(60, 25), 2, false, 4);
        std::printf(
            "  dropped right after a flick of 2 steps: %.1f ms (worst %.1f ms); a click on it: %.1f ms\n",
            flick.drop, flick.worst, clickSeal(dense, seal->GetCenterPt()));
    }
    return 0;
}
