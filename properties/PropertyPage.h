#pragma once

#include <QMetaType>
#include <QVariant>

#include "model/CSealBase.h"
#include "model/CWenZi.h"
#include "model/CZhuanLun.h"

// The number of a property page. A tree row carries it with the element that page edits, and
// the dialog opens the page with that element. The numbers are not the pages' places in the
// dialog's stack (star and table are exchanged there).
enum Property_Page : int {
    KuangPage = 0,          // the seal (CSealBase*)
    WenZiPage = 1,          // one of the seal's texts (CWenZi*)
    ZhuanlunPage = 2,       // the seal's rotary lines (CZhuanLun*)
    IconPage = 3,           // the seal
    WenXianPage = 4,        // the seal
    BianMaPage = 5,         // the seal
    HorizLinePage = 6,      // the element (CSealBase*), as for every page below
    VerLinePage = 7,
    RenYiLinePage = 8,
    HuLinePage = 9,
    StarPage = 10,
    TablePage = 11,
    WenZiWeiTiaoPage = 12,  // one of the seal's texts (CWenZi*)
    SingleWenZiPage = 13,
    ImageSealPage = 14
};

constexpr int kPropertyPageCount = 15;

Q_DECLARE_METATYPE(Property_Page)
Q_DECLARE_METATYPE(CSealBase*)
Q_DECLARE_METATYPE(CWenZi*)
Q_DECLARE_METATYPE(CZhuanLun*)

// The element a tree row carries, or null when the row carries something else. Texts and rotary
// lines are QObjects without meta-object data of their own, and Qt converts between pointers to
// such types freely (a text would pass for rotary lines); only an exact match is taken here.
template <class T> T pageElement(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<T>() ? value.value<T>() : nullptr;
}
