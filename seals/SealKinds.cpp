// The ready-made seal kinds (1 to 24) the factory can make and clone.

#include "model/SealFactory.h"
#include "seals/CEllipseSeal.h"
#include "seals/CFaPZYSeal.h"
#include "seals/CYuanCWSeal.h"
#include "seals/CYuanGSeal.h"
#include "seals/CYuanZLSeal1.h"
#include "seals/CYuanZLSeal2.h"

namespace {
template <class T>
QGraphicsItem* makeSeal()
{
    return new T;
}
}  // namespace

void registerBuiltinSealKinds()
{
    registerSealKind(SEAL_FAPZY, {makeSeal<CFaPZYSeal>, cloneSealAs<CFaPZYSeal>});
    registerSealKind(SEAL_ELLIPSE, {makeSeal<CEllipseSeal>, cloneSealAs<CEllipseSeal>});
    registerSealKind(SEAL_YUANZL2, {makeSeal<CYuanZLSeal2>, cloneSealAs<CYuanZLSeal2>});
    registerSealKind(SEAL_YUANZL1, {makeSeal<CYuanZLSeal1>, cloneSealAs<CYuanZLSeal1>});
    registerSealKind(SEAL_YUANCW, {makeSeal<CYuanCWSeal>, cloneSealAs<CYuanCWSeal>});
    registerSealKind(SEAL_YUANG, {makeSeal<CYuanGSeal>, cloneSealAs<CYuanGSeal>});
}
