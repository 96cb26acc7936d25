#include "elements/CStarXSeal.h"

#include <QPainter>

#include <memory>

CStarXSeal::CStarXSeal() : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
{
    sealType = SEAL_STARX;
    mainKuang = CKuang(12, 12, 1, KUANG_RECT, 0);
    sealIcon.bShow = true;
    sealIcon.bStar = true;
    sealIcon.dWidth = 12;
    sealIcon.dHeight = 12;
    sealIcon.dXoffset = 0;
    sealIcon.dYoffset = 0;
    sealIcon.dLineWidth = 0.35;
}

CStarXSeal::CStarXSeal(const CStarXSeal* other) : CSealBase(other) {}

CStarXSeal& CStarXSeal::operator=(const CStarXSeal& o)
{
    if (this == &o)
        return *this;
    SetCenterPt(o.GetCenterPt());
    SetColor(o.color);
    // The icon copies its size only where it differs at single precision; the star takes it
    // exactly.
    sealIcon = o.sealIcon;
    sealIcon.dWidth = o.sealIcon.dWidth;
    sealIcon.dHeight = o.sealIcon.dHeight;
    mainKuang.dWidth = sealIcon.dWidth;
    mainKuang.dHeight = sealIcon.dHeight;
    ResetImg();
    return *this;
}

QRectF CStarXSeal::GetSealRect() const
{
    // The frame only mirrors the icon's size here; it is the rectangle everything else
    // (selection, hit test, resize) reads.
    auto& frame = const_cast<CKuang&>(mainKuang);
    frame.dHeight = sealIcon.dHeight;
    frame.dWidth = sealIcon.dWidth;
    return CSealBase::GetSealRect();
}

void CStarXSeal::serialize(QDataStream& s) const
{
    CSealBase::serialize(s);
}

void CStarXSeal::deserialize(QDataStream& s, short version)
{
    CSealBase::deserialize(s, version);
}

void CStarXSeal::DrawShiJi(QPainter* p)
{
    const std::unique_ptr<QBrush> texture(CreateTextureBrush());
    DrawSealIcon(p, texture.get());
}
