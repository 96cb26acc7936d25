#include <QtTest>

#include <QBackingStore>
#include <QImage>
#include <QMdiArea>
#include <QMouseEvent>
#include <QScrollBar>

#include "document/CEditChangeWenZi.h"
#include "document/CMyMdiSubWindow.h"
#include "document/CanvasGeometry.h"
#include "document/LabelGraphicsView.h"
#include "document/SealScreenCache.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "support/CTestSeal.h"
#include "support/ScreenPixels.h"
#include "support/SealTestMain.h"

// The canvas on screen draws seals from pictures kept at the zoom they are shown at, and
// repaints only what an edit touched. Both are checked against the page drawn afresh as vectors:
// what the screen shows (the window's buffer, as the repaints left it) must be that.
class TestScreenCache : public QObject
{
    Q_OBJECT

private slots:
    void init() { SealScreenCache::instance().clear(); }
    void cleanup() { SealScreenCache::instance().setBudget(SealScreenCache::kDefaultBudget); }

    void picturesLookLikeVectors_data();
    void picturesLookLikeVectors();
    void editsShowAtOnce_data();
    void editsShowAtOnce();
    void scrollingAndZoomingKeepTheScreenRight();
    void staysWithinItsBound();
    void tooLargeForAPictureIsDrawnAsVectors();
    void membersReleasedInPlaceArePainted();
    void dropsShowThePageAsARepaintWould_data();
    void dropsShowThePageAsARepaintWould();
    void aDropRepaintsOnlyWhereTheSealWasAndLands();
    void switchingDocumentsKeepsEachScreenRight();
    void aDraggedFrameLooksAsDrawnAnew_data();
    void aDraggedFrameLooksAsDrawnAnew();
};

namespace {

const char* const kPicture = ":/icon/rc/icon/3005.gif";

CSealBase* makeSeal(int kind, const QPointF& centreMm)
{
    auto* seal = dynamic_cast<CSealBase*>(createSeal(kind));
    if (seal)
        seal->SetCenterPt(centreMm);
    return seal;
}

// A page of every look a seal can have: yang, yin, blurred, mirrored, turned, embossed, with an
// icon picture, a group and a free text.
QList<QGraphicsItem*> mixedSeals()
{
    QList<QGraphicsItem*> items;
    items << makeSeal(SEAL_YUANG, {65, 25});
    CSealBase* yin = makeSeal(SEAL_SIZIF, {105, 25});
    yin->SetYangSeal(false);
    CSealBase* blurred = makeSeal(SEAL_ELLIPSE, {25, 65});
    blurred->SetNoice(15);
    CSealBase* mirrored = makeSeal(SEAL_FCW, {65, 65});
    mirrored->SetMirror(true);
    CSealBase* turned = makeSeal(SEAL_SANJIAO, {105, 65});
    turned->rotation = 30;
    CSealBase* withIcon = makeSeal(SEAL_YUANCW, {25, 100});
    withIcon->SetHasIcon(true);
    withIcon->sealIcon.LoadIconBmp(QString::fromLatin1(kPicture));
    // Embossed: the seal pressed into its icon's picture, which lies on the page from the origin.
    CSealBase* embossed = makeSeal(SEAL_LIANGZI, {20, 20});
    embossed->SetHasIcon(true);
    embossed->sealIcon.LoadIconBmp(QString::fromLatin1(kPicture));
    embossed->bEmboss = true;
    auto* group = new CZhuHeSeal;
    group->addToGroup({makeSeal(SEAL_HENGLIANGZIF, {90, 100}), makeSeal(SEAL_SANZI, {115, 105})});
    CSealBase* text = makeSeal(SEAL_SHUPWENZI, {65, 100});
    items << yin << blurred << mirrored << turned << withIcon << embossed << group << text;
    return items;
}

// Lets the repaints asked for so far happen.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A shown canvas of an A4 page at a zoom, scrolled to the page's top left.
struct Canvas
{
    explicit Canvas(float zoom)
    {
        view.resize(1200, 900);
        // Flush with the corner, not centred: the page's pixels then lie at whole pixel offsets
        // in the screen and in the reference alike.
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setPageSize(QSizeF(21000, 29700));
        view.setScale(zoom);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("canvas not exposed");
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->minimum());
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->minimum());
        settle();
    }
    LabelGraphicsView view;
};

// What the screen shows of a widget: its part of the window's buffer as the repaints left it.
QImage onScreen(QWidget* w)
{
    return shownPixels(w);
}

// The viewport's part of the page drawn afresh as vectors, by the scene's own passes, leaving the
// screen's pictures as they are.
QImage asVectors(LabelGraphicsView& view)
{
    QImage img(view.viewport()->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    const QRectF target(img.rect());
    view.getScene()->render(&p, target, view.viewportTransform().inverted().mapRect(target),
                            Qt::IgnoreAspectRatio);
    return img;
}

QImage painted(LabelGraphicsView& view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How far two pictures of the same size are apart: the largest difference of a channel, and
// the share of pixels with a channel more than 16 apart.
struct Difference
{
    int largest = 0;
    double share = 0;
};

Difference difference(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size() || a.isNull()) {
        d.largest = 255;
        d.share = 1;
        return d;
    }
    qint64 far = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int m =
                std::max({std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                          std::abs(qBlue(pa[x]) - qBlue(pb[x]))});
            d.largest = std::max(d.largest, m);
            far += m > 16;
        }
    }
    d.share = double(far) / (qint64(a.width()) * a.height());
    return d;
}

// Pictures and vectors differ at most by the rounding of blending a seal onto the page in one
// go instead of shape by shape.
bool alike(const QImage& a, const QImage& b)
{
    const Difference d = difference(a, b);
    if (d.largest <= 6)
        return true;
    qWarning("largest channel difference %d, %.5f of the pixels more than 16 apart", d.largest, d.share);
    if (qEnvironmentVariableIsSet("SEAL_DUMP")) {
        static int n = 0;
        a.save(QString("/tmp/i20scratch/a%1.png").arg(n));
        b.save(QString("/tmp/i20scratch/b%1.png").arg(n));
        QRect box;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        qWarning("dump %d: differing box %d %d %d %d", n, box.x(), box.y(), box.width(), box.height());
        ++n;
    }
    return false;
}

// Pixels of seal red.
int redPixels(const QImage& img)
{
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            red += qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100;
        }
    return red;
}

QPoint toViewport(LabelGraphicsView& view, const QPointF& scenePt)
{
    return view.mapFromScene(scenePt);
}

void mouse(LabelGraphicsView& view, QEvent::Type type, const QPointF& scenePt, Qt::MouseButtons held)
{
    QWidget* vp = view.viewport();
    const QPoint p = toViewport(view, scenePt);
    QMouseEvent e(type, QPointF(p), QPointF(vp->mapToGlobal(p)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(vp, &e);
}

// A drag with the left button in steps, repainting after each, as a hand would.
void drag(LabelGraphicsView& view, const QPointF& from, const QPointF& to)
{
    mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
    settle();
    for (int i = 1; i <= 6; ++i) {
        mouse(view, QEvent::MouseMove, from + (to - from) * i / 6.0, Qt::LeftButton);
        settle();
    }
    mouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
    settle();
}

// A heap of seals overlapping one another many times over, as on a sheet of trial impressions:
// mixed kinds, faces and turns, on some 50 mm square round (70, 60) mm.
QList<QGraphicsItem*> heapOfSeals(int count)
{
    static const int kinds[] = {SEAL_YUANG, SEAL_SIZIF, SEAL_ELLIPSE, SEAL_FCW, SEAL_SANJIAO, SEAL_SANZI};
    QList<QGraphicsItem*> items;
    for (int i = 0; i < count; ++i) {
        CSealBase* seal = makeSeal(kinds[i % 6], {45.0 + (i * 37) % 50, 35.0 + (i * 23) % 50});
        if (i % 4 == 1)
            seal->SetYangSeal(false);
        if (i % 5 == 3)
            seal->rotation = 20;
        items << seal;
    }
    return items;
}

// Selects exactly the items and shows their marking, as a click on each would.
void selectOnly(LabelGraphicsView& view, const QList<QGraphicsItem*>& items)
{
    view.getScene()->clearSelection();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    view.update();
    settle();
}

} // namespace

void TestScreenCache::picturesLookLikeVectors_data()
{
    QTest::addColumn<float>("zoom");
    QTest::newRow("25 %") << 0.25f;
    QTest::newRow("100 %") << 1.0f;
    QTest::newRow("230 %") << 2.3f;
}

void TestScreenCache::picturesLookLikeVectors()
{
    QFETCH(float, zoom);
    Canvas c(zoom);
    QList<QGraphicsItem*> items = mixedSeals();
    c.view.addSealItems(items);
    settle();

    // The first paint makes the pictures, the second copies them.
    const QImage first = painted(c.view);
    QVERIFY(SealScreenCache::instance().pictureCount() >= 8);
    const QImage second = painted(c.view);
    const QImage vectors = asVectors(c.view);
    QVERIFY(alike(first, vectors));
    QVERIFY(alike(second, vectors));
    // The screen itself, repainted piece by piece as the seals arrived, shows the same.
    QVERIFY(alike(onScreen(c.view.viewport()), vectors));
    // And the seals are there: plenty of red ink.
    QVERIFY2(redPixels(vectors) > 500, qPrintable(QString::number(redPixels(vectors))));
}

void TestScreenCache::editsShowAtOnce_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("text, as the property pages write it") << "text";
    QTest::newRow("colour") << "colour";
    QTest::newRow("move by dragging") << "move";
    QTest::newRow("resize by a handle") << "resize";
    QTest::newRow("undo of a move") << "undo move";
    QTest::newRow("undo of a text, the seal no longer selected") << "undo text";
    QTest::newRow("selection") << "select";
    QTest::newRow("bring to top") << "top";
    QTest::newRow("delete and undo") << "delete";
}

void TestScreenCache::editsShowAtOnce()
{
    QFETCH(QString, edit);
    CMyMdiSubWindow win;
    win.resize(1000, 800);
    win.setPageSize(QSizeF(21000, 29700));
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    LabelGraphicsView& view = *win.getView();
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    CSealBase* seal = makeSeal(SEAL_YUANG, {60, 50});
    CSealBase* other = makeSeal(SEAL_SIZIF, {82, 50}); // overlapping the round seal's right edge
    QList<QGraphicsItem*> items{other, seal};
    view.addSealItems(items);
    settle();
    seal->setSelected(true);
    win.updateView();
    settle();
    QImage before = onScreen(view.viewport());
    QVERIFY(alike(before, asVectors(view)));

    const QPointF centre = seal->GetCenterPt() * 100;
    if (edit == "text") {
        seal->getDiYiWenZi()->text = QStringLiteral("另一家公司");
        win.setDocModidy(true);
        win.updateView();
    } else if (edit == "colour") {
        win.setSelectedItemColor(QColor(0, 0, 255));
    } else if (edit == "move") {
        drag(view, centre, centre + QPointF(-1500, 1200));
    } else if (edit == "resize") {
        const QRectF b = seal->boundingRect();
        drag(view, b.bottomRight(), b.bottomRight() + QPointF(-1000, -800));
    } else if (edit == "undo move") {
        drag(view, centre, centre + QPointF(-1500, 1200));
        settle();
        before = onScreen(view.viewport());
        QVERIFY(alike(before, asVectors(view)));
        win.OnUnDo();
    } else if (edit == "undo text") {
        CWenZi old = CWenZi::standard();
        old = *seal->getDiYiWenZi();
        seal->getDiYiWenZi()->text = QStringLiteral("另一家公司");
        win.setDocModidy(true);
        win.updateView();
        view.recordOperate(new CEditChangeWenZi(&view, seal->getDiYiWenZi(), old));
        settle();
        view.getScene()->clearSelection();
        win.updateView();
        settle();
        win.OnUnDo();
    } else if (edit == "select") {
        view.getScene()->clearSelection();
        other->setSelected(true);
        win.updateView();
    } else if (edit == "top") {
        view.getScene()->clearSelection();
        other->setSelected(true);
        win.selectedItemToTop();
    } else if (edit == "delete") {
        win.delSelectedSeal();
        settle();
        QVERIFY(alike(onScreen(view.viewport()), asVectors(view)));
        win.OnUnDo();
    }
    settle();
    const QImage after = onScreen(view.viewport());
    QVERIFY2(difference(after, before).largest > 16, "the edit changed nothing on screen");
    QVERIFY(alike(after, asVectors(view)));
    // A frame dragged over the edited part afterwards repaints it from the page as kept.
    view.getScene()->setSelectRcKuang(QRectF(2000, 1500, 8000, 7000));
    settle();
    QVERIFY(alike(onScreen(view.viewport()), asVectors(view)));
}

void TestScreenCache::scrollingAndZoomingKeepTheScreenRight()
{
    // The page under the marking is kept as painted and moved along when the view scrolls; what
    // scrolls into view, and an edit after scrolling, are painted where they now lie.
    Canvas c(2.3f);
    QList<QGraphicsItem*> items = mixedSeals();
    c.view.addSealItems(items);
    settle();
    QScrollBar* h = c.view.horizontalScrollBar();
    QScrollBar* v = c.view.verticalScrollBar();
    for (const QPoint& step : {QPoint(37, 0), QPoint(0, 23), QPoint(-11, 150), QPoint(400, -60)}) {
        h->setValue(h->value() + step.x());
        v->setValue(v->value() + step.y());
        settle();
        QVERIFY(alike(onScreen(c.view.viewport()), asVectors(c.view)));
        // A frame drawn across the view repaints its area from the page as kept.
        const QRectF seen = c.view.mapToScene(c.view.viewport()->rect()).boundingRect();
        c.view.getScene()->setSelectRcKuang(
            seen.adjusted(seen.width() / 8, seen.height() / 8, -seen.width() / 8, -seen.height() / 8));
        settle();
        QVERIFY(alike(onScreen(c.view.viewport()), asVectors(c.view)));
        c.view.getScene()->setSelectRcKuang(QRectF());
        settle();
    }
    auto* seal = static_cast<CSealBase*>(items.first());
    c.view.centerOn(seal->GetCenterPt() * 100);
    settle();
    seal->setSelected(true);
    c.view.setSelectedItemColor(QColor(0, 120, 0));
    settle();
    QVERIFY(alike(onScreen(c.view.viewport()), asVectors(c.view)));
    c.view.setScale(1.5f);
    settle();
    QVERIFY(alike(onScreen(c.view.viewport()), asVectors(c.view)));
}

void TestScreenCache::staysWithinItsBound()
{
    // At zoom 10 a 20 mm name seal's picture takes some 3 MB: room for a handful, not for twelve.
    constexpr qint64 budget = qint64(20) * 1024 * 1024;
    SealScreenCache& cache = SealScreenCache::instance();
    cache.setBudget(budget);
    Canvas c(10);
    QList<QGraphicsItem*> items;
    for (int i = 0; i < 12; ++i)
        items << makeSeal(SEAL_SIZIF, {20.0 + 30 * (i % 6), 20.0 + 30 * (i / 6)});
    c.view.addSealItems(items);
    settle();
    int most = 0;
    for (QGraphicsItem* item : std::as_const(items)) {
        c.view.centerOn(static_cast<CSealBase*>(item)->GetCenterPt() * 100);
        settle();
        QVERIFY2(cache.bytesUsed() <= budget, qPrintable(QString::number(cache.bytesUsed())));
        most = std::max(most, cache.pictureCount());
    }
    // Pictures were kept, and the oldest gave way to the newest.
    QVERIFY(most >= 3);
    QVERIFY(cache.pictureCount() < 12);
    const QImage shown = onScreen(c.view.viewport());
    QVERIFY(redPixels(shown) > 1000);
    QVERIFY(alike(shown, asVectors(c.view)));
}

void TestScreenCache::tooLargeForAPictureIsDrawnAsVectors()
{
    // A quarter of 8 MiB is less than the picture of a 42 mm seal at zoom 10.
    SealScreenCache& cache = SealScreenCache::instance();
    cache.setBudget(qint64(8) * 1024 * 1024);
    Canvas c(10);
    CSealBase* seal = makeSeal(SEAL_YUANG, {40, 40});
    QList<QGraphicsItem*> items{seal};
    c.view.addSealItems(items);
    c.view.centerOn(seal->GetCenterPt() * 100);
    settle();
    QCOMPARE(cache.pictureCount(), 0);
    const QImage shown = onScreen(c.view.viewport());
    QVERIFY(alike(shown, asVectors(c.view)));
    QVERIFY(redPixels(shown) > 1000);
}

void TestScreenCache::membersReleasedInPlaceArePainted()
{
    // A group dissolved without leaving the page: its seals are top-level items now, and the
    // page draws them on their own.
    Canvas c(1);
    auto* group = new CZhuHeSeal;
    CSealBase* a = makeSeal(SEAL_SIZIF, {40, 40});
    CSealBase* b = makeSeal(SEAL_SIZIF, {70, 40});
    group->addToGroup({a, b});
    c.view.addZuHeSeal(group);
    settle();
    QCOMPARE(c.view.getLayerItems(), QList<QGraphicsItem*>{group});
    group->clearContain();
    const QList<QGraphicsItem*> layers = c.view.getLayerItems();
    QCOMPARE(layers.size(), 3);
    QVERIFY(layers.contains(a) && layers.contains(b));
    c.view.removeItem(group);
    delete group;
    settle();
    QVERIFY(alike(onScreen(c.view.viewport()), asVectors(c.view)));
    QVERIFY(difference(painted(c.view), asVectors(c.view)).largest <= 6);
}

void TestScreenCache::dropsShowThePageAsARepaintWould_data()
{
    // Which of the heap's items are dragged (by layer: 0 lies on top), how far (mm), and the
    // cache's budget: a picture for every seal, or none at all (a page too crowded for the cache).
    QTest::addColumn<QList<int>>("layers");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("pictures");
    const struct
    {
        const char* name;
        QList<int> layers;
        QPointF offset;
    } rows[] = {
        {"the top seal onto others", {0}, {15, 10}},
        {"a seal from under others onto others", {12}, {-12, 8}},
        {"the bottom seal", {24}, {20, -5}},
        {"a short way, landing over where it lay", {8}, {2, 1}},
        {"out of the heap onto the bare page", {12}, {95, 0}},
        {"a group from the middle", {13}, {-10, -12}},
        {"two seals with others between them", {5, 15}, {8, 12}},
        {"partly out of view", {3}, {-60, 0}},
    };
    for (const auto& row : rows) {
        QTest::addRow("%s, pictures", row.name) << row.layers << row.offset << true;
        QTest::addRow("%s, vectors", row.name) << row.layers << row.offset << false;
    }
}

void TestScreenCache::dropsShowThePageAsARepaintWould()
{
    QFETCH(QList<int>, layers);
    QFETCH(QPointF, offset);
    QFETCH(bool, pictures);
    if (!pictures)
        SealScreenCache::instance().setBudget(0);
    Canvas c(1);
    QList<QGraphicsItem*> items = heapOfSeals(24);
    // Layer 13 is a group of two seals in the thick of the heap.
    auto* group = new CZhuHeSeal;
    group->addToGroup({makeSeal(SEAL_HENGLIANGZIF, {62, 55}), makeSeal(SEAL_SIZIF, {75, 62})});
    items.insert(11, group);
    c.view.addSealItems(items);
    // Part of the page scrolled out of view: the seal dragged partly out of view lies at its
    // left edge afterwards.
    c.view.horizontalScrollBar()->setValue(c.view.mapFromScene(QPointF(3000, 0)).x());
    settle();
    const QList<QGraphicsItem*> order = c.view.getLayerItems();
    QCOMPARE(order.at(13), group);
    QList<QGraphicsItem*> dragged;
    for (int layer : layers)
        dragged << order.at(layer);
    selectOnly(c.view, dragged);
    const QImage before = onScreen(c.view.viewport());
    QVERIFY(alike(before, asVectors(c.view)));

    // The press lies on the first dragged item, inside the selection.
    const QRectF first = dragged.first()->boundingRect();
    const QPointF from = first.center() + QPointF(0, first.height() / 4);
    drag(c.view, from, from + offset * 100);
    QVERIFY(c.view.getSelectedItems() == dragged);
    const QImage after = onScreen(c.view.viewport());
    QVERIFY2(difference(after, before).largest > 16, "the drop changed nothing on screen");
    QVERIFY(alike(after, asVectors(c.view)));
    // The page as kept is right too: a frame dragged over all of it repaints from it.
    c.view.getScene()->setSelectRcKuang(
        c.view.mapToScene(c.view.viewport()->rect().adjusted(20, 20, -20, -20)).boundingRect());
    settle();
    QVERIFY(alike(onScreen(c.view.viewport()), asVectors(c.view)));
    // And a second drag of the same items lands right as well.
    c.view.getScene()->setSelectRcKuang(QRectF());
    selectOnly(c.view, dragged);
    drag(c.view, from + offset * 100, from + offset * 50);
    QVERIFY(alike(onScreen(c.view.viewport()), asVectors(c.view)));
}

void TestScreenCache::aDropRepaintsOnlyWhereTheSealWasAndLands()
{
    // Every seal drawn as vectors, each counting its drawings: what the drop draws shows.
    SealScreenCache::instance().setBudget(0);
    Canvas c(1);
    QList<QGraphicsItem*> items;
    QList<CTestSeal*> seals;
    for (int i = 0; i < 30; ++i) {
        auto* seal = new CTestSeal(SEAL_YUANG);
        seal->SetCenterPt({45.0 + (i * 37) % 40, 35.0 + (i * 23) % 40});
        seals << seal;
        items << seal;
    }
    c.view.addSealItems(items);
    settle();
    const QList<QGraphicsItem*> order = c.view.getLayerItems();
    for (int layer : {0, 7}) {
        auto* dragged = static_cast<CTestSeal*>(order.at(layer));
        selectOnly(c.view, {dragged});
        const QPointF from = dragged->GetCenterPt() * 100;
        const QPointF to = from + QPointF(900, 600);
        mouse(c.view, QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int i = 1; i <= 6; ++i) {
            mouse(c.view, QEvent::MouseMove, from + (to - from) * i / 6.0, Qt::LeftButton);
            settle();
        }
        for (CTestSeal* seal : std::as_const(seals))
            seal->drawShiJiCalls = 0;
        mouse(c.view, QEvent::MouseButtonRelease, to, Qt::NoButton);
        settle();
        // Only where the seal was and where it lands is painted again: each seal that meets those
        // parts is drawn once, the dragged one too, and the heap elsewhere not at all.
        // (The views repaint two pixels round each part, 3 mm here.)
        const QRectF landed = CMyScene::itemExtent(dragged).adjusted(-300, -300, 300, 300);
        const QRectF was = landed.translated(from - to);
        int meeting = 0;
        for (CTestSeal* seal : std::as_const(seals)) {
            const QRectF extent = CMyScene::itemExtent(seal);
            const bool meets = extent.intersects(landed) || extent.intersects(was);
            meeting += meets;
            QVERIFY2(seal->drawShiJiCalls <= (meets ? 1 : 0), qPrintable(QString::number(seal->drawShiJiCalls)));
        }
        QVERIFY2(dragged->drawShiJiCalls == 1, qPrintable(QString::number(dragged->drawShiJiCalls)));
        QVERIFY2(meeting > 15, qPrintable(QString("%1 meet").arg(meeting)));
        QVERIFY(alike(onScreen(c.view.viewport()), asVectors(c.view)));
    }
}

void TestScreenCache::switchingDocumentsKeepsEachScreenRight()
{
    // Within the offscreen platform's screen, whose window buffers hold no more.
    QMdiArea area;
    area.resize(780, 580);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    CMyMdiSubWindow* docs[2];
    for (int i = 0; i < 2; ++i) {
        docs[i] = new CMyMdiSubWindow;
        docs[i]->setPageSize(QSizeF(21000, 29700));
        area.addSubWindow(docs[i]);
        docs[i]->resize(600, 450);
        docs[i]->show();
        LabelGraphicsView& view = *docs[i]->getView();
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QList<QGraphicsItem*> items = heapOfSeals(10 + 5 * i);
        view.addSealItems(items);
    }
    auto views = [&](int i) -> LabelGraphicsView& { return *docs[i]->getView(); };
    for (int active : {0, 1, 0}) {
        area.setActiveSubWindow(docs[active]);
        settle();
        QVERIFY(alike(onScreen(views(active).viewport()), asVectors(views(active))));
        // A drag in the document worked in lands as a repaint would show it.
        CSealBase* seal = static_cast<CSealBase*>(views(active).getLayerItems().first());
        const QPointF from = seal->GetCenterPt() * 100;
        drag(views(active), from, from + QPointF(700 - 1400 * active, 500));
        QVERIFY(alike(onScreen(views(active).viewport()), asVectors(views(active))));
    }
    // Minimised and shown again, it paints its page right.
    docs[0]->showMinimized();
    settle();
    docs[0]->showNormal();
    area.setActiveSubWindow(docs[0]);
    settle();
    QVERIFY(alike(onScreen(views(0).viewport()), asVectors(views(0))));
    // A frame drawn over it meets the page around it.
    views(0).getScene()->setSelectRcKuang(QRectF(2000, 2000, 6000, 5000));
    settle();
    QVERIFY(alike(onScreen(views(0).viewport()), asVectors(views(0))));
}

void TestScreenCache::aDraggedFrameLooksAsDrawnAnew_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<bool>("group");
    QTest::newRow("25 %, one seal") << 0.25f << false;
    QTest::newRow("100 %, one seal") << 1.0f << false;
    QTest::newRow("100 %, two seals") << 1.0f << true;
    QTest::newRow("230 %, one seal") << 2.3f << false;
}

void TestScreenCache::aDraggedFrameLooksAsDrawnAnew()
{
    // While a seal is dragged its dashed frame follows the pointer, copied from a picture of it
    // after the first step; every step must show what drawing the frame there would.
    QFETCH(float, zoom);
    QFETCH(bool, group);
    Canvas c(zoom);
    CSealBase* seal = makeSeal(SEAL_YUANG, {40, 35});
    QList<QGraphicsItem*> items{seal, makeSeal(SEAL_SIZIF, {70, 45})};
    c.view.addSealItems(items);
    selectOnly(c.view, group ? items : QList<QGraphicsItem*>{seal});
    const QPointF from = seal->GetCenterPt() * 100;
    mouse(c.view, QEvent::MouseButtonPress, from, Qt::LeftButton);
    settle();
    const QPoint start = toViewport(c.view, from);
    // Steps of whole pixels, as a pointer moves, in every direction.
    for (const QPoint& step : {QPoint(3, 1), QPoint(5, 4), QPoint(-2, 7), QPoint(-9, -3), QPoint(1, 0)}) {
        const QPoint at = toViewport(c.view, c.view.mapToScene(start)) + step;
        QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(c.view.viewport()->mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c.view.viewport(), &e);
        settle();
        const QImage shown = onScreen(c.view.viewport());
        QVERIFY(alike(shown, asVectors(c.view)));
        // The frame is there: its dashes darken a good part of its outline (at 25 % its pen is a
        // tenth of a pixel wide, and darkens little).
        CMyScene* scene = c.view.getScene();
        const QRectF kuang = scene->getSelectRcKuang();
        scene->setSelectRcKuang(QRectF());
        const QImage bare = asVectors(c.view);
        scene->setSelectRcKuang(kuang);
        int darker = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                darker += qGray(bare.pixel(x, y)) - qGray(shown.pixel(x, y)) > 8;
        const QRect frame = c.view.mapFromScene(kuang).boundingRect();
        QVERIFY2(darker > (frame.width() + frame.height()) / 4, qPrintable(QString::number(darker)));
    }
    mouse(c.view, QEvent::MouseButtonRelease, c.view.mapToScene(start), Qt::NoButton);
    settle();
    QVERIFY(alike(onScreen(c.view.viewport()), asVectors(c.view)));
}

SEAL_TEST_MAIN(TestScreenCache)
#include "tst_screencache.moc"
