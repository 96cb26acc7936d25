/*
 * Keeps one text record and makes the main frame follow its box, so base code that reads the frame
 * sees the text's size. The text box is the master: GetSealRect copies it into the frame. Only a
 * resize runs the other way, with the base changing the frame first and the text box then scaled
 * by the same ratio.
 */
#include "elements/CTextElement.h"

#include <QPainter>

#include <cmath>
#include <memory>

namespace {
// New over old frame size along one axis; a frame with no extent there gives no ratio.
double sideRatio(double now, double before)
{
    // Written as a negation so that NaN also ends here, along with zero and negative sizes.
    if (!(before > 0))
        return 1;
    const double r = now / before;
    return std::isfinite(r) ? r : 1;
}
} // namespace

CTextElement::CTextElement(const TextElementDefaults& d, const QString& text)
    : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
{
    sealType = d.sealType;
    mainKuang = CKuang(d.height, d.width, 1, KUANG_RECT, 0);
    // Only the fields set here differ from CWenZi::standard(), which the member starts from.
    diYiWenZi.text = text.isEmpty() ? QStringLiteral("江北青禾应用软件公司") : text;
    diYiWenZi.dWidth = d.width;
    diYiWenZi.dHeight = d.height;
    diYiWenZi.dZiWidth = d.ziWidth;
    diYiWenZi.dZiHeight = d.ziHeight;
    diYiWenZi.bHengXiang = d.hengXiang;
    diYiWenZi.bLeftToRight = true;
    diYiWenZi.bHuanPai = d.huanPai;
    diYiWenZi.bArtAtTop = d.artAtTop;
    diYiWenZi.dAngle = d.angle;
}

CTextElement::CTextElement(const CTextElement* other) : CSealBase(other)
{
    if (other)
        diYiWenZi = other->diYiWenZi;
}

QRectF CTextElement::GetSealRect() const
{
    auto& frame = const_cast<CKuang&>(mainKuang);
    frame.dHeight = diYiWenZi.dHeight;
    frame.dWidth = diYiWenZi.dWidth;
    return CSealBase::GetSealRect();
}

bool CTextElement::SetDiYiWenZi(const CWenZi& text)
{
    diYiWenZi = text;
    dropSealImg();
    return true;
}

CWenZi* CTextElement::getDiYiWenZi() const
{
    // Hands out the element's own text, so writes through the pointer change the element directly;
    // GetDiYiWenZi fills a copy instead.
    return const_cast<CWenZi*>(&diYiWenZi);
}

bool CTextElement::GetDiYiWenZi(CWenZi& text) const
{
    text = diYiWenZi;
    return true;
}

void CTextElement::serialize(QDataStream& s) const
{
    diYiWenZi.serialize(s);
    CSealBase::serialize(s);
}

void CTextElement::deserialize(QDataStream& s, short version)
{
    // The text record comes first, as serialize writes it.
    diYiWenZi.deserialize(s, version);
    CSealBase::deserialize(s, version);
}

void CTextElement::DrawShiJi(QPainter* p)
{
    const std::unique_ptr<QBrush> texture(CreateTextureBrush());
    DrawSealText(p, diYiWenZi, texture.get());
    DrawSealIcon(p, texture.get());
}

void CTextElement::SetSize(double w, double h)
{
    GetSealRect(); // the frame the base resize reads must be the text's box
    const double W0 = mainKuang.dWidth, H0 = mainKuang.dHeight;
    CSealBase::SetSize(w, h);
    // The ratio comes from the frame the base really produced, not from w and h, which the base
    // may not meet exactly. A frame going from 70 to 35 mm wide gives 0.5 and halves the text box.
    diYiWenZi.SetSize(sideRatio(mainKuang.dWidth, W0) * diYiWenZi.dWidth,
                      sideRatio(mainKuang.dHeight, H0) * diYiWenZi.dHeight);
}
