#pragma once

#include <QImage>
#include <QString>

// The ink-texture maps 101..114. The seal tints a map by adding its colour to every pixel, so
// black map pixels print in full ink and white ones leave paper: each map is mostly dark with
// lighter grain, and tiles seamlessly, since the brush repeats it across the frame.
constexpr int kInkMapFirst = 101;
constexpr int kInkMapCount = 14;

struct InkMap {
    QString name;         // file name, "101.bmp" ...
    QString description;  // the kind of grain, for the contact sheet
    QImage image;         // Format_Indexed8 with a grey table, or Format_RGB32
};

InkMap drawInkMap(int number);
