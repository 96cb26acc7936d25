#include "elements/CHuXSeal.h"

#include <QPainter>
#include <QPainterPath>

#include <memory>

#include "elements/ElementPen.h"
#include "model/SealStreamUtil.h"
#include "model/SealStroke.h"

CHuXSeal::CHuXSeal() : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
{
    sealType = SEAL_HUX;
    mainKuang = CKuang(42, 42, 1.2, KUANG_RECT, 0);
}

CHuXSeal::CHuXSeal(const CHuXSeal* other) : CSealBase(other)
{
    // A null source leaves the defaults: 30 and 150 degrees, closed sector.
    if (!other)
        return;
    iStartJiao = other->iStartJiao;
    iEndJiao = other->iEndJiao;
    bArc = other->bArc;
}

CHuXSeal& CHuXSeal::operator=(const CHuXSeal& o)
{
    if (this == &o)
        return *this;
    assignPlacedFrame(*this, o);
    SetStartJiao(o.iStartJiao);
    SetEndJiao(o.iEndJiao);
    SetArc(o.bArc);
    return *this;
}

void CHuXSeal::SetStartJiao(int a)
{
    iStartJiao = a;
    dropSealImg();
}

void CHuXSeal::SetEndJiao(int a)
{
    iEndJiao = a;
    dropSealImg();
}

void CHuXSeal::SetArc(bool arc)
{
    bArc = arc;
    dropSealImg();
}

void CHuXSeal::serialize(QDataStream& s) const
{
    // deserialize reads these in the same order, ahead of the base's data.
    s << qint32(iStartJiao) << qint32(iEndJiao) << bArc;
    CSealBase::serialize(s);
}

void CHuXSeal::deserialize(QDataStream& s, short version)
{
    readBounded(s, iStartJiao, int(kMaxFileAngle));
    readBounded(s, iEndJiao, int(kMaxFileAngle));
    s >> bArc;
    CSealBase::deserialize(s, version);
}

void CHuXSeal::DrawShiJi(QPainter* p)
{
    const std::unique_ptr<QBrush> texture(CreateTextureBrush());
    const QPen pen = elementLinePen(color, mainKuang.dLineWidth, texture.get());
    const double W = mainKuang.dWidth, H = mainKuang.dHeight, L = mainKuang.dLineWidth;
    const QRectF r(-50 * (W - L), -50 * (H - L), 100 * (W - L), 100 * (H - L));
    const double sweep = double(iEndJiao) - double(iStartJiao);

    QPainterPath path;
    if (bArc) {
        path.arcMoveTo(r, iStartJiao);
        path.arcTo(r, iStartJiao, sweep);
        sealStrokePath(p, path, pen);
        return;
    }
    path.moveTo(0, 0);
    path.arcTo(r, iStartJiao, sweep);
    path.closeSubpath();
    if (!bYangSeal)
        p->fillPath(path, QBrush(color));
    sealStrokePath(p, path, pen);
}
