#pragma once

#include "model/CSealBase.h"

// 水平线, the horizontal line: as long as its frame is wide, as thick as the frame's line.
class CShuiPXSeal : public CSealBase
{
public:
    CShuiPXSeal();
    explicit CShuiPXSeal(const CShuiPXSeal* other);
    ~CShuiPXSeal() override = default;

    // What the line page edits: position, colour and frame.
    CShuiPXSeal& operator=(const CShuiPXSeal& o);

    void serialize(QDataStream& s) const override;
    void deserialize(QDataStream& s, short version) override;
    void DrawShiJi(QPainter* p) override;
};
