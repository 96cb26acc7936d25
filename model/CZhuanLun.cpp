/*
 * Sets, copies and streams the rotary window's line settings; the stream order differs from the
 * declaration order.
 */
#include "model/CZhuanLun.h"

#include "model/SealStreamUtil.h"

CZhuanLun::CZhuanLun(double lineWidth, double width, double height, double jianJu, double xOffset,
                     double yOffset, bool centerLine, bool toKuang)
    : dLineWidth(lineWidth), dWidth(width), dHeight(height), dJianJu(jianJu), dXoffset(xOffset),
      dYoffset(yOffset), bCenterLine(centerLine), bToKuang(toKuang)
{
}

// Assigns the settings alone, since QObject has no assignment; a new field must be added here by
// hand.
CZhuanLun& CZhuanLun::operator=(const CZhuanLun& o)
{
    dLineWidth = o.dLineWidth;
    dWidth = o.dWidth;
    dHeight = o.dHeight;
    dJianJu = o.dJianJu;
    dXoffset = o.dXoffset;
    dYoffset = o.dYoffset;
    bCenterLine = o.bCenterLine;
    bToKuang = o.bToKuang;
    return *this;
}

void CZhuanLun::serialize(QDataStream& s) const
{
    // Two flags, then six doubles. deserialize must follow the same order: swapped lengths would
    // still read without error but exchange their values.
    s << bToKuang << bCenterLine << dYoffset << dHeight << dJianJu << dLineWidth << dXoffset << dWidth;
}

void CZhuanLun::deserialize(QDataStream& s, short)
{
    s >> bToKuang >> bCenterLine;
    readLength(s, dYoffset);
    readLength(s, dHeight);
    readLength(s, dJianJu);
    readLength(s, dLineWidth);
    readLength(s, dXoffset);
    readLength(s, dWidth);
}
