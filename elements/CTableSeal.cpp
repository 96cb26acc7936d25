#include "elements/CTableSeal.h"

#include <QPainter>

#include <memory>

#include "model/SealStreamUtil.h"
#include "model/SealStroke.h"

#include "elements/ElementPen.h"

namespace {
// A table read from a file may ask for any number of rows; a grid finer than this many lines
// over a frame is not visible anyway and would only stall drawing.
constexpr int kMaxGridLines = 10000;
} // namespace

CTableSeal::CTableSeal() : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
{
    sealType = SEAL_TABLE;
    mainKuang = CKuang(38.63, 60, 0.6, KUANG_RECT, 0);
}

// A null source leaves the grid at the header's defaults, 3 rows by 4 columns.
CTableSeal::CTableSeal(const CTableSeal* other) : CSealBase(other)
{
    if (!other)
        return;
    dNeiLineWidth = other->dNeiLineWidth;
    iRowNum = other->iRowNum;
    iColNum = other->iColNum;
}

CTableSeal& CTableSeal::operator=(const CTableSeal& o)
{
    if (this == &o)
        return *this;
    assignPlacedFrame(*this, o);
    SetRowNum(o.iRowNum);
    SetColNum(o.iColNum);
    SetNeiLineWidth(o.dNeiLineWidth);
    return *this;
}

void CTableSeal::SetRowNum(int n)
{
    iRowNum = n;
    dropSealImg();
}

void CTableSeal::SetColNum(int n)
{
    iColNum = n;
    dropSealImg();
}

void CTableSeal::SetWidth(double w)
{
    mainKuang.dWidth = w;
    dropSealImg();
}

void CTableSeal::SetHeight(double h)
{
    mainKuang.dHeight = h;
    dropSealImg();
}

void CTableSeal::SetWaiLineWidth(double w)
{
    mainKuang.dLineWidth = w;
    dropSealImg();
}

void CTableSeal::SetNeiLineWidth(double w)
{
    dNeiLineWidth = w;
    dropSealImg();
}

// The grid fields go ahead of the base record, the counts as 32-bit integers; deserialize must
// read them in the same order.
void CTableSeal::serialize(QDataStream& s) const
{
    s << dNeiLineWidth << qint32(iRowNum) << qint32(iColNum);
    CSealBase::serialize(s);
}

void CTableSeal::deserialize(QDataStream& s, short version)
{
    readLength(s, dNeiLineWidth);
    readBounded(s, iRowNum, kMaxFileInteger);
    readBounded(s, iColNum, kMaxFileInteger);
    CSealBase::deserialize(s, version);
}

void CTableSeal::DrawShiJi(QPainter* p)
{
    const std::unique_ptr<QBrush> texture(CreateTextureBrush());
    DrawMainKuang(p, texture.get());

    const QColor gridColour = bYangSeal ? color : QColor(Qt::white);
    QPen pen(QBrush(gridColour), 100 * dNeiLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (texture)
        pen.setBrush(*texture);
    p->setPen(pen);
    // The grid's lines one by one: with nothing else painted between them, once one of an
    // opaque pen has covered all that is shown the rest cost nothing.
    SealStrokes grid(p);

    const double W = mainKuang.dWidth, H = mainKuang.dHeight, L = mainKuang.dLineWidth;
    if (iRowNum > 1 && iRowNum <= kMaxGridLines) {
        for (int i = 1; i < iRowNum; ++i) {
            const double y = i * 100 * H / iRowNum - 50 * H;
            grid.drawLines({QLineF(-50 * W + 100 * L, y, 50 * W - 100 * L, y)}, pen);
        }
    }
    if (iColNum > 1 && iColNum <= kMaxGridLines) {
        for (int i = 1; i < iColNum; ++i) {
            const double x = i * 100 * W / iColNum - 50 * W;
            grid.drawLines({QLineF(x, 50 * H - 100 * L, x, 100 * L - 50 * H)}, pen);
        }
    }
}
