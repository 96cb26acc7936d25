#include "elements/CImageSeal.h"

#include <QPainter>

#include <memory>

CImageSeal::CImageSeal() : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
{
    sealType = SEAL_IMAGE;
    mainKuang = CKuang(20, 20, 1, KUANG_RECT, 0);
    sealIcon.bShow = true;
    sealIcon.bStar = false;
    sealIcon.dWidth = mainKuang.dWidth;
    sealIcon.dHeight = mainKuang.dHeight;
}

CImageSeal::CImageSeal(const CImageSeal* other) : CSealBase(other) {}

CImageSeal& CImageSeal::operator=(CImageSeal& o)
{
    if (this == &o)
        return *this;
    SetCenterPt(o.GetCenterPt());
    SetSealIcon(o.sealIcon);
    SetSize(o.mainKuang.dWidth, o.mainKuang.dHeight);
    return *this;
}

void CImageSeal::SetSealIcon(const CIcon& icon)
{
    CSealBase::SetSealIcon(icon);
    sealIcon.bShow = true;
    sealIcon.SetSize(mainKuang.dWidth, mainKuang.dHeight);
}

void CImageSeal::serialize(QDataStream& s) const
{
    CSealBase::serialize(s);
}

void CImageSeal::deserialize(QDataStream& s, short version)
{
    CSealBase::deserialize(s, version);
}

void CImageSeal::DrawShiJi(QPainter* p)
{
    const std::unique_ptr<QBrush> texture(CreateTextureBrush());
    DrawSealIcon(p, texture.get());
}
