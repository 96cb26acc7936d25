#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

#include <functional>

#include "model/CSealBase.h"

// A seal whose own drawing is whatever the test hands it, so the drawing entry, the raster
// cache and the drawing primitives can be checked without the elements of a real kind.
class PrimitiveSeal : public CSealBase
{
public:
    explicit PrimitiveSeal(QPointF pos = QPointF(0, 0), QColor c = QColor(255, 0, 0)) : CSealBase(pos, c) {}

    void DrawShiJi(QPainter* p) override
    {
        ++drawShiJiCalls;
        if (draw)
            draw(*this, p);
    }

    std::function<void(PrimitiveSeal&, QPainter*)> draw;
    int drawShiJiCalls = 0;
};
