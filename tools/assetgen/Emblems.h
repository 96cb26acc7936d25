#pragma once

#include <QImage>

// The 48 built-in seal icons: emblems a seal maker puts in the middle of a seal, black on white.
constexpr int kEmblemCount = 48;

// Emblem `index` (0..47) drawn into a size x size greyscale picture (8-bit indexed, grey
// colour table), the form the icon files are stored in.
QImage drawEmblem(int index, int size);
