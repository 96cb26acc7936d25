#include <QtTest>

#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

#include <functional>

#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "document/SealScreenCache.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "model/SealItemList.h"
#include "model/SealPlatform.h"
#include "support/ScreenPixels.h"
#include "support/SealTestMain.h"

// What a document shows after every kind of edit and view change, at device pixel ratios 1, 1.5
// and 2, with the mouse at a hand's pace (each event painted before the next) and back to back
// (press and release in one go): the very pixels the canvas paints when it paints all of itself
// afresh, with no picture of a seal kept. Partial repaints that leave a pixel otherwise, stale,
// shifted by half a pixel or never filled, show here.
class TestRepaint : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SealScreenCache::instance().setBudget(SealScreenCache::kDefaultBudget); }

    void screenIsAFreshRepaint_data();
    void screenIsAFreshRepaint();
    void withoutPicturesToo_data();
    void withoutPicturesToo();
    void selectionFollowsTheSelectedSetInLayerOrder();
    void boundFollowsEveryChangeOfTheSelection();
};

namespace {

CSealBase* makeSeal(int kind, const QPointF& centreMm)
{
    auto* seal = dynamic_cast<CSealBase*>(createSeal(kind));
    seal->SetCenterPt(centreMm);
    return seal;
}

void settle()
{
    settleRepaints();
}

// A document window on the screen of one ratio, at an odd place on it so that at 1.5 its widgets
// start inside device pixels, with a heap of overlapping round seals (and a yin square seal and
// a group among them) round (60, 55) mm of an A4 page that scrolls.
struct Desk
{
    explicit Desk(qreal ratio)
    {
        placeAtRatio(&win, ratio);
        win.resize(757, 563);
        win.setPageSize(QSizeF(21000, 29700));
        win.show();
        if (!QTest::qWaitForWindowExposed(&win))
            qWarning("document not exposed");
        // The document worked in, as the user's is.
        win.activateWindow();
        if (!QTest::qWaitForWindowActive(&win))
            qWarning("document not active");
        view = win.getView();
        // Added from the bottom up: the last round seal lies on top, at layer 0.
        group = new CZhuHeSeal;
        group->addToGroup({makeSeal(SEAL_YUANG, {85, 75}), makeSeal(SEAL_SANZI, {70, 90})});
        CSealBase* yin = makeSeal(SEAL_SIZIF, {62, 70});
        yin->SetYangSeal(false);
        QList<QGraphicsItem*> items{group, yin};
        for (int i = 0; i < 6; ++i)
            items << makeSeal(SEAL_YUANG, {40.0 + 9 * i, 40.0 + 6 * (i % 3)});
        view->addSealItems(items);
        seals = view->getLayerItems();
        settle();
    }

    QPoint at(const QPointF& sceneUnits) const { return view->mapFromScene(sceneUnits); }
    QPoint atMm(const QPointF& mm) const { return at(mm * 100); }
    QPoint centreOf(QGraphicsItem* item) const { return at(item->boundingRect().center()); }

    void mouse(QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget* vp = view->viewport();
        QMouseEvent e(type, QPointF(p), QPointF(vp->mapToGlobal(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
        if (handPace)
            settle();
    }
    void press(const QPoint& p) { mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void release(const QPoint& p) { mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    void click(const QPoint& p)
    {
        press(p);
        release(p);
    }
    void drag(const QPoint& from, const QPoint& to)
    {
        press(from);
        for (int i = 1; i <= 5; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * i / 5, Qt::NoButton, Qt::LeftButton);
        release(to);
    }
    void scrollBy(int dx, int dy)
    {
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + dx);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + dy);
        if (handPace)
            settle();
    }

    CMyMdiSubWindow win;
    LabelGraphicsView* view = nullptr;
    QList<QGraphicsItem*> seals; // layer order: six round seals from the top, the yin seal, the group
    CZhuHeSeal* group = nullptr;
    bool handPace = true;
};

// One step of an operation; the screen is checked after each.
using Step = std::function<void(Desk&)>;

// The operations a user makes, each a few steps (an edit, then its undo and redo).
QMap<QString, QList<Step>> operations()
{
    QMap<QString, QList<Step>> ops;
    auto undo = [](Desk& d) { d.win.OnUnDo(); };
    auto redo = [](Desk& d) { d.win.OnReDo(); };
    ops["click a seal"] = {[](Desk& d) { d.click(d.centreOf(d.seals.at(0))); }};
    ops["click a seal under others"] = {[](Desk& d) { d.click(d.atMm({40, 32})); }};
    // The round seal's box stays black after this (the page kept beneath it was laid on unfilled).
    ops["click the empty page, a seal, the empty page"] = {[](Desk& d) {
        d.click(d.atMm({150, 200}));
        d.click(d.centreOf(d.seals.at(2)));
        d.click(d.atMm({150, 200}));
        d.click(d.centreOf(d.seals.at(3)));
        d.click(d.atMm({150, 210}));
    }};
    ops["rubber band"] = {[](Desk& d) { d.drag(d.atMm({10, 10}), d.atMm({110, 64})); },
                          [](Desk& d) { d.click(d.atMm({150, 200})); }};
    ops["drag the top seal over others"] = {
        [](Desk& d) { d.drag(d.centreOf(d.seals.at(0)), d.centreOf(d.seals.at(0)) + QPoint(-41, 23)); }, undo, redo};
    ops["drag a seal out from under others"] = {
        [](Desk& d) { d.drag(d.centreOf(d.seals.at(5)), d.centreOf(d.seals.at(5)) + QPoint(57, -19)); }, undo, redo};
    // Checked while the frame follows the pointer, its dashes repainted piece by piece.
    ops["a frame dragged along, seen mid-drag"] = {
        [](Desk& d) {
            d.drag(d.atMm({10, 10}), d.atMm({110, 64}));
            d.press(d.centreOf(d.seals.at(0)));
            for (const QPoint& step : {QPoint(3, 1), QPoint(7, 5), QPoint(-2, 9)})
                d.mouse(QEvent::MouseMove, d.centreOf(d.seals.at(0)) + step, Qt::NoButton, Qt::LeftButton);
        },
        [](Desk& d) {
            for (const QPoint& step : {QPoint(-11, 4), QPoint(-13, -3), QPoint(-17, -31)})
                d.mouse(QEvent::MouseMove, d.centreOf(d.seals.at(0)) + step, Qt::NoButton, Qt::LeftButton);
        },
        [](Desk& d) { d.release(d.centreOf(d.seals.at(0)) + QPoint(-17, -31)); }};
    ops["drag the group"] = {[](Desk& d) { d.drag(d.atMm({85, 75}), d.atMm({85, 75}) + QPoint(-33, -47)); }, undo,
                             redo};
    ops["resize by a corner"] = {[](Desk& d) {
                                     d.click(d.atMm({150, 200}));
                                     d.click(d.centreOf(d.seals.at(0)));
                                     const QRectF b = d.seals.at(0)->boundingRect();
                                     d.drag(d.at(b.bottomRight()), d.at(b.bottomRight()) + QPoint(29, 17));
                                 },
                                 undo, redo};
    ops["delete"] = {[](Desk& d) {
                         d.click(d.centreOf(d.seals.at(1)));
                         d.win.delSelectedSeal();
                     },
                     undo, redo};
    ops["align left and to the page top"] = {[](Desk& d) {
                                                 d.drag(d.atMm({10, 10}), d.atMm({110, 64}));
                                                 d.win.setSelectedSameLeft();
                                             },
                                             [](Desk& d) { d.win.setSelectedSamePageTop(); }, undo, undo, redo};
    ops["to top and to bottom"] = {[](Desk& d) {
                                       d.click(d.atMm({40, 32}));
                                       d.win.selectedItemToTop();
                                   },
                                   [](Desk& d) { d.win.selectedToBottom(); }, undo, redo};
    ops["colour"] = {[](Desk& d) {
                         d.drag(d.atMm({10, 10}), d.atMm({110, 64}));
                         d.win.setSelectedItemColor(QColor(0, 110, 40));
                     },
                     undo, redo};
    ops["paste and place"] = {[](Desk& d) {
                                  QList<QGraphicsItem*> list{d.seals.at(2), d.group};
                                  d.win.pasteSeals(list);
                                  d.mouse(QEvent::MouseMove, d.atMm({70, 60}), Qt::NoButton, Qt::NoButton);
                                  d.mouse(QEvent::MouseMove, d.atMm({75, 63}), Qt::NoButton, Qt::NoButton);
                                  d.click(d.atMm({75, 63}));
                              },
                              [](Desk& d) { d.drag(d.atMm({75, 63}), d.atMm({75, 63}) + QPoint(9, 31)); }};
    ops["drop from the library"] = {[](Desk& d) {
        QByteArray bytes;
        {
            CSealBase* seal = makeSeal(SEAL_YUANG, {0, 0});
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(kSealStreamVersion);
            out << QList<QGraphicsItem*>{seal};
            delete seal;
        }
        QMimeData data;
        data.setData(QStringLiteral("LibItem"), bytes);
        const QPoint p = d.atMm({58, 47});
        QDragEnterEvent enter(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(d.view->viewport(), &enter);
        QDragMoveEvent move(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(d.view->viewport(), &move);
        QDropEvent drop(QPointF(p), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(d.view->viewport(), &drop);
        if (d.handPace)
            settle();
    }};
    ops["zoom"] = {[](Desk& d) { d.win.setViewScale(1.75f); }, [](Desk& d) { d.win.setViewScale(0.75f); },
                   [](Desk& d) {
                       d.win.OnPressViewCmd(VC_ZOOM_IN);
                       d.click(d.atMm({60, 50}));
                       d.click(d.atMm({60, 50}));
                   }};
    // Zoomed in twice and out once, then a click on a seal lying under another and reaching past
    // the view's bottom edge: the drop used to write past the page kept.
    ops["zoom tool, then a seal at the view's edge"] = {[](Desk& d) {
        d.win.OnPressViewCmd(VC_ZOOM_IN);
        d.click(d.atMm({60, 50}));
        d.click(d.atMm({60, 50}));
        d.win.OnPressViewCmd(VC_ZOOM_OUT);
        d.click(d.atMm({60, 50}));
        d.mouse(QEvent::MouseButtonPress, d.atMm({60, 50}), Qt::RightButton, Qt::RightButton);
        d.mouse(QEvent::MouseButtonRelease, d.atMm({60, 50}), Qt::RightButton, Qt::NoButton);
        const QRect vp = d.view->viewport()->rect();
        QGraphicsItem* seal = d.seals.at(3);
        d.view->ensureVisible(seal->boundingRect(), 0, 0);
        settle();
        const QPointF c = seal->boundingRect().center();
        d.view->verticalScrollBar()->setValue(d.view->verticalScrollBar()->value() +
                                              d.at(c).y() - (vp.bottom() - 20));
        settle();
        d.click(QPoint(d.at(c).x(), vp.bottom() - 5));
    }};
    ops["scroll"] = {[](Desk& d) { d.scrollBy(0, 57); }, [](Desk& d) { d.scrollBy(1, 1); },
                     [](Desk& d) { d.scrollBy(23, -37); }, [](Desk& d) { d.scrollBy(-3, 301); }};
    ops["pan"] = {[](Desk& d) {
        d.win.OnPressViewCmd(VC_PAN);
        d.drag(QPoint(300, 300), QPoint(251, 217));
        d.drag(QPoint(200, 200), QPoint(203, 211));
    }};
    return ops;
}

} // namespace

void TestRepaint::screenIsAFreshRepaint_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("handPace");
    const QStringList names = operations().keys();
    for (const QString& name : names) {
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            for (bool hand : {true, false})
                QTest::addRow("%s, ratio %g, %s", qPrintable(name), ratio, hand ? "hand pace" : "back to back")
                    << name << ratio << hand;
        }
    }
}

void TestRepaint::screenIsAFreshRepaint()
{
    QFETCH(QString, operation);
    QFETCH(qreal, ratio);
    QFETCH(bool, handPace);
    Desk d(ratio);
    QCOMPARE(d.view->viewport()->devicePixelRatioF(), ratio);
    d.handPace = handPace;
    // Something selected to begin with, as a user has.
    d.click(d.centreOf(d.seals.at(4)));
    settle();
    const QList<Step> steps = operations().value(operation);
    for (int i = 0; i < steps.size(); ++i) {
        const QImage before = shownPixels(d.view->viewport());
        steps.at(i)(d);
        settle();
        const QImage shown = shownPixels(d.view->viewport());
        const QImage fresh = freshRepaint(d.view->viewport());
        const PixelDifference diff = comparePixels(shown, fresh);
        QVERIFY2(diff.pixels == 0, qPrintable(QStringLiteral("step %1: %2").arg(i).arg(diff.describe())));
        // And the step did something to look at.
        if (operation != "click a seal" || i > 0)
            QVERIFY2(comparePixels(before, shown).pixels > 0, qPrintable(QStringLiteral("step %1 showed nothing").arg(i)));
    }
}

void TestRepaint::withoutPicturesToo_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<qreal>("ratio");
    for (const char* name : {"drag a seal out from under others", "scroll", "rubber band"}) {
        for (qreal ratio : {1.0, 1.5})
            QTest::addRow("%s, ratio %g", name, ratio) << QString::fromLatin1(name) << ratio;
    }
}

void TestRepaint::withoutPicturesToo()
{
    // A page too crowded for the pictures' budget draws its seals as vectors, in part repaints
    // as in whole ones.
    QFETCH(QString, operation);
    QFETCH(qreal, ratio);
    SealScreenCache::instance().setBudget(0);
    Desk d(ratio);
    d.click(d.centreOf(d.seals.at(4)));
    for (const Step& step : operations().value(operation)) {
        step(d);
        settle();
        const QImage shown = shownPixels(d.view->viewport());
        const PixelDifference diff = comparePixels(shown, freshRepaint(d.view->viewport()));
        QVERIFY2(diff.pixels == 0, qPrintable(diff.describe()));
    }
    QCOMPARE(SealScreenCache::instance().pictureCount(), 0);
}

void TestRepaint::selectionFollowsTheSelectedSetInLayerOrder()
{
    Desk d(1);
    LabelGraphicsView& v = *d.view;
    d.view->getScene()->clearSelection();
    QVERIFY(v.getSelectedItems().isEmpty());
    // Selected in any order, given in layer order, also after the layers change.
    for (int i : {5, 0, 3})
        d.seals.at(i)->setSelected(true);
    QCOMPARE(v.getSelectedItems(), (QList<QGraphicsItem*>{d.seals.at(0), d.seals.at(3), d.seals.at(5)}));
    v.setItemLayer(d.seals.at(5), 1);
    QCOMPARE(v.getSelectedItems(), (QList<QGraphicsItem*>{d.seals.at(0), d.seals.at(5), d.seals.at(3)}));
    // Members never stand for themselves; the group does.
    d.group->setSelected(true);
    QVERIFY(v.getSelectedItems().contains(d.group));
    // An item that leaves the page leaves the selection; a new one placed selected joins it.
    v.removeItem(d.seals.at(0));
    QVERIFY(!v.getSelectedItems().contains(d.seals.at(0)));
    QList<QGraphicsItem*> back{d.seals.at(0)};
    v.addSealItems(back);
    QCOMPARE(v.getSelectedItems().first(), d.seals.at(0));
    // A group dissolved in place: its members are items of their own now, at the front.
    d.group->clearContain();
    const QList<QGraphicsItem*> layers = v.getLayerItems();
    QCOMPARE(v.getItemLayer(layers.first()), 0);
    QCOMPARE(v.getItemLayer(d.group), layers.indexOf(d.group));
}

void TestRepaint::boundFollowsEveryChangeOfTheSelection()
{
    // The bound is kept between asks; whatever moves, resizes, turns or restyles a selected seal
    // must show in the next ask, as must a change of the selection.
    Desk d(1);
    LabelGraphicsView& v = *d.view;
    auto* seal = static_cast<CSealBase*>(d.seals.at(0));
    d.view->getScene()->clearSelection();
    seal->setSelected(true);
    QCOMPARE(v.getSelectedBround(), seal->boundingRect());
    const QList<std::pair<const char*, std::function<void()>>> changes = {
        {"moved", [&] { seal->SetCenterPt(seal->GetCenterPt() + QPointF(3, -2)); }},
        {"resized", [&] { seal->SetSize(30, 24); }},
        {"turned in the field, then the editing protocol", [&] {
             seal->rotation = 35;
             d.win.setDocModidy(true);
         }},
        {"frame written by a property page", [&] {
             seal->mainKuang.dWidth = 51;
             seal->ResetImg();
         }},
        {"moved by undo", [&] {
             QPointF offset(4, 4);
             v.selectedItemOffset(offset);
             d.win.OnUnDo();
         }},
        {"another seal joins the selection", [&] { d.seals.at(2)->setSelected(true); }},
        {"a group member moves", [&] {
             d.group->setSelected(true);
             d.group->members().first()->SetCenterPt(QPointF(120, 120));
         }},
    };
    for (const auto& change : changes) {
        change.second();
        QList<QGraphicsItem*> selected = d.view->getScene()->selectedItems();
        QRectF expected(0, 0, 0, 0);
        for (QGraphicsItem* item : selected)
            expected = expected.width() > 0 ? expected | item->boundingRect() : item->boundingRect();
        QVERIFY2(v.getSelectedBround() == expected, change.first);
    }
}

SEAL_TEST_MAIN_RATIOS(TestRepaint)
#include "tst_repaint.moc"
