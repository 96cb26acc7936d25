/*
 * Copies a glyph placement and streams it in one fixed field order.
 */
#include "model/CWenZiPt.h"

#include "model/SealStreamUtil.h"

// QObject cannot be copied, so the base starts fresh, with no parent.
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
    // kRecordBytes counts this record as nine doubles, each point being two; deserialize reads the
    // same order.
    s << dJiao << pt << offset << dZiJiao << dJiaCu << dZiWidth << dZiHeight;
}

void CWenZiPt::deserialize(QDataStream& s, short)
{
    readFinite(s, dJiao);
    readFinite(s, pt);
    readFinite(s, offset);
    readFinite(s, dZiJiao);
    readFinite(s, dJiaCu);
    readFinite(s, dZiWidth);
    readFinite(s, dZiHeight);
}
