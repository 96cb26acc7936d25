#pragma once

#include <QImage>
#include <QList>

// Comparing rendered pictures by where their ink lies, not by their bytes.

// Which pixels hold ink, row by row, by the test's own rule for ink.
template <class IsInk> QList<bool> inkMask(const QImage& img, IsInk isInk)
{
    QList<bool> mask;
    mask.reserve(img.width() * img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            mask.append(isInk(img.pixel(x, y)));
    return mask;
}

// Pixels inked in both masks over pixels inked in either: 1 for the same ink, 0 for none shared.
inline double inkOverlap(const QList<bool>& a, const QList<bool>& b)
{
    int both = 0, either = 0;
    for (int i = 0; i < a.size() && i < b.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? double(both) / either : 1.0;
}
