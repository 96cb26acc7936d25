#include "seals/CNameSeal.h"

#include <QBrush>
#include <QPainter>

#include <memory>

#include "seals/SealResize.h"

namespace {
// A placement at corner with the fine-tuning of old (or none), upright as every cell is.
CWenZiPt cellAt(const QPointF& corner, const CWenZiPt* old)
{
    CWenZiPt pt;
    if (old)
        pt = *old;
    // Position and angle are overwritten after the copy, so a rotation held in the old placement
    // is lost while its other fields survive.
    pt.pt = corner;
    pt.dJiao = 0;
    return pt;
}
}  // namespace

CNameSeal::CNameSeal() : CLinedSeal() {}

CNameSeal::CNameSeal(const CNameSeal* other) : CLinedSeal(other)
{
    if (!other)
        return;
    diYiWenZi = other->diYiWenZi;
}

CNameSeal::~CNameSeal() = default;

void CNameSeal::applyDefaults(const NameSealDefaults& d, const QString& text)
{
    using F = NameSealDefaults;
    sealType = d.sealType;
    // CKuang takes the height first, the reverse of the table's order.
    mainKuang = CKuang(d.frameHeight, d.frameWidth, d.frameLine, KUANG_RECT, 0);
    CWenZi& t = diYiWenZi;
    t.dWidth = d.width;
    t.dHeight = d.height;
    t.dZiWidth = d.ziWidth;
    t.dZiHeight = d.ziHeight;
    t.dXoffset = t.dYoffset = 0;
    t.iRowNum = d.rows;
    t.dAngle = d.angle;
    t.iPenWidth = 0;
    t.bHengXiang = d.flags & F::Horizontal;
    t.bLeftToRight = d.flags & F::LeftToRight;
    t.bZongXiang = d.flags & F::Vertical;
    t.bHuanPai = false;
    t.bArtAtTop = true;
    chenXian = CChenLine(0, d.linerGap);
    if (const F::Code* c = d.code) {
        bianMa.dZiWidth = c->ziWidth;
        bianMa.dZiHeight = c->ziHeight;
        bianMa.dLong = c->length;
        bianMa.dOffset = c->offset;
        bianMa.dAngle = c->angle;
        bianMa.iPenWidth = c->penWidth;
        bianMa.bAtShangBu = c->atTop;
        bianMa.bXieTi = c->italic;
    }
    // A longer text is not cut here: the kinds without cells cut it when it is first drawn.
    t.text = d.takesText && !text.isEmpty() ? text : QString::fromUtf8(d.sample);
    // Must stay last, since the corners depend on the box, glyph size, flags and text set above.
    // It reaches the kind's cellCorners() because the kind's constructor body makes the call; from
    // the CNameSeal constructor the base version would run and give no cells.
    InitWenZiPt();
}

// Works in 0.01 mm, so 100 converts a length and 50 gives half of it; y grows downwards. A 14 mm
// wide box with 6 by 13 mm glyphs and no offset gives left = -700, right = 700 - 600 = 100 and
// middleY = 650, so the two glyphs span -700 to -100 and 100 to 700.
CNameSeal::CellBox CNameSeal::cellBox() const
{
    const CWenZi& t = diYiWenZi;
    CellBox b;
    b.cw = 100 * t.dZiWidth;
    b.ch = 100 * t.dZiHeight;
    b.xo = 100 * t.dXoffset;
    b.yo = 100 * t.dYoffset;
    b.left = b.xo - 50 * t.dWidth;
    b.right = 50 * t.dWidth - b.cw + b.xo;
    b.middleX = b.xo - b.cw / 2;
    b.top = b.ch - 50 * t.dHeight + b.yo;
    b.bottom = 50 * t.dHeight + b.yo;
    b.middleY = b.ch / 2 + b.yo;
    return b;
}

QList<QPointF> CNameSeal::cellCorners() const
{
    return {};
}

int CNameSeal::enlargedCell() const
{
    return -1;
}

double CNameSeal::enlargedWidth() const
{
    return 1;
}

double CNameSeal::enlargedHeight() const
{
    return 1;
}

bool CNameSeal::keepsCellsWhileEmpty() const
{
    return false;
}

bool CNameSeal::hasCells() const
{
    return !cellCorners().isEmpty();
}

void CNameSeal::InitWenZiPt()
{
    const QList<QPointF> corners = cellCorners();
    if (corners.isEmpty())
        return;
    CWenZi& t = diYiWenZi;
    // Set before the empty-text exits, so an empty text also counts as laid out and drawing does
    // not repeat the work.
    t.bPtArrValid = true;
    if (t.text.isEmpty() && keepsCellsWhileEmpty())
        return;
    // Taken before the list is cleared. With two old placements and three corners, the third cell
    // starts without fine-tuning.
    const QList<CWenZiPt> old = t.wenZiPtArr.mid(0, corners.size());
    t.wenZiPtArr.clear();
    if (t.text.isEmpty())
        return;
    for (qsizetype i = 0; i < corners.size(); ++i)
        t.wenZiPtArr.append(cellAt(corners.at(i), i < old.size() ? &old.at(i) : nullptr));
}

bool CNameSeal::SetDiYiWenZi(const CWenZi& t)
{
    // The fine-tuning kept by the layout below is therefore that of the given text, not of the
    // text it replaces.
    diYiWenZi = t;
    if (hasCells())
        InitWenZiPt();
    else if (diYiWenZi.GetLength() > 2)
        diYiWenZi.text.truncate(2);  // placements and flag stay as given
    dropSealImg();
    return true;
}

CWenZi* CNameSeal::getDiYiWenZi() const
{
    return const_cast<CWenZi*>(&diYiWenZi);
}

bool CNameSeal::GetDiYiWenZi(CWenZi& t) const
{
    t = diYiWenZi;
    return true;
}

void CNameSeal::serialize(QDataStream& s) const
{
    diYiWenZi.serialize(s);
    neiKuang.serialize(s);
    bianMa.serialize(s);
    chenXian.serialize(s);
    zhuanLun.serialize(s);
    CSealBase::serialize(s);
}

void CNameSeal::deserialize(QDataStream& s, short version)
{
    diYiWenZi.deserialize(s, version);
    // A damaged text is refused with the rest of the file: no layout for it.
    if (s.status() == QDataStream::Ok)
        InitWenZiPt();
    neiKuang.deserialize(s, version);
    bianMa.deserialize(s, version);
    chenXian.deserialize(s, version);
    zhuanLun.deserialize(s, version);
    CSealBase::deserialize(s, version);
}

void CNameSeal::drawEnlarged(QPainter* p, const QBrush* brush)
{
    const CWenZi& t = diYiWenZi;
    const int odd = enlargedCell();
    // Stops at the shorter of cells and characters: three cells with a two-character text draw two
    // glyphs.
    const qsizetype n = std::min<qsizetype>(t.wenZiPtArr.size(), t.GetLength());
    // Temporary copies: text 1 itself, with its placements, stays as it is.
    CWenZi ordinary = CWenZi::standard();
    ordinary = t;
    ordinary.text.clear();
    ordinary.wenZiPtArr.clear();
    CWenZi enlarged = CWenZi::standard();
    enlarged = t;
    enlarged.text.clear();
    enlarged.wenZiPtArr.clear();
    // Only the glyph size is scaled; the placement is copied unchanged, so cellCorners() has to
    // allow for the larger glyph.
    enlarged.dZiWidth *= enlargedWidth();
    enlarged.dZiHeight *= enlargedHeight();
    for (qsizetype i = 0; i < n; ++i) {
        CWenZi& into = i == odd ? enlarged : ordinary;
        into.text += t.GetAt(int(i));
        into.wenZiPtArr.append(t.wenZiPtArr.at(i));
    }
    ordinary.bPtArrValid = enlarged.bPtArrValid = true;
    // The enlarged glyph goes first when it leads the reading order, so it lies below.
    if (odd == 0)
        DrawSealText(p, enlarged, brush);
    DrawSealText(p, ordinary, brush);
    if (odd != 0)
        DrawSealText(p, enlarged, brush);
}

void CNameSeal::DrawShiJi(QPainter* p)
{
    // DrawObject has already moved the painter to the seal centre, mirrored and turned it.
    const std::unique_ptr<QBrush> brush(CreateTextureBrush());
    DrawMainKuang(p, brush.get());
    DrawNeiKuang(p, neiKuang, brush.get());
    DrawChenXian(p, chenXian, brush.get());
    DrawBianMa(p, bianMa, brush.get());
    DrawZhuanLun(p, zhuanLun, brush.get());
    if (!hasCells()) {
        // The two-character kinds shorten their text for good and lay the rest out anew.
        if (diYiWenZi.GetLength() > 2) {
            diYiWenZi.text.truncate(2);
            diYiWenZi.bPtArrValid = false;
        }
        DrawSealText(p, diYiWenZi, brush.get());
    } else {
        // After an edit through getDiYiWenZi(), this flag must be cleared for the cells to be
        // placed anew here.
        if (!diYiWenZi.bPtArrValid)
            InitWenZiPt();
        if (enlargedCell() >= 0)
            drawEnlarged(p, brush.get());
        else
            DrawSealText(p, diYiWenZi, brush.get());
    }
    DrawSealIcon(p, brush.get());
}

void CNameSeal::SetSize(double w, double h)
{
    // The old sides are saved first because the ratios compare the frame before and after the base
    // call, rather than using w and h directly.
    const double W0 = mainKuang.dWidth, H0 = mainKuang.dHeight;
    CSealBase::SetSize(w, h);
    const double rw = frameSideRatio(mainKuang.dWidth, W0);
    const double rh = frameSideRatio(mainKuang.dHeight, H0);
    // A new box means a new layout: the glyph fine-tuning was made for the old one.
    diYiWenZi.SetSize(diYiWenZi.dWidth * rw, diYiWenZi.dHeight * rh);
    InitWenZiPt();
}
