/*
 * Stores four line elements by value and gives three kinds of access to them. A setter assigns and
 * then calls dropSealImg(), a getter fills the caller's object and returns true, and a pointer
 * accessor exposes the member itself.
 */
#include "seals/CLinedSeal.h"

CLinedSeal::CLinedSeal() : CSealBase(QPointF(0, 0), QColor(Qt::red)) {}

CLinedSeal::CLinedSeal(const CLinedSeal* other) : CSealBase(other)
{
    // With a null source the four elements keep the values of their member initialisers.
    if (!other)
        return;
    neiKuang = other->neiKuang;
    bianMa = other->bianMa;
    chenXian = other->chenXian;
    zhuanLun = other->zhuanLun;
}

bool CLinedSeal::SetNeiKuang(const CChenLine& line)
{
    neiKuang = line;
    dropSealImg();
    return true;
}

bool CLinedSeal::GetNeiKuang(CChenLine& line) const
{
    line = neiKuang;
    return true;
}

// The pointer leads into this seal, so it must not outlive it. A write through it skips the
// dropSealImg() call that SetNeiKuang() makes.
CChenLine* CLinedSeal::getNeiKuang() const
{
    return const_cast<CChenLine*>(&neiKuang);
}

bool CLinedSeal::SetChenXian(const CChenLine& line)
{
    chenXian = line;
    dropSealImg();
    return true;
}

bool CLinedSeal::GetChenXian(CChenLine& line) const
{
    line = chenXian;
    return true;
}

CChenLine* CLinedSeal::getChenXian() const
{
    return const_cast<CChenLine*>(&chenXian);
}

bool CLinedSeal::SetZhuanLunXian(const CZhuanLun& lines)
{
    zhuanLun = lines;
    dropSealImg();
    return true;
}

bool CLinedSeal::GetZhuanLunXian(CZhuanLun& lines) const
{
    lines = zhuanLun;
    return true;
}

CZhuanLun* CLinedSeal::getZhuanLunXian() const
{
    return const_cast<CZhuanLun*>(&zhuanLun);
}

bool CLinedSeal::SetSealBianMa(const CBianMa& code)
{
    bianMa = code;
    dropSealImg();
    return true;
}

bool CLinedSeal::GetSealBianMa(CBianMa& code) const
{
    code = bianMa;
    return true;
}

CBianMa* CLinedSeal::getSealBianMa() const
{
    return const_cast<CBianMa*>(&bianMa);
}
