#pragma once

#include <QDataStream>
#include <QList>
#include <QObject>
#include <QString>

#include "model/CWenZiPt.h"
#include "model/SealTypes.h"

// One text of a seal, laid out glyph by glyph along a ring, in rows or in columns.
class CWenZi : public QObject
{
public:
    // The argument order is not the field order; see each field's comment.
    CWenZi(QString font, QString text, double width, double height, double ziWidth, double ziHeight,
           double xOffset, double yOffset, int rowNum, double angle, int penWidth, bool hengXiang,
           bool leftToRight, bool huanPai, bool artAtTop, bool hollow, bool xieTi, bool xiPenWidth,
           bool zongXiang, double wenZiJiao, STR_STYLE style);
    ~CWenZi() override = default;

    // Copies every field and the placements, so the copy draws exactly as the source.
    CWenZi& operator=(const CWenZi& o);

    virtual void serialize(QDataStream& s) const;
    virtual void deserialize(QDataStream& s, short version);

    // Number of UTF-16 code units; a character outside the basic plane counts twice.
    int GetLength() const;
    // The one-unit string at index i, or empty outside the text.
    QString GetAt(int i) const;

    // Layout: replaces the placements and marks them valid.
    void InitWenZiPtArr();
    // New box size (mm), then a new layout; the offsets stay.
    void SetSize(double width, double height);
    void InitEllipseWenZiPt();
    void InitCHNShuiPZiPt();
    void InitEngShuiPZiPt();
    void InitShuZWenZiPt();

    // The placeholder text the font operation and undo records start from.
    static CWenZi standard();

    QString font;           // arg 1; a leading "@" selects vertical glyphs
    QString text;           // arg 2
    double dWidth;          // arg 3: box width (ring: ellipse width), mm
    double dHeight;         // arg 4: box height (ring: ellipse height), mm
    double dZiWidth;        // arg 5: glyph width, mm
    double dZiHeight;       // arg 6: glyph height, mm
    double dXoffset;        // arg 7: box centre offset, mm
    double dYoffset;        // arg 8: positive moves down
    int iRowNum;            // arg 9: rows, or columns in the column layout
    double dAngle;          // arg 10: degrees a ring text spreads over
    int iPenWidth;          // arg 11: stroke, 0.01 mm
    bool bHengXiang;        // arg 12: horizontal rows; suppresses the column layout
    bool bLeftToRight;      // arg 13: which end the text starts from
    bool bZongXiang;        // arg 19: vertical only; the row layout is skipped
    bool bHuanPai;          // arg 14: ring layout along an ellipse
    bool bArtAtTop;         // arg 15: ring along the upper part
    QList<CWenZiPt> wenZiPtArr;
    bool bHollow;           // arg 16
    bool bXieTi;            // arg 17: italic
    bool bXiPenWidth;       // arg 18: thin strokes (false: bold)
    bool bPtArrValid = false;
    double dWenZiJiao;      // arg 20: rotation of the whole text, degrees
    STR_STYLE strStyle;     // arg 21
};
