#pragma once

#include "model/CBianMa.h"
#include "model/CChenLine.h"
#include "model/CIcon.h"
#include "model/CWenLine.h"
#include "model/CWenZi.h"
#include "model/CZhuanLun.h"

class CSealBase;

// The property editor's undo records keep one saved copy of an element and exchange it with the
// live element on every undo and redo. Elements are QObjects and cannot be copy-constructed, so
// a copy is a placeholder that the element is assigned to: what a record restores is exactly
// what that element's assignment copies (a text its placements, an icon not its colour ...).

template <class T> T elementPlaceholder();

template <> inline CWenZi elementPlaceholder<CWenZi>()
{
    return CWenZi::standard();
}

template <> inline CIcon elementPlaceholder<CIcon>()
{
    return CIcon(QString());
}

template <> inline CChenLine elementPlaceholder<CChenLine>()
{
    return CChenLine(0, 0);
}

template <> inline CZhuanLun elementPlaceholder<CZhuanLun>()
{
    return CZhuanLun(0, 0, 0, 0, 0, 0, false, false);
}

template <> inline CBianMa elementPlaceholder<CBianMa>()
{
    return CBianMa(QString(), QString(), 0, 0, 0, 0, 0, 0, false, false, false, false);
}

template <> inline CWenLine elementPlaceholder<CWenLine>()
{
    return CWenLine();
}

// Exchanges an element held in place (a seal's text, icon or rotary lines) with the saved copy.
template <class T> void swapWithSnapshot(T& live, T& saved)
{
    T held = elementPlaceholder<T>();
    held = live;
    live = saved;
    saved = held;
}

// Exchanges an element that a seal exposes through its value getter and setter (the setter also
// drops the seal's raster cache). A seal whose kind lacks the element is left alone.
template <class T, class Seal>
void swapThroughSeal(Seal* seal, T& saved, bool (Seal::*get)(T&) const, bool (Seal::*set)(const T&))
{
    if (!seal)
        return;
    T held = elementPlaceholder<T>();
    if (!(seal->*get)(held))
        return;
    (seal->*set)(saved);
    saved = held;
}
