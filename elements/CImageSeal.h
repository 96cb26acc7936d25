#pragma once

#include <QSizeF>

#include "model/CSealBase.h"

// 图像, the image element: the base's icon in picture mode, stretched over the frame. Made by
// the image command and by dragging an icon from the library bar.
class CImageSeal : public CSealBase
{
public:
    CImageSeal();
    explicit CImageSeal(const CImageSeal* other);
    ~CImageSeal() override = default;

    // Position, the source's exact frame size, then its icon, made as large as that frame; the
    // colour stays this element's.
    CImageSeal& operator=(CImageSeal& o);

    // Frame width and height, mm.
    QSizeF getSize() const { return QSizeF(mainKuang.dWidth, mainKuang.dHeight); }

    // The base icon operation, then the icon is shown and made as large as the frame, so any
    // picture fills the element.
    void SetSealIcon(const CIcon& icon) override;
    void serialize(QDataStream& s) const override;
    void deserialize(QDataStream& s, short version) override;
    void DrawShiJi(QPainter* p) override;
};
