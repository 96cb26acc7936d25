#pragma once

#include <QDataStream>
#include <QObject>
#include <QPainterPath>

// Texture-line settings of a main frame, and the lines generated from them.
class CWenLine : public QObject
{
public:
    CWenLine();
    ~CWenLine() override = default;

    // Copies the width; copies the count and the flags one by one and marks the lines for
    // regeneration for each that differs, so a change of the width alone keeps them.
    CWenLine& operator=(const CWenLine& o);

    virtual void serialize(QDataStream& s) const;
    virtual void deserialize(QDataStream& s, short version);

    double dLineWidth = 0;  // mm
    int iLineNum = 0;       // below 1: no lines
    bool bZhiXian = false;
    bool bPoWai = true;
    bool bPoNei = true;
    bool bRandom = true;
    bool bCreated = false;  // path holds lines generated from the current settings
    QPainterPath path;      // 0.01 mm around the seal centre
};
