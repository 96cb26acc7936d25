// The ready-made seal kinds (1 to 24) the factory can make and clone.

#include "model/SealFactory.h"
#include "seals/CEllipseSeal.h"
#include "seals/CFCWSeal.h"
#include "seals/CFZhuanlunSeal2.h"
#include "seals/CFZhuanlunSeal1.h"
#include "seals/CEllipseZLSeal.h"
#include "seals/CEllipseZLSeal1.h"
#include "seals/CSanJiaoSeal.h"
#include "seals/CLinXingSeal.h"
#include "seals/CZZTaxSeal.h"
#include "seals/CFaPZYSeal.h"
#include "seals/CYuanCWSeal.h"
#include "seals/CYuanGSeal.h"
#include "seals/CYuanZLSeal1.h"
#include "seals/CYuanZLSeal2.h"
#include "seals/CLiangZiSeal.h"
#include "seals/CSanZiSeal.h"
#include "seals/CSiZiBSeal.h"
#include "seals/CShuLiangZiFSeal.h"
#include "seals/CShangYiXerFSeal.h"
#include "seals/CShangerXyiFSeal.h"
#include "seals/CHengLiangZiFSeal.h"
#include "seals/CZuoErYyiFSeal.h"
#include "seals/CZuoYiYerFSeal.h"
#include "seals/CSiZiFSeal.h"

namespace {
// Fits the kinds with a default constructor, which loads the kind's own defaults. Each use of the
// template gives a separate plain function, so its address can stand in the table below.
template <class T>
QGraphicsItem* makeSeal()
{
    // The new seal has no parent or scene yet, so whoever calls the maker has to take it over.
    return new T;
}

// The VAT seal's constructor takes four strings it does not use.
QGraphicsItem* makeZZTaxSeal()
{
    // The strings only select the constructor. The class has no default one, so
    // makeSeal<CZZTaxSeal> would not compile.
    return new CZZTaxSeal(QString(), QString(), QString(), QString());
}

// The name seals made new start from an empty text, so they show their sample name.
template <class T>
QGraphicsItem* makeNameSeal()
{
    // T(QString()) names the text constructor outright, because it is explicit and classes such as
    // CSiZiBSeal cannot be made without an argument.
    return new T(QString());
}
}  // namespace

// Ties each kind number to one function that makes a seal and one that clones it; no seal is made
// here. The class must be the same in both halves of a row, or a copy would lose overrides such as
// cellCorners(). The number must also be the one in the class's own defaults, as SEAL_YUANG is in
// CYuanGSeal's.
void registerBuiltinSealKinds()
{
    registerSealKind(SEAL_FZHUANLUN2, {makeSeal<CFZhuanlunSeal2>, cloneSealAs<CFZhuanlunSeal2>});
    registerSealKind(SEAL_FCW, {makeSeal<CFCWSeal>, cloneSealAs<CFCWSeal>});
    registerSealKind(SEAL_FZHUANLUN1, {makeSeal<CFZhuanlunSeal1>, cloneSealAs<CFZhuanlunSeal1>});
    registerSealKind(SEAL_ELLIPSEZL, {makeSeal<CEllipseZLSeal>, cloneSealAs<CEllipseZLSeal>});
    registerSealKind(SEAL_ELLIPSEZL1, {makeSeal<CEllipseZLSeal1>, cloneSealAs<CEllipseZLSeal1>});
    registerSealKind(SEAL_SANJIAO, {makeSeal<CSanJiaoSeal>, cloneSealAs<CSanJiaoSeal>});
    registerSealKind(SEAL_LINXING, {makeSeal<CLinXingSeal>, cloneSealAs<CLinXingSeal>});
    // Only the making is special here; cloning uses the same template as the other rows.
    registerSealKind(SEAL_ZZTAX, {makeZZTaxSeal, cloneSealAs<CZZTaxSeal>});
    registerSealKind(SEAL_FAPZY, {makeSeal<CFaPZYSeal>, cloneSealAs<CFaPZYSeal>});
    registerSealKind(SEAL_ELLIPSE, {makeSeal<CEllipseSeal>, cloneSealAs<CEllipseSeal>});
    registerSealKind(SEAL_YUANZL2, {makeSeal<CYuanZLSeal2>, cloneSealAs<CYuanZLSeal2>});
    registerSealKind(SEAL_YUANZL1, {makeSeal<CYuanZLSeal1>, cloneSealAs<CYuanZLSeal1>});
    registerSealKind(SEAL_YUANCW, {makeSeal<CYuanCWSeal>, cloneSealAs<CYuanCWSeal>});
    registerSealKind(SEAL_YUANG, {makeSeal<CYuanGSeal>, cloneSealAs<CYuanGSeal>});
    registerSealKind(SEAL_LIANGZI, {makeNameSeal<CLiangZiSeal>, cloneSealAs<CLiangZiSeal>});
    registerSealKind(SEAL_SANZI, {makeNameSeal<CSanZiSeal>, cloneSealAs<CSanZiSeal>});
    registerSealKind(SEAL_SIZIB, {makeNameSeal<CSiZiBSeal>, cloneSealAs<CSiZiBSeal>});
    registerSealKind(SEAL_SHULIANGZIF, {makeNameSeal<CShuLiangZiFSeal>, cloneSealAs<CShuLiangZiFSeal>});
    registerSealKind(SEAL_SHANGYIXERF, {makeNameSeal<CShangYiXerFSeal>, cloneSealAs<CShangYiXerFSeal>});
    registerSealKind(SEAL_SHANGERXYIF, {makeNameSeal<CShangerXyiFSeal>, cloneSealAs<CShangerXyiFSeal>});
    registerSealKind(SEAL_HENGLIANGZIF, {makeNameSeal<CHengLiangZiFSeal>, cloneSealAs<CHengLiangZiFSeal>});
    registerSealKind(SEAL_ZUOERYYIF, {makeNameSeal<CZuoErYyiFSeal>, cloneSealAs<CZuoErYyiFSeal>});
    registerSealKind(SEAL_ZUOYIYERF, {makeNameSeal<CZuoYiYerFSeal>, cloneSealAs<CZuoYiYerFSeal>});
    // Also a name seal, but its constructor takes no text and passes an empty one to applyDefaults
    // itself, so makeSeal fits and makeNameSeal would not compile.
    registerSealKind(SEAL_SIZIF, {makeSeal<CSiZiFSeal>, cloneSealAs<CSiZiFSeal>});
}
