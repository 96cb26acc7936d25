#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPointF>
#include <QRectF>

#include "document/AlignGeometry.h"
#include "document/CEditRecord.h"

// Base of the records that move items: each item has one stored centre, exchanged with its live
// centre on every Operate(). Subclasses only compute the new centres in their constructors.
class CEditCentOpBase : public CEditRecord
{
public:
    CEditCentOpBase(LabelGraphicsView* view, QList<QGraphicsItem*> items);

    void Operate() override;

    // Centres in mm, (0, 0) for an item that is neither a seal nor a group.
    static QList<QPointF> getItemCenterPt(QList<QGraphicsItem*> items);
    static void setItemCenterPt(QList<QGraphicsItem*> items, QList<QPointF> centres);
    // A seal's item rectangle or a group's bounding rectangle, in scene units.
    static QRectF getItemRect(QGraphicsItem* item);

    QList<QGraphicsItem*> itemList; // not owned
    QList<QPointF> centerList;      // the centre each item gets at the next Operate

protected:
    // Fill centerList and apply it: lined up with the first seal or group of the items...
    void alignToReference(SealAlign how);
    // ...or the items as one block against an edge of the view's page.
    void alignToPage(PageAlign how);
};
