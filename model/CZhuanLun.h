#pragma once

#include <QDataStream>
#include <QObject>

// The lines that mark the date window of a rotary seal.
class CZhuanLun : public QObject
{
public:
    CZhuanLun(double lineWidth, double width, double height, double jianJu, double xOffset, double yOffset,
              bool centerLine, bool toKuang);
    ~CZhuanLun() override = default;
    CZhuanLun& operator=(const CZhuanLun& o);

    virtual void serialize(QDataStream& s) const;
    virtual void deserialize(QDataStream& s, short version);

    double dLineWidth;  // mm; 0 draws nothing
    double dWidth;      // window width, mm
    double dHeight;     // window height, mm
    double dJianJu;     // central gap, mm
    double dXoffset;    // window centre offset, mm
    double dYoffset;    // positive moves the lines up
    bool bCenterLine;   // one centre line instead of a window box
    bool bToKuang;      // the lines run out to the main frame
};
