#pragma once

#include <QDataStream>
#include <QObject>

// A thin line that follows the main frame: a seal's inner frame or its liner.
class CChenLine : public QObject
{
public:
    CChenLine(double lineWidth, double jianJu);
    ~CChenLine() override = default;
    CChenLine& operator=(const CChenLine& o);

    virtual void serialize(QDataStream& s) const;
    virtual void deserialize(QDataStream& s, short version);

    double dLineWidth;  // mm; 0 draws nothing
    double dJianJu;     // gap to the main frame line, mm
};
