#pragma once

#include <QImage>
#include <QString>

class QScreen;
class QWidget;

// What the screen shows, at the device pixel ratios laptops use. SEAL_TEST_MAIN_RATIOS starts the
// offscreen platform with three screens whose dots per inch give Qt's scaling the ratios 1, 1.5
// and 2; a test shows its window on the screen it wants:
//
//     window.setScreen(screenAtRatio(1.5));
//     ...
//     const PixelDifference d = comparePixels(shownPixels(view.viewport()), freshRepaint(view.viewport()));

// The screen of that device pixel ratio, or the primary one when there is none.
QScreen* screenAtRatio(qreal ratio);
// Puts a top-level window on that screen, at an odd place on it so that at 1.5 its widgets start
// inside device pixels.
void placeAtRatio(QWidget* window, qreal ratio);
// Lets the repaints asked for so far happen.
void settleRepaints();

// The device pixels of the window's buffer that lie wholly within the widget, as the repaints so
// far left them. Where a widget's edge falls inside a device pixel (at ratio 1.5 a widget placed
// at an odd logical position), that pixel is shared with its neighbour and left out.
QImage shownPixels(QWidget* widget);

// Drops every picture the canvases keep of seals, repaints the whole widget on screen at once and
// returns the pixels that repaint left: what the screen must show after any edit or view change.
QImage freshRepaint(QWidget* widget);

// Pixels that differ between two pictures of the same size, the largest channel difference and
// the box holding them; a size mismatch counts every pixel.
struct PixelDifference
{
    qint64 pixels = 0;
    int largest = 0;
    QRect box;
    QString describe() const;
};
PixelDifference comparePixels(const QImage& a, const QImage& b);
