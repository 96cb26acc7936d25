#pragma once

#include <QDataStream>
#include <QObject>
#include <QString>

// The code ring: a row of small code characters along the main frame.
class CBianMa : public QObject
{
public:
    CBianMa(QString font, QString text, double ziWidth, double ziHeight, double length, double offset,
            double angle, int penWidth, bool atKuang, bool atShangBu, bool xieTi, bool hollow);
    ~CBianMa() override = default;
    CBianMa& operator=(const CBianMa& o);

    virtual void serialize(QDataStream& s) const;
    virtual void deserialize(QDataStream& s, short version);

    QString font;
    QString text;
    double dZiWidth;   // glyph width, mm
    double dZiHeight;  // glyph height, mm
    double dLong;      // length along a straight edge, mm
    double dOffset;    // distance from the main frame, mm
    double dAngle;     // degrees the code wraps over on an elliptic frame
    int iPenWidth;     // stroke, 0.01 mm
    bool bAtKuang;     // sits on the frame line (drawn white)
    bool bAtShangBu;   // top of the seal (false: bottom)
    bool bXieTi;       // italic
    bool bHollow;      // hollow glyphs
};
