#include "tests/support/CRingTestSeal.h"

#include <QPainter>

namespace {
int g_ringKind = -1;

QGraphicsItem* makeRingSeal()
{
    return new CRingTestSeal(g_ringKind);
}
}  // namespace

CRingTestSeal::CRingTestSeal(int kind, double diameter, double band) : CTestSeal(kind)
{
    mainKuang = CKuang(diameter, diameter, band, KUANG_ELLIPSE, 0);
}

CRingTestSeal::CRingTestSeal(const CRingTestSeal* other) : CTestSeal(other) {}

void CRingTestSeal::DrawShiJi(QPainter* p)
{
    ++drawShiJiCalls;
    // Scene units around the centre; the pen straddles the path, so the path runs half a band
    // inside the frame's outer edge.
    const double band = mainKuang.dLineWidth * 100;
    const double w = mainKuang.dWidth * 100 - band;
    const double h = mainKuang.dHeight * 100 - band;
    p->save();
    p->setPen(QPen(color, band));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(QRectF(-w / 2, -h / 2, w, h));
    p->restore();
}

SealKind ringTestSealKind(int kind)
{
    g_ringKind = kind;
    return SealKind{&makeRingSeal, &cloneSealAs<CRingTestSeal>};
}
