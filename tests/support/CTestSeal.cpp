/*
 * Backs a seal that owns one copy of each optional element and answers the base class's set, get,
 * draw and stream calls from those copies, so the generic code runs on a fully populated object. A
 * table of makers, one per kind number, feeds the guard class, which swaps an entry into the
 * factory and puts the old one back when it is destroyed. Setters replace an element and drop the
 * held image. Writing and reading walk the elements in one fixed order that must stay the same in
 * both.
 */
#include "tests/support/CTestSeal.h"

#include <QBrush>

#include <array>
#include <memory>
#include <utility>

namespace {
// Counts objects of derived test seals too, since both constructors and the destructor of
// CTestSeal run for them.
int g_instances = 0;

// The factory takes plain function pointers, so each kind number gets its own maker.
template <int Kind>
QGraphicsItem* makeTestSeal()
{
    // Kind is fixed at compile time, so the function needs no argument and fits the factory's
    // pointer type.
    return new CTestSeal(Kind);
}

// Expands the indices 0, 1, 2 and so on into one maker address each, so the position in the array
// equals the kind number the maker builds.
template <std::size_t... I>
constexpr std::array<QGraphicsItem* (*)(), sizeof...(I)> makeTable(std::index_sequence<I...>)
{
    return {&makeTestSeal<int(I)>...};
}

// The + 1 makes kSealTypeMax itself a valid index. Entry 20, for example, is makeTestSeal<20>,
// which returns a CTestSeal(20).
constexpr auto kMakers = makeTable(std::make_index_sequence<kSealTypeMax + 1>());
}  // namespace

CTestSeal::CTestSeal(int kind)
    : CSealBase(QPointF(0, 0), QColor(255, 0, 0)),
      wenZi1("宋体", "墨岚测试印章有限公司", 32, 32, 6, 6.5, 0, 0, 1, 235, 60, true, false, true, true, false,
             false, false, false, 0, STR_CHN),
      wenZi2("宋体", "专用章", 14, 5, 4, 4.5, 0, 8, 1, 0, 40, true, true, false, false, false, false, false, false,
             0, STR_CHN),
      wenZi3("宋体", "1234567890", 30, 30, 2, 3, 0, 0, 1, 80, 20, true, true, true, false, false, false, true, false,
             0, STR_ENG),
      wenZi4(CWenZi::standard()),
      neiKuang(0.3, 1.0),
      chenXian(0.2, 0.6),
      zhuanLun(0.4, 18, 7, 1, 0, -3, false, true),
      bianMa("宋体", "3301000012345", 1.5, 2, 28, 0.4, 120, 20, false, false, false, false)
{
    ++g_instances;
    // These fields belong to the base class, so they are assigned in the body, after the base
    // constructor has run.
    sealType = kind;
    mainKuang = CKuang(40, 40, 1.2, KUANG_ELLIPSE, 0);
    sealIcon.bStar = true;
    sealIcon.SetSize(12, 12);
}

// The elements start as placeholders because other may be null and can't be read in the
// initialiser list; the body then assigns the real values.
CTestSeal::CTestSeal(const CTestSeal* other)
    : CSealBase(other),
      wenZi1(CWenZi::standard()),
      wenZi2(CWenZi::standard()),
      wenZi3(CWenZi::standard()),
      wenZi4(CWenZi::standard()),
      neiKuang(0, 0),
      chenXian(0, 0),
      zhuanLun(0, 0, 0, 0, 0, 0, false, false),
      bianMa(QString(), QString(), 0, 0, 0, 0, 0, 0, false, false, false, false)
{
    // Counted before the null check, because the destructor counts down for this object in either
    // case.
    ++g_instances;
    if (!other)
        return;
    wenZi1 = other->wenZi1;
    wenZi2 = other->wenZi2;
    wenZi3 = other->wenZi3;
    wenZi4 = other->wenZi4;
    neiKuang = other->neiKuang;
    chenXian = other->chenXian;
    zhuanLun = other->zhuanLun;
    bianMa = other->bianMa;
}

CTestSeal::~CTestSeal()
{
    --g_instances;
}

int CTestSeal::instances()
{
    return g_instances;
}

bool CTestSeal::SetNeiKuang(const CChenLine& line)
{
    neiKuang = line;
    // Each setter resets the image, so a picture drawn with the old element isn't kept. A change
    // made through a pointer from getNeiKuang() and its siblings doesn't pass here and leaves
    // sealImg alone.
    sealImg = QImage();
    return true;
}

bool CTestSeal::GetNeiKuang(CChenLine& line) const
{
    line = neiKuang;
    return true;
}

CChenLine* CTestSeal::getNeiKuang() const
{
    // The pointer refers to a member, so it is valid only while this seal lives, and callers must
    // not delete it.
    return &self()->neiKuang;
}

bool CTestSeal::SetChenXian(const CChenLine& line)
{
    chenXian = line;
    sealImg = QImage();
    return true;
}

bool CTestSeal::GetChenXian(CChenLine& line) const
{
    line = chenXian;
    return true;
}

CChenLine* CTestSeal::getChenXian() const
{
    return &self()->chenXian;
}

bool CTestSeal::SetZhuanLunXian(const CZhuanLun& lines)
{
    zhuanLun = lines;
    sealImg = QImage();
    return true;
}

bool CTestSeal::GetZhuanLunXian(CZhuanLun& lines) const
{
    lines = zhuanLun;
    return true;
}

CZhuanLun* CTestSeal::getZhuanLunXian() const
{
    return &self()->zhuanLun;
}

bool CTestSeal::SetDiYiWenZi(const CWenZi& text)
{
    wenZi1 = text;
    sealImg = QImage();
    return true;
}

bool CTestSeal::SetDiErWenZi(const CWenZi& text)
{
    wenZi2 = text;
    sealImg = QImage();
    return true;
}

bool CTestSeal::SetDiSanWenZi(const CWenZi& text)
{
    wenZi3 = text;
    sealImg = QImage();
    return true;
}

bool CTestSeal::SetDiSiWenZi(const CWenZi& text)
{
    wenZi4 = text;
    sealImg = QImage();
    return true;
}

CWenZi* CTestSeal::getDiYiWenZi() const { return &self()->wenZi1; }
CWenZi* CTestSeal::getDiErWenZi() const { return &self()->wenZi2; }
CWenZi* CTestSeal::getDiSanWenZi() const { return &self()->wenZi3; }
CWenZi* CTestSeal::getDiSiWenZi() const { return &self()->wenZi4; }

bool CTestSeal::GetDiYiWenZi(CWenZi& text) const
{
    text = wenZi1;
    return true;
}

bool CTestSeal::GetDiErWenZi(CWenZi& text) const
{
    text = wenZi2;
    return true;
}

bool CTestSeal::GetDiSanWenZi(CWenZi& text) const
{
    text = wenZi3;
    return true;
}

bool CTestSeal::GetDiSiWenZi(CWenZi& text) const
{
    text = wenZi4;
    return true;
}

bool CTestSeal::SetSealBianMa(const CBianMa& code)
{
    bianMa = code;
    sealImg = QImage();
    return true;
}

bool CTestSeal::GetSealBianMa(CBianMa& code) const
{
    code = bianMa;
    return true;
}

CBianMa* CTestSeal::getSealBianMa() const
{
    return &self()->bianMa;
}

void CTestSeal::DrawShiJi(QPainter* p)
{
    ++drawShiJiCalls;
    // This function owns the brush and lends the raw pointer to each draw call; it is deleted on
    // return, so no callee may keep it.
    std::unique_ptr<QBrush> brush(CreateTextureBrush());
    DrawMainKuang(p, brush.get());
    DrawNeiKuang(p, neiKuang, brush.get());
    DrawChenXian(p, chenXian, brush.get());
    DrawZhuanLun(p, zhuanLun, brush.get());
    DrawSealText(p, wenZi1, brush.get());
    DrawSealText(p, wenZi2, brush.get());
    DrawSealText(p, wenZi3, brush.get());
    DrawSealText(p, wenZi4, brush.get());
    DrawBianMa(p, bianMa, brush.get());
    // Drawn last, so the icon lands on top of whatever it overlaps.
    DrawSealIcon(p, brush.get());
}

// The stream order is a contract with deserialize(): a new element has to go into both functions
// at the same place, or each later read starts at the wrong byte.
void CTestSeal::serialize(QDataStream& s) const
{
    wenZi1.serialize(s);
    wenZi2.serialize(s);
    wenZi3.serialize(s);
    wenZi4.serialize(s);
    neiKuang.serialize(s);
    chenXian.serialize(s);
    zhuanLun.serialize(s);
    bianMa.serialize(s);
    CSealBase::serialize(s);
}

void CTestSeal::deserialize(QDataStream& s, short version)
{
    wenZi1.deserialize(s, version);
    wenZi2.deserialize(s, version);
    wenZi3.deserialize(s, version);
    wenZi4.deserialize(s, version);
    neiKuang.deserialize(s, version);
    chenXian.deserialize(s, version);
    zhuanLun.deserialize(s, version);
    bianMa.deserialize(s, version);
    // The base record was written last, so it is read last; the elements are already filled by
    // then.
    CSealBase::deserialize(s, version);
}

ScopedTestSealKind::ScopedTestSealKind(int kind) : m_kind(kind)
{
    // Also keeps the index into kMakers within the table, which ends at kSealTypeMax.
    if (kind < 0 || kind > kSealTypeMax)
        return;  // the factory knows no such kind; nothing to register or restore
    // Registering returns the entry it replaces, which is kept for the destructor. Guards nested
    // on one number must end in reverse order, or an inner test entry is put back last.
    m_previous = registerSealKind(kind, SealKind{kMakers[std::size_t(kind)], &cloneSealAs<CTestSeal>});
}

ScopedTestSealKind::ScopedTestSealKind(int kind, SealKind entry) : m_kind(kind)
{
    if (kind < 0 || kind > kSealTypeMax)
        return;
    m_previous = registerSealKind(kind, entry);
}

ScopedTestSealKind::~ScopedTestSealKind()
{
    // Repeats the constructors' range test, so a guard that registered nothing restores nothing.
    if (m_kind >= 0 && m_kind <= kSealTypeMax)
        registerSealKind(m_kind, m_previous);
}
