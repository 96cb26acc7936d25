#pragma once

#include <QColor>
#include <QDataStream>
#include <QGraphicsItemGroup>
#include <QList>
#include <QPointF>

#include "model/SealTypes.h"

class CSealBase;

// A group of seals moved, aligned, coloured, saved and read as one. Members are seals only,
// never other groups. The group itself stays at the origin without a transform, so members
// keep their own page positions; its rectangle, centre and colour come from the members.
class CZhuHeSeal : public QGraphicsItemGroup
{
public:
    explicit CZhuHeSeal(QGraphicsItem* parent = nullptr);
    ~CZhuHeSeal() override = default;

    enum { Type = kGroupItemType };
    int type() const override { return Type; }

    int GetSealStyle() const { return SEAL_ZHUHE; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    virtual void serialize(QDataStream& s);
    virtual void deserialize(QDataStream& s, short version);

    // Centre of the bounding rectangle, in mm.
    QPointF GetCenterPt() const;
    // Moves every member so the group's centre becomes (x, y) mm; the group item stays put.
    void setPos(double x, double y);
    void SetCenterPt(QPointF p);
    // Adopts the seals of the list in list order; nulls, groups and other items are skipped.
    void addToGroup(QList<QGraphicsItem*> items);
    // Releases every member as a top-level item at its place; the group is left empty.
    void clearContain();
    bool bContain(QGraphicsItem* item) const;
    // The seal members, in the order they were added.
    QList<CSealBase*> members() const;

    QColor getColor() const;
    void SetColor(QColor c);
    void drawObject(QPainter* painter);
};
