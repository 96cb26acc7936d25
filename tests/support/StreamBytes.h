#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QGraphicsItem>
#include <QList>

#include "model/SealItemList.h"
#include "model/SealPlatform.h"

// Bytes written by fn into a stream at the program's stream version.
template <class Fn>
QByteArray streamBytes(Fn fn)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(kSealStreamVersion);
    fn(s);
    return bytes;
}

// The record an element or seal writes with its serialize().
template <class T>
QByteArray recordBytes(const T& object)
{
    return streamBytes([&](QDataStream& s) { object.serialize(s); });
}

// The item list stream of items.
inline QByteArray itemListBytes(const QList<QGraphicsItem*>& items)
{
    return streamBytes([&](QDataStream& s) { s << items; });
}

// Reads an item list from bytes with the program's reader; status tells how it ended.
inline QList<QGraphicsItem*> readItemList(const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
    QDataStream s(bytes);
    s.setVersion(kSealStreamVersion);
    QList<QGraphicsItem*> items;
    s >> items;
    if (status)
        *status = s.status();
    return items;
}
