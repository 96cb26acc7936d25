#pragma once

#include <QPoint>
#include <QPointF>
#include <QSizeF>

#include "document/LabelGraphicsView.h"

class CSealBase;
class CZhuHeSeal;

// A canvas shown on the offscreen screen, driven with real mouse events at scene points:
// an A4 page at half size, so the whole page lies in the viewport and never scrolls.
//
//     CanvasDriver c;
//     CSealBase* s = c.addSeal(QPointF(50, 50));
//     c.drag(QPointF(5000, 5000), QPointF(7000, 6000));
//
// The view rounds every pointer position to a pixel; snapped() gives the scene point it
// works with, so expectations can be exact.
class CanvasDriver
{
public:
    explicit CanvasDriver(float zoom = 0.5f, QSizeF page = QSizeF(21000, 29700));

    LabelGraphicsView view;

    QPoint toViewport(const QPointF& scenePt) const;
    QPointF snapped(const QPointF& scenePt) const;

    void press(const QPointF& pt, Qt::MouseButton b = Qt::LeftButton);
    // A move with the buttons now held, or a hover when none are.
    void moveTo(const QPointF& pt);
    void release(const QPointF& pt, Qt::MouseButton b = Qt::LeftButton);
    void click(const QPointF& pt, Qt::MouseButton b = Qt::LeftButton);
    // Press, a few steps on the way, release.
    void drag(const QPointF& from, const QPointF& to);

    // A round company seal (42 mm) centred at centreMm, added to the page.
    CSealBase* addSeal(const QPointF& centreMm);
    // A group of new round seals at the given centres, added to the page.
    CZhuHeSeal* addGroup(const QList<QPointF>& centresMm);

private:
    Qt::MouseButtons held;
};
