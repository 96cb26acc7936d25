/*
 * Stores items as a version, a count and records tagged by kind, and rebuilds them by having the
 * factory make a default item of each kind, which then takes its state from its record. The
 * stream's status carries success or failure between the steps and out to the caller, and one
 * failed entry discards the whole list. Two helpers unite bounding rectangles and test a stream's
 * leading string.
 */
#include "model/SealItemList.h"

#include <QGraphicsItem>

#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "model/SealPictures.h"
#include "model/SealStreamUtil.h"

QDataStream& operator<<(QDataStream& s, const QList<QGraphicsItem*>& items)
{
    // The count precedes the records, so a first pass applies the same test as the writing loop;
    // null pointers and foreign items are left out of both.
    qint32 count = 0;
    for (QGraphicsItem* item : items) {
        if (dynamic_cast<CSealBase*>(item) || (item && item->type() == kGroupItemType))
            ++count;
    }
    s << kItemListVersion << count;
    for (QGraphicsItem* item : items) {
        if (auto* seal = dynamic_cast<CSealBase*>(item)) {
            s << qint32(seal->sealType);
            seal->serialize(s);
        } else if (item && item->type() == kGroupItemType) {
            s << qint32(SEAL_ZHUHE);
            if (const auto write = sealKind(SEAL_ZHUHE).write)
                write(item, s);
        }
    }
    return s;
}

void readSealItemList(QDataStream& s, QList<QGraphicsItem*>& items, bool allowGroups)
{
    // Drops the pointers only; items the caller still had in the list are not deleted.
    items.clear();
    // The pictures of the whole list, a group's members included, share one bound.
    const SealPictureBudget pictures;
    qint16 version = 0;
    qint32 count = 0;
    s >> version >> count;
    if (!streamOk(s))
        return;
    if (version < 1 || version > 4 || count < 0) {
        s.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // Records carry no length, so nothing after a bad entry can be trusted; the loop is bounded
    // by the bytes the stream holds, since every entry consumes at least its kind.
    for (qint32 i = 0; i < count; ++i) {
        if (s.atEnd()) {
            s.setStatus(QDataStream::ReadPastEnd);
            break;
        }
        qint32 kind = -1;
        s >> kind;
        if (!streamOk(s))
            break;
        if (kind < 0 || kind > kSealTypeMax || (kind == SEAL_ZHUHE && !allowGroups)) {
            s.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        QGraphicsItem* item = createSeal(kind);
        if (!item) {
            s.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        if (auto* seal = dynamic_cast<CSealBase*>(item)) {
            seal->deserialize(s, version);
        } else if (const auto read = sealKind(kind).read) {
            read(item, s, version);
        } else {
            s.setStatus(QDataStream::ReadCorruptData);
        }
        if (!streamOk(s)) {
            // This item has not joined the list yet, so the clean-up after the loop would miss it.
            delete item;
            break;
        }
        items.append(item);
    }
    if (!streamOk(s)) {
        qDeleteAll(items);
        items.clear();
    }
}

QDataStream& operator>>(QDataStream& s, QList<QGraphicsItem*>& items)
{
    readSealItemList(s, items, true);
    return s;
}

QRectF getBround(const QList<QGraphicsItem*>& items)
{
    QRectF result(0, 0, 0, 0);
    for (QGraphicsItem* item : items) {
        if (!item)
            continue;
        const QRectF b = item->boundingRect();
        // An empty result is replaced, not united, so the starting rectangle does not pull in the
        // origin: 50 x 50 boxes at (100, 100) and (200, 120) give 150 x 70 at (100, 100).
        if (!(result.width() > 0) || !(result.height() > 0)) {
            result = b;
            continue;
        }
        const double left = qMin(result.left(), b.left());
        const double top = qMin(result.top(), b.top());
        const double right = qMax(result.left() + result.width(), b.left() + b.width());
        const double bottom = qMax(result.top() + result.height(), b.top() + b.height());
        result = QRectF(left, top, right - left, bottom - top);
    }
    return result;
}

bool bSealLibFile(QDataStream& s)
{
    QString magic;
    // The string is consumed, which leaves the stream at whatever follows it.
    s >> magic;
    return s.status() == QDataStream::Ok && magic == QLatin1String("kvlib");
}
