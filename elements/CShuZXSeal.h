#pragma once

#include "model/CSealBase.h"

// 垂直线, the vertical line: as long as its frame is high, as thick as the frame's line.
class CShuZXSeal : public CSealBase
{
public:
    CShuZXSeal();
    explicit CShuZXSeal(const CShuZXSeal* other);
    ~CShuZXSeal() override = default;

    // What the line page edits: position, colour and frame.
    CShuZXSeal& operator=(const CShuZXSeal& o);

    void serialize(QDataStream& s) const override;
    void deserialize(QDataStream& s, short version) override;
    void DrawShiJi(QPainter* p) override;
};
