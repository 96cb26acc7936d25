#include "model/CBianMa.h"

#include "model/SealStreamUtil.h"

CBianMa::CBianMa(QString font_, QString text_, double ziWidth, double ziHeight, double length, double offset,
                 double angle, int penWidth, bool atKuang, bool atShangBu, bool xieTi, bool hollow)
    : font(std::move(font_)), text(std::move(text_)), dZiWidth(ziWidth), dZiHeight(ziHeight), dLong(length),
      dOffset(offset), dAngle(angle), iPenWidth(penWidth), bAtKuang(atKuang), bAtShangBu(atShangBu),
      bXieTi(xieTi), bHollow(hollow)
{
}

// Written out because QObject cannot be copied, which removes the default assignment. Only the
// settings are taken over, not the QObject parent or connections, and a new field must be added
// here by hand.
CBianMa& CBianMa::operator=(const CBianMa& o)
{
    font = o.font;
    text = o.text;
    dZiWidth = o.dZiWidth;
    dZiHeight = o.dZiHeight;
    dLong = o.dLong;
    dOffset = o.dOffset;
    dAngle = o.dAngle;
    iPenWidth = o.iPenWidth;
    bAtKuang = o.bAtKuang;
    bAtShangBu = o.bAtShangBu;
    bXieTi = o.bXieTi;
    bHollow = o.bHollow;
    return *this;
}

void CBianMa::serialize(QDataStream& s) const
{
    s << bAtKuang << bAtShangBu << dLong << dZiHeight << dZiWidth << qint32(iPenWidth) << dAngle << text << font
      << bHollow << bXieTi << dOffset;
}

void CBianMa::deserialize(QDataStream& s, short)
{
    s >> bAtKuang >> bAtShangBu;
    readLength(s, dLong);
    readLength(s, dZiHeight);
    readLength(s, dZiWidth);
    readBounded(s, iPenWidth, kMaxFileInteger);
    readAngle(s, dAngle);
    readBounded(s, text, kMaxTextLength);
    readBounded(s, font, kMaxFontNameLength);
    s >> bHollow >> bXieTi;
    readLength(s, dOffset);
}
