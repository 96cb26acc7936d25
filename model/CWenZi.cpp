/*
 * Copies one text with its glyph placements and moves both to and from a stream. The placements
 * count only while bPtArrValid is set, so the list and the flag travel together. When a record
 * turns out to be damaged, the reader leaves the flag false so that a partial layout does not pass
 * for a complete one.
 */
#include "model/CWenZi.h"

#include "model/SealStreamUtil.h"

// Makes no layout: the placements start empty and bPtArrValid false until InitWenZiPtArr() or a
// read fills them.
CWenZi::CWenZi(QString font_, QString text_, double width, double height, double ziWidth, double ziHeight,
               double xOffset, double yOffset, int rowNum, double angle, int penWidth, bool hengXiang,
               bool leftToRight, bool huanPai, bool artAtTop, bool hollow, bool xieTi, bool xiPenWidth,
               bool zongXiang, double wenZiJiao, STR_STYLE style)
    : font(std::move(font_)), text(std::move(text_)), dWidth(width), dHeight(height), dZiWidth(ziWidth),
      dZiHeight(ziHeight), dXoffset(xOffset), dYoffset(yOffset), iRowNum(rowNum), dAngle(angle),
      iPenWidth(penWidth), bHengXiang(hengXiang), bLeftToRight(leftToRight), bZongXiang(zongXiang),
      bHuanPai(huanPai), bArtAtTop(artAtTop), bHollow(hollow), bXieTi(xieTi), bXiPenWidth(xiPenWidth),
      dWenZiJiao(wenZiJiao), strStyle(style)
{
}

// An empty text in a 20 × 8 mm box with glyphs of 4 × 4.3 mm, one horizontal row and a ring spread
// of 235 degrees. The object has to be returned straight from the expression, because a QObject
// has no copy constructor for a named local to use.
CWenZi CWenZi::standard()
{
    return CWenZi("宋体", "", 20, 8, 4, 4.3, 0, 0, 1, 235, 0, true, false, false, false, false, false, false,
                  false, 0, STR_CHN);
}

// Written out by hand because QObject forbids the default assignment. A new field has to be added
// here, or copies lose it without any message.
CWenZi& CWenZi::operator=(const CWenZi& o)
{
    if (this == &o)
        return *this;
    font = o.font;
    text = o.text;
    dWidth = o.dWidth;
    dHeight = o.dHeight;
    dZiWidth = o.dZiWidth;
    dZiHeight = o.dZiHeight;
    dXoffset = o.dXoffset;
    dYoffset = o.dYoffset;
    iRowNum = o.iRowNum;
    dAngle = o.dAngle;
    iPenWidth = o.iPenWidth;
    bHengXiang = o.bHengXiang;
    bLeftToRight = o.bLeftToRight;
    bZongXiang = o.bZongXiang;
    bHuanPai = o.bHuanPai;
    bArtAtTop = o.bArtAtTop;
    wenZiPtArr = o.wenZiPtArr;
    bHollow = o.bHollow;
    bXieTi = o.bXieTi;
    bXiPenWidth = o.bXiPenWidth;
    bPtArrValid = o.bPtArrValid;
    dWenZiJiao = o.dWenZiJiao;
    strStyle = o.strStyle;
    return *this;
}

int CWenZi::GetLength() const
{
    return text.length();
}

QString CWenZi::GetAt(int i) const
{
    if (i < 0 || i >= text.length())
        return QString();
    return text.mid(i, 1);
}

void CWenZi::serialize(QDataStream& s) const
{
    s << qint32(strStyle) << bHengXiang << bHuanPai << bArtAtTop << bLeftToRight << dYoffset << dHeight << font
      << dXoffset << dWidth << dZiHeight << dZiWidth << qint32(iPenWidth) << dAngle << qint32(iRowNum) << text
      << bHollow << bXieTi << bXiPenWidth << bZongXiang << dWenZiJiao << bPtArrValid;
    // Without valid placements no count is written either, so the reader has to test the flag
    // before it reads one.
    if (bPtArrValid) {
        s << qint32(wenZiPtArr.size());
        for (const CWenZiPt& pt : wenZiPtArr)
            pt.serialize(s);
    }
}

void CWenZi::deserialize(QDataStream& s, short version)
{
    if (version < 1 || version > 4)
        return;  // an unknown record layout: nothing is read
    // Version 1 records have no style, so the object keeps the one it had. From version 2 on, any
    // value other than STR_ENG becomes STR_CHN.
    if (version >= 2) {
        qint32 style = 0;
        s >> style;
        strStyle = style == STR_ENG ? STR_ENG : STR_CHN;
    }
    s >> bHengXiang >> bHuanPai >> bArtAtTop >> bLeftToRight;
    readLength(s, dYoffset);
    readLength(s, dHeight);
    readBounded(s, font, kMaxFontNameLength);
    readLength(s, dXoffset);
    readLength(s, dWidth);
    readLength(s, dZiHeight);
    readLength(s, dZiWidth);
    readBounded(s, iPenWidth, kMaxFileInteger);
    readAngle(s, dAngle);
    readBounded(s, iRowNum, kMaxFileInteger);
    readBounded(s, text, kMaxTextLength);
    s >> bHollow >> bXieTi >> bXiPenWidth >> bZongXiang;
    readAngle(s, dWenZiJiao);
    s >> bPtArrValid;
    if (bPtArrValid && streamOk(s)) {
        qint32 n = 0;
        s >> n;
        // A count larger than the bytes left can hold, or than a text may have characters, is
        // damage: stop here rather than read garbage as placements. The writer never writes a
        // negative count.
        const qint64 left = streamBytesLeft(s);
        // The division rounds down to whole records: with bytes left for two and a half, a count
        // of 3 is refused. A negative number of bytes left skips this test, leaving the
        // text-length limit as the bound.
        if (!streamOk(s) || n < 0 || n > kMaxTextLength ||
            (left >= 0 && qint64(n) > left / CWenZiPt::kRecordBytes)) {
            // The failed status stays on the stream, so the caller can tell that the record was
            // damaged.
            s.setStatus(QDataStream::ReadCorruptData);
            bPtArrValid = false;
            return;
        }
        wenZiPtArr.clear();
        for (qint32 i = 0; i < n && streamOk(s); ++i) {
            CWenZiPt pt;
            pt.deserialize(s, version);
            wenZiPtArr.append(pt);
        }
        // All or nothing: if a placement fails to read, those read before it are thrown away as
        // well.
        if (!streamOk(s)) {
            wenZiPtArr.clear();
            bPtArrValid = false;
        }
    }
}
