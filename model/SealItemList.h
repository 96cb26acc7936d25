#pragma once

#include <QDataStream>
#include <QList>
#include <QRectF>

class QGraphicsItem;

// The item list stream: the form of documents, template libraries, group records and drag
// data. A 16-bit version, a 32-bit count, then per item its 32-bit kind and its record.
constexpr qint16 kItemListVersion = 3;

QDataStream& operator<<(QDataStream& s, const QList<QGraphicsItem*>& items);
// Reads a list the caller then owns. A read that cannot finish cleanly (unknown or unbuilt
// kind, damaged count, truncated record, a version outside 1..4, a picture too large or the
// pictures together past their bound) deletes what it made, leaves the list empty and the
// stream's status not Ok.
QDataStream& operator>>(QDataStream& s, QList<QGraphicsItem*>& items);
// The same reader; inside a group a nested group is refused.
void readSealItemList(QDataStream& s, QList<QGraphicsItem*>& items, bool allowGroups);

// Union of the items' bounding rectangles in scene units; (0, 0, 0, 0) for none.
QRectF getBround(const QList<QGraphicsItem*>& items);
// Reads one string and tells whether it is the template-library magic "kvlib".
bool bSealLibFile(QDataStream& s);
