#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

// Small pictures for icons and ink maps in tests, drawn here so no file is needed.

// A black disc on white, 32 x 32: dark pixels to colour, light ones to make transparent.
inline QImage testDiscPicture()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(6, 6, 20, 20));
    return img;
}

// An 8 x 8 ink-texture map of black and white specks.
inline QImage testInkMap()
{
    QImage img(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            img.setPixel(x, y, (x * 3 + y) % 4 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return img;
}
