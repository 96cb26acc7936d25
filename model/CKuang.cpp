/*
 * Copies the frame of a seal and moves it to and from a stream. The copy constructor and the
 * assignment carry only the five geometry values, while the stream record carries the texture-line
 * settings as well. Lines already generated fit only the geometry they were made for, so assigning
 * or reading a frame ends by clearing wenLine.bCreated.
 */
#include "model/CKuang.h"

#include "model/SealStreamUtil.h"

CKuang::CKuang(double height, double width, double lineWidth, KUANG_TYPE type, double qieJiao)
    : dHeight(height), dWidth(width), dLineWidth(lineWidth), dQieJiao(qieJiao), kuangType(type)
{
}

CKuang::CKuang(const CKuang& o)
    : QObject(), dHeight(o.dHeight), dWidth(o.dWidth), dLineWidth(o.dLineWidth), dQieJiao(o.dQieJiao),
      kuangType(o.kuangType)
{
}

CKuang& CKuang::operator=(const CKuang& o)
{
    if (this == &o)
        return *this;
    dHeight = o.dHeight;
    dWidth = o.dWidth;
    dLineWidth = o.dLineWidth;
    kuangType = o.kuangType;
    dQieJiao = o.dQieJiao;
    wenLine.bCreated = false;
    return *this;
}

void CKuang::serialize(QDataStream& s) const
{
    // The nested record comes first, then height, line width, width, shape and corner value.
    // deserialize() reads in this same order, which is not the constructor's.
    wenLine.serialize(s);
    s << dHeight << dLineWidth << dWidth << qint32(kuangType) << dQieJiao;
}

void CKuang::deserialize(QDataStream& s, short version)
{
    wenLine.deserialize(s, version);
    qint32 type = 0;
    readLength(s, dHeight);
    readLength(s, dLineWidth);
    readLength(s, dWidth);
    s >> type;
    readLength(s, dQieJiao);
    // Drawing dispatches on the shape; an unknown one draws nothing rather than guessing.
    kuangType = static_cast<KUANG_TYPE>(type);
    wenLine.bCreated = false;
}
