// The drawing elements (kinds 25 to 40) and the group (kind 0) the factory can make.

#include "elements/CZhuHeSeal.h"
#include "model/SealFactory.h"

void registerBuiltinElementKinds()
{
    registerSealKind(SEAL_ZHUHE, {[]() -> QGraphicsItem* { return new CZhuHeSeal(nullptr); }, nullptr});
}
