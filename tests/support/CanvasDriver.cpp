/*
 * Shows a real canvas and turns scene points into mouse events on its viewport, so tests go
 * through the same event handling as a user. Each gesture is built from press, moveTo and release,
 * which share the set of held buttons; that set decides how a move is sent. The add functions make
 * seals through the factory and hand them to the view.
 */
#include "support/CanvasDriver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"

CanvasDriver::CanvasDriver(float zoom, QSizeF page)
{
    view.resize(800, 600);
    view.setPageSize(page);
    view.setScale(zoom);
    view.show();
    // Failing to appear only logs a warning; the constructor still completes.
    if (!QTest::qWaitForWindowExposed(&view))
        qWarning("canvas not exposed");
}

QPoint CanvasDriver::toViewport(const QPointF& scenePt) const
{
    return view.mapFromScene(scenePt);
}

QPointF CanvasDriver::snapped(const QPointF& scenePt) const
{
    // The trip to whole pixels and back yields the scene point the view will compute from the
    // event.
    return view.mapToScene(toViewport(scenePt));
}

void CanvasDriver::press(const QPointF& pt, Qt::MouseButton b)
{
    // Recorded so that a later moveTo() counts as a drag, until release() clears this button.
    held |= b;
    QTest::mousePress(view.viewport(), b, {}, toViewport(pt));
}

void CanvasDriver::moveTo(const QPointF& pt)
{
    const QPoint p = toViewport(pt);
    if (held != Qt::NoButton) {
        QTest::mouseMove(view.viewport(), p);
        return;
    }
    // A hover: QTest would only move the system cursor.
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(view.viewport()->mapToGlobal(p)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &e);
}

void CanvasDriver::release(const QPointF& pt, Qt::MouseButton b)
{
    held &= ~Qt::MouseButtons(b);
    QTest::mouseRelease(view.viewport(), b, {}, toViewport(pt));
}

void CanvasDriver::click(const QPointF& pt, Qt::MouseButton b)
{
    press(pt, b);
    release(pt, b);
}

void CanvasDriver::drag(const QPointF& from, const QPointF& to)
{
    press(from);
    // Four equal steps, the last on the target itself: from (5000, 5000) to (7000, 6000) the moves
    // go to (5500, 5250), (6000, 5500), (6500, 5750) and (7000, 6000).
    for (int i = 1; i <= 4; ++i)
        moveTo(from + (to - from) * i / 4.0);
    release(to);
}

CSealBase* CanvasDriver::addSeal(const QPointF& centreMm)
{
    auto* seal = dynamic_cast<CSealBase*>(createSeal(SEAL_YUANG));
    seal->SetCenterPt(centreMm);
    QList<QGraphicsItem*> items{seal};
    view.addSealItems(items);
    return seal;
}

CZhuHeSeal* CanvasDriver::addGroup(const QList<QPointF>& centresMm)
{
    QList<QGraphicsItem*> members;
    for (const QPointF& c : centresMm) {
        auto* seal = dynamic_cast<CSealBase*>(createSeal(SEAL_YUANG));
        seal->SetCenterPt(c);
        members.append(seal);
    }
    auto* group = new CZhuHeSeal;
    group->addToGroup(members);
    view.addZuHeSeal(group);
    // The group starts unselected whatever adding it did, so a test selects it by its own action.
    group->setSelected(false);
    return group;
}
