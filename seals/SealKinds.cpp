// The ready-made seal kinds (1 to 24) the factory can make and clone.

#include "model/SealFactory.h"
#include "seals/CYuanGSeal.h"

namespace {
template <class T>
QGraphicsItem* makeSeal()
{
    return new T;
}
}  // namespace

void registerBuiltinSealKinds()
{
    registerSealKind(SEAL_YUANG, {makeSeal<CYuanGSeal>, cloneSealAs<CYuanGSeal>});
}
