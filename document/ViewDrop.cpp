// LabelGraphicsView: the drop of dragged items. On a page where hundreds of seals lie over every
// spot, painting the part a drop touches again from all of them takes long. While the items are
// dragged, the page without them is painted where they lie, a few milliseconds at a time between
// the steps; the drop then copies it into the kept page and adds the items where they land,
// with the seals above them there.

#include "document/LabelGraphicsView.h"

#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>

#include "document/SealScreenCache.h"
#include "document/ViewDropPlan.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"

namespace {

// Puts items that lie beneath others into a page, one pixel row at a time. page holds the page
// without the items (opaque), moved the items alone and above the seals over them alone (both
// premultiplied, the size of page's part). With B the page beneath the items, page is
// above + (1 - a) B, so above over (moved over B) is
//     above + (1 - a) moved + (1 - m) (page - above),
// a the alpha of above and m that of moved: B itself is not needed.
void putUnderCover(QImage& page, const QPoint& at, const QImage& moved, const QImage& above)
{
    auto channel = [](int shift, QRgb p) { return int((p >> shift) & 0xff); };
    for (int y = 0; y < moved.height(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(page.scanLine(at.y() + y)) + at.x();
        const QRgb* m = reinterpret_cast<const QRgb*>(moved.constScanLine(y));
        const QRgb* a = reinterpret_cast<const QRgb*>(above.constScanLine(y));
        for (int x = 0; x < moved.width(); ++x) {
            if (qAlpha(m[x]) == 0)
                continue;
            const int aa = 255 - qAlpha(a[x]), ma = 255 - qAlpha(m[x]);
            QRgb result = 0xff000000u;
            for (int shift : {16, 8, 0}) {
                const int ac = channel(shift, a[x]);
                const int rest = std::max(0, channel(shift, out[x]) - ac);
                const int c = ac + (aa * channel(shift, m[x]) + 127) / 255 + (ma * rest + 127) / 255;
                result |= QRgb(std::min(255, c)) << shift;
            }
            out[x] = result;
        }
    }
}

} // namespace

void LabelGraphicsView::startDropPlan()
{
    cancelDropPlan();
    if (!keepPage)
        return;
    followViewport();
    scene.ensureScreenSeals();
    auto plan = std::make_unique<DropPlan>();
    QRectF extent;
    const QList<QGraphicsItem*> items = getSelectedItems();
    for (QGraphicsItem* item : items) {
        extent |= CMyScene::itemExtent(item);
        if (auto* seal = dynamic_cast<CSealBase*>(item))
            plan->moved.insert(seal);
        else if (auto* group = dynamic_cast<CZhuHeSeal*>(item))
            for (const CSealBase* member : group->members())
                plan->moved.insert(member);
    }
    plan->under = keptPixels(extent);
    if (plan->moved.isEmpty() || plan->under.isEmpty())
        return;
    plan->stack = scene.screenSealList();
    plan->transform = pageLayerTransform;
    plan->layerSize = pageLayer.size();
    const qreal ratio = pageLayer.devicePixelRatio();
    plan->beneath = QImage(plan->under.size() * ratio, QImage::Format_RGB32);
    plan->beneath.setDevicePixelRatio(ratio);
    dropPlan = std::move(plan);
    dropPlanTimer.start();
}

void LabelGraphicsView::cancelDropPlan()
{
    dropPlanTimer.stop();
    dropPlan.reset();
}

bool LabelGraphicsView::advanceDropPlan(qint64 budgetNs)
{
    DropPlan* plan = dropPlan.get();
    if (!plan)
        return true;
    QElapsedTimer clock;
    clock.start();
    QPainter p(&plan->beneath);
    p.setRenderHints(renderHints());
    p.setWorldTransform(plan->transform * QTransform::fromTranslate(-plan->under.x(), -plan->under.y()));
    const QRectF area = plan->transform.inverted().mapRect(QRectF(plan->under));
    if (!plan->backgroundDone) {
        p.save();
        drawBackground(&p, area);
        p.restore();
        plan->backgroundDone = true;
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    SealScreenCache& cache = SealScreenCache::instance();
    const size_t count = plan->stack.size();
    while (plan->next < count) {
        const CMyScene::ScreenSeal& s = plan->stack[plan->next++];
        if (!s.meets(area) || plan->moved.contains(s.seal))
            continue;
        // Each shows only within the items' extent: drawn there, not made into a picture.
        cache.draw(s.seal, &p, this, false);
        if (budgetNs > 0 && clock.nsecsElapsed() > budgetNs)
            break;
    }
    return plan->next >= count;
}

void LabelGraphicsView::prepareDropTarget(const QPointF& offset)
{
    if (!dropPlan || viewportTransform() != dropPlan->transform || pageLayerTransform != dropPlan->transform)
        return;
    const QTransform& t = dropPlan->transform;
    const QPointF shift = t.map(offset * 100) - t.map(QPointF(0, 0));
    const QRect landing =
        dropPlan->under.translated(shift.toPoint()).adjusted(-2, -2, 2, 2) & viewport()->rect();
    updatePageLayer(QRegion(landing) - QRegion(dropPlan->under));
}

bool LabelGraphicsView::composeDrop(const QRegion& staleBefore)
{
    const std::unique_ptr<DropPlan> plan = std::move(dropPlan);
    dropPlanTimer.stop();
    if (!plan || viewportTransform() != plan->transform || pageLayerTransform != plan->transform ||
        pageLayer.size() != plan->layerSize)
        return false;
    // Nothing but the dragged items may have changed since the press: the page painted beneath
    // them holds every other seal as it was then.
    const std::vector<CMyScene::ScreenSeal>& now = scene.screenSealList();
    if (now.size() != plan->stack.size())
        return false;
    QRectF landed;
    size_t first = now.size(), last = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        const CMyScene::ScreenSeal& s = now[i];
        if (s.seal != plan->stack[i].seal)
            return false;
        if (plan->moved.contains(s.seal)) {
            landed |= QRectF(QPointF(s.left, s.top), QPointF(s.right, s.bottom));
            first = std::min(first, i);
            last = i;
        } else if (!(s == plan->stack[i])) {
            return false;
        }
    }
    const QRect target = keptPixels(landed);
    // Where they land, the kept page must show the page as it was; only there is it the page
    // without them.
    if (first > last || !(QRegion(target) - QRegion(plan->under)).intersected(staleBefore).isEmpty())
        return false;
    advanceDropPlan(0);

    {
        QPainter p(&pageLayer);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(plan->under.topLeft(), plan->beneath);
    }
    if (!target.isEmpty()) {
        const QRectF area = plan->transform.inverted().mapRect(QRectF(target));
        bool mixed = false, covered = false;
        for (size_t i = first; i < now.size(); ++i) {
            if (plan->moved.contains(now[i].seal) || !now[i].meets(area))
                continue;
            (i < last ? mixed : covered) = true;
        }
        SealScreenCache& cache = SealScreenCache::instance();
        const qreal ratio = pageLayer.devicePixelRatio();
        auto layer = [&](bool movedOnes) {
            QImage image(target.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHints(renderHints());
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setWorldTransform(plan->transform * QTransform::fromTranslate(-target.x(), -target.y()));
            for (size_t i = first; i < now.size(); ++i) {
                const bool isMoved = plan->moved.contains(now[i].seal);
                if (isMoved == movedOnes && (isMoved || i > last) && now[i].meets(area))
                    cache.draw(now[i].seal, &p, this, isMoved);
            }
            return image;
        };
        if (mixed) {
            // Seals lie between the dragged ones there: the page is painted there anew.
            QPainter p(&pageLayer);
            p.setClipRect(target);
            p.setRenderHints(renderHints());
            p.setWorldTransform(plan->transform);
            paintPage(&p, QRegion(target));
        } else if (covered) {
            putUnderCover(pageLayer, (QPointF(target.topLeft()) * ratio).toPoint(), layer(true),
                          layer(false));
        } else {
            QPainter p(&pageLayer);
            p.drawImage(target.topLeft(), layer(true));
        }
    }
    const QRegion done = QRegion(plan->under) + QRegion(target);
    pageLayerStale -= done;
    viewport()->update(done);
    return true;
}
