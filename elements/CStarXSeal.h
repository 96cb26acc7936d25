#pragma once

#include "model/CSealBase.h"

// 五星, the five-point star: the base's icon in star mode, as large as the frame.
class CStarXSeal : public CSealBase
{
public:
    CStarXSeal();
    explicit CStarXSeal(const CStarXSeal* other);
    ~CStarXSeal() override = default;

    // What the star page edits: position, colour, and the icon that is the star (its exact size,
    // outline and texture lines), the frame taking the icon's size.
    CStarXSeal& operator=(const CStarXSeal& o);

    // The frame follows the icon first: an icon of another size dropped onto the star makes
    // the element as large as that icon.
    QRectF GetSealRect() const override;
    void serialize(QDataStream& s) const override;
    void deserialize(QDataStream& s, short version) override;
    void DrawShiJi(QPainter* p) override;
};
