/*
 * Gives seals with four texts their common behaviour: filling from a table of defaults, storing,
 * drawing and resizing. A subclass passes its table to applyDefaults and can override textOrder or
 * innerOrder, which are asked again at each paint. The text setters drop the seal's raster so that
 * the new value gets drawn. writeRecord and readRecord mirror each other and must be changed
 * together.
 */
#include "seals/CFullSeal.h"

#include <QBrush>
#include <QPainter>

#include <memory>

#include "seals/SealResize.h"

CFullSeal::CFullSeal() : CLinedSeal() {}

// Only the four texts are copied here; the base constructor receives the same pointer for the
// rest. With null the texts stay default-constructed.
CFullSeal::CFullSeal(const CFullSeal* other) : CLinedSeal(other)
{
    if (!other)
        return;
    diYiWenZi = other->diYiWenZi;
    diErWenZi = other->diErWenZi;
    diSanWenZi = other->diSanWenZi;
    diSiWenZi = other->diSiWenZi;
}

CFullSeal::~CFullSeal() = default;

void CFullSeal::applyDefaults(const FullSealDefaults& d)
{
    sealType = d.sealType;
    mainKuang = CKuang(d.frame.height, d.frame.width, d.frame.lineWidth, d.frame.shape, d.frame.corner);
    neiKuang = CChenLine(d.neiKuang.lineWidth, d.neiKuang.gap);
    chenXian = CChenLine(d.chenXian.lineWidth, d.chenXian.gap);
    const FullSealDefaults::Rotary& r = d.zhuanLun;
    zhuanLun =
        CZhuanLun(r.lineWidth, r.width, r.height, r.gap, r.xOffset, r.yOffset, r.centreLine, r.toFrame);
    sealIcon.bShow = d.icon.show;
    sealIcon.bStar = d.icon.star;
    sealIcon.dWidth = d.icon.width;
    sealIcon.dHeight = d.icon.height;
    sealIcon.dXoffset = 0;
    sealIcon.dYoffset = 0;
    for (int i = 0; i < 4; ++i) {
        const FullSealDefaults::Text& t = d.texts[size_t(i)];
        // An empty table entry leaves that text as it was constructed. CFCWSeal, for example,
        // fills texts 0 and 2 and leaves 1 and 3.
        if (!t.text)
            continue;
        using F = FullSealDefaults;
        // The arguments go by position, so the four flag tests must keep this order; each nonzero
        // result turns into true.
        text(i) = CWenZi("宋体", QString::fromUtf8(t.text), t.width, t.height, t.ziWidth, t.ziHeight, 0,
                         t.yOffset, 1, t.angle, 0, t.flags & F::Horizontal, t.flags & F::LeftToRight,
                         t.flags & F::Ring, t.flags & F::ArcAtTop, false, false, false, false, 0, STR_CHN);
    }
}

// Indexes run from 0 to 3; any other value also lands on the fourth text.
CWenZi& CFullSeal::text(int i)
{
    switch (i) {
    case 0:
        return diYiWenZi;
    case 1:
        return diErWenZi;
    case 2:
        return diSanWenZi;
    default:
        return diSiWenZi;
    }
}

// A text setter takes the value's placements and layout flag with it: a laid-out value is drawn
// as it is, one with the flag clear is laid out at the next paint.
bool CFullSeal::SetDiYiWenZi(const CWenZi& t)
{
    diYiWenZi = t;
    dropSealImg();
    return true;
}

bool CFullSeal::SetDiErWenZi(const CWenZi& t)
{
    diErWenZi = t;
    dropSealImg();
    return true;
}

bool CFullSeal::SetDiSanWenZi(const CWenZi& t)
{
    diSanWenZi = t;
    dropSealImg();
    return true;
}

bool CFullSeal::SetDiSiWenZi(const CWenZi& t)
{
    diSiWenZi = t;
    dropSealImg();
    return true;
}

// Hands out the live text, even from a const seal. Writing through the pointer does not drop the
// raster as the setter does, so the writer has to see to that.
CWenZi* CFullSeal::getDiYiWenZi() const
{
    return const_cast<CWenZi*>(&diYiWenZi);
}

CWenZi* CFullSeal::getDiErWenZi() const
{
    return const_cast<CWenZi*>(&diErWenZi);
}

CWenZi* CFullSeal::getDiSanWenZi() const
{
    return const_cast<CWenZi*>(&diSanWenZi);
}

CWenZi* CFullSeal::getDiSiWenZi() const
{
    return const_cast<CWenZi*>(&diSiWenZi);
}

// Gives a copy: changes to t reach the seal only through the setter.
bool CFullSeal::GetDiYiWenZi(CWenZi& t) const
{
    t = diYiWenZi;
    return true;
}

bool CFullSeal::GetDiErWenZi(CWenZi& t) const
{
    t = diErWenZi;
    return true;
}

bool CFullSeal::GetDiSanWenZi(CWenZi& t) const
{
    t = diSanWenZi;
    return true;
}

bool CFullSeal::GetDiSiWenZi(CWenZi& t) const
{
    t = diSiWenZi;
    return true;
}

void CFullSeal::serialize(QDataStream& s) const
{
    writeRecord(s, true);
}

void CFullSeal::deserialize(QDataStream& s, short version)
{
    readRecord(s, version, true);
}

// The order of the calls is the stored format, with the base part last. Nothing written here tells
// whether the inner frame and code are present, so the reader must be given the same flag.
void CFullSeal::writeRecord(QDataStream& s, bool innerFrameAndCode) const
{
    diYiWenZi.serialize(s);
    diErWenZi.serialize(s);
    diSanWenZi.serialize(s);
    diSiWenZi.serialize(s);
    if (innerFrameAndCode) {
        neiKuang.serialize(s);
        bianMa.serialize(s);
    }
    chenXian.serialize(s);
    zhuanLun.serialize(s);
    CSealBase::serialize(s);
}

void CFullSeal::readRecord(QDataStream& s, short version, bool innerFrameAndCode)
{
    diYiWenZi.deserialize(s, version);
    diErWenZi.deserialize(s, version);
    diSanWenZi.deserialize(s, version);
    diSiWenZi.deserialize(s, version);
    if (innerFrameAndCode) {
        neiKuang.deserialize(s, version);
        bianMa.deserialize(s, version);
    }
    chenXian.deserialize(s, version);
    zhuanLun.deserialize(s, version);
    CSealBase::deserialize(s, version);
}

CFullSeal::InnerOrder CFullSeal::innerOrder() const
{
    return {InnerFrame, Liner, CodeRing, RotaryLines};
}

// Later indexes are painted over earlier ones. CEllipseSeal returns 1, 0, 2, 3 to put the first
// text above the second.
CFullSeal::TextOrder CFullSeal::textOrder() const
{
    return {0, 1, 2, 3};
}

void CFullSeal::DrawSealText(QPainter* p, const QBrush* brush)
{
    for (int i : textOrder())
        DrawSealText(p, text(i), brush);
}

// Paints from back to front: frame, inner elements, texts, icon. One texture brush serves them all
// and is freed on return.
void CFullSeal::DrawShiJi(QPainter* p)
{
    // DrawObject has already moved the painter to the seal centre, mirrored and turned it.
    const std::unique_ptr<QBrush> brush(CreateTextureBrush());
    DrawMainKuang(p, brush.get());
    for (InnerElement e : innerOrder()) {
        switch (e) {
        case InnerFrame:
            DrawNeiKuang(p, neiKuang, brush.get());
            break;
        case Liner:
            DrawChenXian(p, chenXian, brush.get());
            break;
        case CodeRing:
            DrawBianMa(p, bianMa, brush.get());
            break;
        case RotaryLines:
            DrawZhuanLun(p, zhuanLun, brush.get());
            break;
        }
    }
    DrawSealText(p, brush.get());
    DrawSealIcon(p, brush.get());
}

void CFullSeal::SetSize(double w, double h)
{
    // The old sides must be saved before the base call changes the frame. The ratios then come
    // from the frame as it stands afterwards, not from w and h.
    const double W0 = mainKuang.dWidth, H0 = mainKuang.dHeight;
    CSealBase::SetSize(w, h);
    const double rw = frameSideRatio(mainKuang.dWidth, W0);
    const double rh = frameSideRatio(mainKuang.dHeight, H0);
    // A new box means a new layout: the glyph fine-tuning was made for the old one.
    for (int i = 0; i < 4; ++i) {
        // A reference, so the seal's own text is resized. With ratios of 2 and 1, a 36 by 8 box
        // becomes 72 by 8.
        CWenZi& t = text(i);
        t.SetSize(t.dWidth * rw, t.dHeight * rh);
    }
}
