/*
 * Draws one upright stroke through the element's centre, as long as the frame is high. The line
 * adds no fields, so saving and loading pass straight to the base record.
 */
#include "elements/CShuZXSeal.h"

#include <QPainter>

#include <memory>

#include "elements/ElementPen.h"

CShuZXSeal::CShuZXSeal() : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
{
    sealType = SEAL_SHUZX;
    mainKuang = CKuang(40, 1, 1, KUANG_RECT, 0);
}

CShuZXSeal::CShuZXSeal(const CShuZXSeal* other) : CSealBase(other) {}

CShuZXSeal& CShuZXSeal::operator=(const CShuZXSeal& o)
{
    if (this == &o)
        return *this;
    assignPlacedFrame(*this, o);
    return *this;
}

void CShuZXSeal::serialize(QDataStream& s) const
{
    CSealBase::serialize(s);
}

void CShuZXSeal::deserialize(QDataStream& s, short version)
{
    CSealBase::deserialize(s, version);
}

void CShuZXSeal::DrawShiJi(QPainter* p)
{
    const double h = mainKuang.dHeight;
    // Half the height each way in 0.01 mm: the starting 40 mm runs from 2000 to -2000.
    drawElementLine(*this, p, QLineF(0, 50 * h, 0, -50 * h));
}
