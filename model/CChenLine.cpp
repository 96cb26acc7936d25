#include "model/CChenLine.h"

#include "model/SealStreamUtil.h"

CChenLine::CChenLine(double lineWidth, double jianJu) : dLineWidth(lineWidth), dJianJu(jianJu) {}

CChenLine& CChenLine::operator=(const CChenLine& o)
{
    dLineWidth = o.dLineWidth;
    dJianJu = o.dJianJu;
    return *this;
}

void CChenLine::serialize(QDataStream& s) const
{
    s << dJianJu << dLineWidth;  // the gap comes first
}

void CChenLine::deserialize(QDataStream& s, short)
{
    readLength(s, dJianJu);
    readLength(s, dLineWidth);
}
