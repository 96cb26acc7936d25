#include "elements/CRenYXSeal.h"

#include <QPainter>

#include <cmath>
#include <memory>

#include "elements/ElementPen.h"
#include "model/SealStreamUtil.h"

namespace {
// The program has always measured its angles with this value of pi; inclinations read back
// from files were computed with it.
constexpr double kPi = 3.1415926;
} // namespace

CRenYXSeal::CRenYXSeal() : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
{
    sealType = SEAL_RENYX;
    mainKuang = CKuang(40, 40, 1, KUANG_RECT, 0);
}

CRenYXSeal::CRenYXSeal(const CRenYXSeal* other) : CSealBase(other)
{
    if (other)
        iQinJ = other->iQinJ;
}

CRenYXSeal& CRenYXSeal::operator=(const CRenYXSeal& o)
{
    if (this == &o)
        return *this;
    assignPlacedFrame(*this, o);
    iQinJ = o.iQinJ;
    return *this;
}

void CRenYXSeal::ChangeQinJ(int a)
{
    iQinJ = a;
    const double W = mainKuang.dWidth, H = mainKuang.dHeight;
    const double d = std::sqrt(W * W + H * H);
    const double r = a * kPi / 180;
    mainKuang.dHeight = std::fabs(std::sin(r)) * d;
    mainKuang.dWidth = std::fabs(std::cos(r)) * d;
    dropSealImg();
}

void CRenYXSeal::serialize(QDataStream& s) const
{
    s << qint32(iQinJ);
    CSealBase::serialize(s);
}

void CRenYXSeal::deserialize(QDataStream& s, short version)
{
    readBounded(s, iQinJ, int(kMaxFileAngle));
    CSealBase::deserialize(s, version);
}

void CRenYXSeal::DrawShiJi(QPainter* p)
{
    const double w = mainKuang.dWidth, h = mainKuang.dHeight;
    drawElementLine(*this, p, QLineF(-50 * w, 50 * h, 50 * w, -50 * h));
}

void CRenYXSeal::SetSize(double w, double h)
{
    CSealBase::SetSize(w, h);
    QinJFromFrame();
}

void CRenYXSeal::QinJFromFrame()
{
    const double a = std::atan2(mainKuang.dHeight, mainKuang.dWidth) * 180 / kPi;
    // atan2 of finite lengths lies in -180..180, so the cast is defined.
    iQinJ = std::isfinite(a) ? int(a) : iQinJ;
}
