/*
 * Treats several seals as one by looping over the group's child items; no member list or rectangle
 * is stored, so each call works from the current children. Moving, colouring and drawing are
 * passed on to the members, and the group item itself does not move.
 */
#include "elements/CZhuHeSeal.h"

#include "model/CSealBase.h"
#include "model/SealItemList.h"

CZhuHeSeal::CZhuHeSeal(QGraphicsItem* parent) : QGraphicsItemGroup(parent) {}

QList<CSealBase*> CZhuHeSeal::members() const
{
    QList<CSealBase*> result;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (auto* seal = dynamic_cast<CSealBase*>(child))
            result.append(seal);
    }
    return result;
}

QRectF CZhuHeSeal::boundingRect() const
{
    QList<QGraphicsItem*> items;
    for (CSealBase* seal : members())
        items.append(seal);
    return getBround(items);
}

// Empty because the members are scene items that paint themselves.
void CZhuHeSeal::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

QPointF CZhuHeSeal::GetCenterPt() const
{
    const QRectF r = boundingRect();
    // Scene units are 0.01 mm: x = 1000 and width = 4000 give a centre of 30 mm.
    return QPointF((r.x() + r.width() / 2) / 100, (r.y() + r.height() / 2) / 100);
}

// Hides QGraphicsItem::setPos, which is not virtual: a call through a base pointer would move the
// group item instead.
void CZhuHeSeal::setPos(double x, double y)
{
    const QPointF c = GetCenterPt();
    // The shift is taken once, before the loop, because the centre changes as soon as one member
    // moves. From centre 30 to x = 50, every member moves by 20 mm.
    const QPointF d(x - c.x(), y - c.y());
    for (CSealBase* seal : members())
        seal->SetCenterPt(seal->GetCenterPt() + d);
}

void CZhuHeSeal::SetCenterPt(QPointF p)
{
    setPos(p.x(), p.y());
}

void CZhuHeSeal::addToGroup(QList<QGraphicsItem*> items)
{
    for (QGraphicsItem* item : items) {
        // The qualified call is needed because this class's list overload hides the base's
        // single-item one.
        if (item && dynamic_cast<CSealBase*>(item) && item != this)
            QGraphicsItemGroup::addToGroup(item);
    }
}

void CZhuHeSeal::clearContain()
{
    // Works on a separate list, since removeFromGroup changes the children while the loop runs.
    const QList<CSealBase*> list = members();
    for (CSealBase* seal : list)
        removeFromGroup(seal);
}

bool CZhuHeSeal::bContain(QGraphicsItem* item) const
{
    return item && item != this && item->parentItem() == this;
}

QColor CZhuHeSeal::getColor() const
{
    const QList<CSealBase*> list = members();
    // The first member speaks for the group; an empty group gives an invalid QColor.
    return list.isEmpty() ? QColor() : list.first()->color;
}

void CZhuHeSeal::SetColor(QColor c)
{
    for (CSealBase* seal : members())
        seal->SetColor(c);
}

void CZhuHeSeal::drawObject(QPainter* painter)
{
    for (CSealBase* seal : members())
        seal->DrawObject(painter);
}

void CZhuHeSeal::serialize(QDataStream& s)
{
    QList<QGraphicsItem*> items;
    for (CSealBase* seal : members())
        items.append(seal);
    s << items;
}

void CZhuHeSeal::deserialize(QDataStream& s, short)
{
    QList<QGraphicsItem*> items;
    readSealItemList(s, items, false);
    // Adds to the members already present; nothing is cleared first.
    addToGroup(items);
}
