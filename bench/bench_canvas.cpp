// Cost of the canvas on screen, each figure next to a floor measured in the same run:
// - a full repaint of a 1600 x 1000 view showing 20 mixed seals, against filling the view;
// - the same with 10 000 more seals on the page out of view, against the 20-seal repaint;
// - one drag step of one seal (a mouse move with the button held, up to the repaint it causes),
//   against a repaint on screen that only copies an image of that seal at screen size, on the
//   small page and on the page of 10 000 more seals. The bare copy onto an image is printed too:
//   it leaves out what any repaint costs (the paint event, the window's buffer, Qt's threads).
// The view is shown on the offscreen platform unless another is asked for.
//
// Run a Release build: bench_canvas [repetitions]

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>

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

// One step of dragging the seal at centreMm: the pointer moves 2 pixels and the view repaints.
double dragStep(LabelGraphicsView& view, const QPointF& centreMm)
{
    QWidget* vp = view.viewport();
    PaintCounter counter;
    vp->installEventFilter(&counter);
    const QPoint start = view.mapFromScene(centreMm * 100);
    auto send = [vp](QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(p), QPointF(vp->mapToGlobal(p)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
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
    const double stepSmall = dragStep(view, draggedCentre);
    printRatio("drag step of one seal, 20 seals on the page", stepSmall, "repaint copying the seal's image",
               shown, 3);

    addHiddenSeals(view);
    QCoreApplication::processEvents();
    const double many = fullRepaint(view);
    printRatio("full repaint, 20 seals and 10000 out of view", many, "full repaint, 20 seals", twenty, 1.5);
    const double stepMany = dragStep(view, draggedCentre);
    printRatio("drag step of one seal, 10020 seals on the page", stepMany, "repaint copying the seal's image",
               shown, 3);
    return 0;
}
