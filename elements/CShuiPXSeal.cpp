/*
 * Draws one level stroke through the element's centre, as long as the frame is wide. With no
 * fields of its own, its saved record is exactly the base's.
 */
#include "elements/CShuiPXSeal.h"

#include <QPainter>

#include <memory>

#include "elements/ElementPen.h"

CShuiPXSeal::CShuiPXSeal() : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
{
    sealType = SEAL_SHUIPX;
    // CKuang takes height before width: 1 mm high and 40 mm wide, so the line starts 40 mm long.
    mainKuang = CKuang(1, 40, 1, KUANG_RECT, 0);
}

CShuiPXSeal::CShuiPXSeal(const CShuiPXSeal* other) : CSealBase(other) {}

CShuiPXSeal& CShuiPXSeal::operator=(const CShuiPXSeal& o)
{
    if (this == &o)
        return *this;
    assignPlacedFrame(*this, o);
    return *this;
}

void CShuiPXSeal::serialize(QDataStream& s) const
{
    CSealBase::serialize(s);
}

void CShuiPXSeal::deserialize(QDataStream& s, short version)
{
    CSealBase::deserialize(s, version);
}

void CShuiPXSeal::DrawShiJi(QPainter* p)
{
    const double w = mainKuang.dWidth;
    drawElementLine(*this, p, QLineF(-50 * w, 0, 50 * w, 0));
}
