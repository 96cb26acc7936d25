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
    // The frame first: the icon takes the frame's size, and the base resize would re-solve the
    // size for the element's turn instead of giving the source's back.
    mainKuang.dWidth = o.mainKuang.dWidth;
    mainKuang.dHeight = o.mainKuang.dHeight;
    SetSealIcon(o.sealIcon);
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
