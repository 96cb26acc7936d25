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
// The same reader; inside a group a nested group is refused. A list read from a random-access
// device (a file, bytes in memory) is checked whole (checkSealItemList) when its first picture
// comes, so a list refused for its pictures decodes none of them.
void readSealItemList(QDataStream& s, QList<QGraphicsItem*>& items, bool allowGroups);

// What the reader says of the list at the stream's position, found without decoding a picture
// and without keeping an item: the stream's status after the list (Ok when the reader takes it
// whole) and whether a refusal came from the pictures together passing their bound. The stream is
// left after the list, or where the read stopped; texture lines drawn later are as they would
// have been without the check.
struct SealListCheck
{
    QDataStream::Status status = QDataStream::Ok;
    bool picturesTooLarge = false;
};
SealListCheck checkSealItemList(QDataStream& s, bool allowGroups = true);

// Whether the program reads a file back whole, and when not, whether its pictures together are
// the reason. A save asks it before it writes, so what the program saves it opens again.
enum class SealFileVerdict { Readable, PicturesTooLarge, Unreadable };
// The verdict on a file that ends with the list at the stream's position, as documents and
// template libraries do: the list must read whole, with nothing after it.
SealFileVerdict checkSealFileList(QDataStream& s);
// A list in its stream form, as a document file holds it.
QByteArray sealItemListBytes(const QList<QGraphicsItem*>& items);

// Union of the items' bounding rectangles in scene units; (0, 0, 0, 0) for none.
QRectF getBround(const QList<QGraphicsItem*>& items);
// Reads one string and tells whether it is the template-library magic "kvlib".
bool bSealLibFile(QDataStream& s);
