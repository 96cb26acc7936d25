// The drawing elements (kinds 25 to 40) and the group (kind 0) the factory can make.

#include "elements/CEllipseXSeal.h"
#include "elements/CHuXSeal.h"
#include "elements/CHuanPWenZiSeal.h"
#include "elements/CImageSeal.h"
#include "elements/CJuXinXSeal.h"
#include "elements/CLingXXSeal.h"
#include "elements/CQieJXSeal.h"
#include "elements/CRenYWenZiSeal.h"
#include "elements/CRenYXSeal.h"
#include "elements/CSanJXSeal.h"
#include "elements/CShuPWenZiSeal.h"
#include "elements/CShuZXSeal.h"
#include "elements/CShuiPXSeal.h"
#include "elements/CStarXSeal.h"
#include "elements/CTableSeal.h"
#include "elements/CYuanJXSeal.h"
#include "elements/CZhuHeSeal.h"
#include "model/SealFactory.h"

namespace {
// Uses the default constructor, so the new element has its class's starting values; the text
// elements start with their sample text. The caller receives a plain owning pointer.
template <class T> QGraphicsItem* makeElement()
{
    return new T;
}

template <class T> void registerElement(int kind)
{
    // Both templates are instantiated here for T, which is why this file includes the full header
    // of each class.
    registerSealKind(kind, {makeElement<T>, cloneSealAs<T>});
}
} // namespace

// Fills the factory's table with one entry per kind, so it has to run before elements of these
// kinds are made through the factory. A new element class needs its header above and a line here,
// with the same kind that its constructor puts in sealType, as CTableSeal does with SEAL_TABLE.
void registerBuiltinElementKinds()
{
    // The group is not a CSealBase, so it cannot go through registerElement and brings its own
    // functions to write and read its members.
    SealKind group;
    group.make = []() -> QGraphicsItem* { return new CZhuHeSeal(nullptr); };
    // The cast is unchecked: the item must be a CZhuHeSeal, as made by this entry's make.
    group.write = [](QGraphicsItem* item, QDataStream& s) { static_cast<CZhuHeSeal*>(item)->serialize(s); };
    group.read = [](QGraphicsItem* item, QDataStream& s, short version) {
        static_cast<CZhuHeSeal*>(item)->deserialize(s, version);
    };
    registerSealKind(SEAL_ZHUHE, group);
    registerElement<CShuiPXSeal>(SEAL_SHUIPX);
    registerElement<CShuZXSeal>(SEAL_SHUZX);
    registerElement<CRenYXSeal>(SEAL_RENYX);
    registerElement<CHuXSeal>(SEAL_HUX);
    registerElement<CEllipseXSeal>(SEAL_ELLIPSEX);
    registerElement<CJuXinXSeal>(SEAL_JUXINX);
    registerElement<CYuanJXSeal>(SEAL_YUANJX);
    registerElement<CQieJXSeal>(SEAL_QIEJX);
    registerElement<CSanJXSeal>(SEAL_SANJX);
    registerElement<CLingXXSeal>(SEAL_LINGXX);
    registerElement<CShuPWenZiSeal>(SEAL_SHUPWENZI);
    registerElement<CHuanPWenZiSeal>(SEAL_HUANPWENZI);
    registerElement<CRenYWenZiSeal>(SEAL_RENYWENZI);
    registerElement<CStarXSeal>(SEAL_STARX);
    registerElement<CTableSeal>(SEAL_TABLE);
    registerElement<CImageSeal>(SEAL_IMAGE);
}
