/*
 * Copies one glyph's placement and streams it in a fixed field order that the writer and reader
 * share.
 */
#include "model/CWenZiPt.h"

#include "model/SealStreamUtil.h"

// QObject cannot be copied, so the base starts fresh, without the source's parent.
CWenZiPt::CWenZiPt(const CWenZiPt& o) : QObject()
{
    *this = o;
}

CWenZiPt& CWenZiPt::operator=(const CWenZiPt& o)
{
    pt = o.pt;
    dJiao = o.dJiao;
    offset = o.offset;
    dZiJiao = o.dZiJiao;
    dJiaCu = o.dJiaCu;
    dZiWidth = o.dZiWidth;
    dZiHeight = o.dZiHeight;
    return *this;
}

void CWenZiPt::serialize(QDataStream& s) const
{
    // Five doubles and two points of two doubles each make up the nine values counted in
    // kRecordBytes.
    s << dJiao << pt << offset << dZiJiao << dJiaCu << dZiWidth << dZiHeight;
}

void CWenZiPt::deserialize(QDataStream& s, short)
{
    readAngle(s, dJiao);
    readBounded(s, pt, kMaxFileGlyphPosition);
    readBounded(s, offset, kMaxFileLength);
    readAngle(s, dZiJiao);
    readLength(s, dJiaCu);
    readLength(s, dZiWidth);
    readLength(s, dZiHeight);
}
