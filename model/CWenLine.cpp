/*
 * Copies and streams the texture-line settings while looking after the lines generated from them.
 * The path and its bCreated flag are neither copied nor streamed: they belong to the object that
 * generated them, and a change of settings only marks them as out of date.
 */
#include "model/CWenLine.h"

#include "model/SealStreamUtil.h"

CWenLine::CWenLine() = default;

CWenLine& CWenLine::operator=(const CWenLine& o)
{
    if (this == &o)
        return *this;
    dLineWidth = o.dLineWidth;
    if (iLineNum != o.iLineNum) {
        iLineNum = o.iLineNum;
        bCreated = false;
    }
    if (bZhiXian != o.bZhiXian) {
        bZhiXian = o.bZhiXian;
        bCreated = false;
    }
    if (bPoWai != o.bPoWai) {
        bPoWai = o.bPoWai;
        bCreated = false;
    }
    if (bPoNei != o.bPoNei) {
        bPoNei = o.bPoNei;
        bCreated = false;
    }
    if (bRandom != o.bRandom) {
        bRandom = o.bRandom;
        bCreated = false;
    }
    return *this;
}

void CWenLine::serialize(QDataStream& s) const
{
    s << dLineWidth << qint32(iLineNum) << bZhiXian << bPoWai << bPoNei << bRandom;
}

void CWenLine::deserialize(QDataStream& s, short)
{
    readLength(s, dLineWidth);
    readBounded(s, iLineNum, kMaxTextureLineCount);
    s >> bZhiXian >> bPoWai >> bPoNei >> bRandom;
    // Cleared without comparing old and new values, so lines from before the read are not reused.
    bCreated = false;
}
