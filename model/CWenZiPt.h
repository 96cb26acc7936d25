#pragma once

#include <QDataStream>
#include <QObject>
#include <QPointF>

// Where one glyph of a text stands, with the user's fine-tune of that glyph.
class CWenZiPt : public QObject
{
public:
    CWenZiPt() = default;
    CWenZiPt(const CWenZiPt& o);
    ~CWenZiPt() override = default;
    CWenZiPt& operator=(const CWenZiPt& o);

    virtual void serialize(QDataStream& s) const;
    virtual void deserialize(QDataStream& s, short version);

    // Bytes of one record, used to bound counts read from a file.
    static constexpr int kRecordBytes = 9 * 8;

    QPointF pt;            // glyph reference point, 0.01 mm from the seal centre (layout)
    double dJiao = 0;      // glyph angle, degrees (layout)
    QPointF offset;        // fine-tune shift, mm
    double dZiJiao = 0;    // fine-tune angle, degrees
    double dJiaCu = 0;     // fine-tune extra stroke, mm
    double dZiWidth = 0;   // fine-tune extra glyph width, mm
    double dZiHeight = 0;  // fine-tune extra glyph height, mm
};
