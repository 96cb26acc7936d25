#pragma once

#include <QDataStream>
#include <QIcon>
#include <typeinfo>

#include "model/CSealBase.h"
#include "model/SealTypes.h"

class QGraphicsItem;

// How a kind of item is made and cloned. Every seal kind and drawing element registers one
// (seals/SealKinds.cpp, elements/ElementKinds.cpp); a kind without an entry makes nothing.
struct SealKind
{
    QGraphicsItem* (*make)() = nullptr;          // a new item with the kind's defaults
    CSealBase* (*clone)(const CSealBase*) = nullptr;  // null when the object is not of the kind's class
    // Record of an item that is not a seal (the group); seals write and read their own.
    void (*write)(QGraphicsItem*, QDataStream&) = nullptr;
    void (*read)(QGraphicsItem*, QDataStream&, short version) = nullptr;
};

// Replaces the entry of a kind and returns the one it had (tests restore it).
SealKind registerSealKind(int kind, SealKind entry);
SealKind sealKind(int kind);

// Clone through T's clone constructor, only when s really is a T: a record whose stored kind
// differs from the class it was made as must not reach another class's clone constructor.
template <class T>
CSealBase* cloneSealAs(const CSealBase* s)
{
    if (!s || typeid(*s) != typeid(T))
        return nullptr;
    return new T(const_cast<T*>(static_cast<const T*>(s)));
}

// A new item of the kind with its default layout at (0, 0) in red, or null.
QGraphicsItem* createSeal(int type);

// A w × h pixel picture of the kind's default item on white, with a 2 pixel margin.
QIcon createSealIcon(int w, int h, int type);
// The pixmap behind createSealIcon (tests measure it).
QPixmap createSealPixmap(int w, int h, int type);
// The viewport createSealIcon draws a bounding rectangle r into.
QRect sealIconViewport(int w, int h, const QRectF& r);

// Registration lists of the kinds built so far.
void registerBuiltinSealKinds();
void registerBuiltinElementKinds();
