#pragma once

#include <QImage>
#include <QList>
#include <QMdiArea>
#include <QPoint>
#include <QSize>

#include <future>

// The document area at the centre of the main window. Documents open maximised, so its own
// background (grey, a fine grid fixed to the viewport and the program's picture in the
// middle) is what the user sees while no document is open.
class CMyMidArea : public QMdiArea
{
    Q_OBJECT
public:
    CMyMidArea();

    // Positions of the grid lines across a viewport extent of that many pixels: every 10
    // pixels from 0, below extent - 1.
    static QList<int> gridLinePositions(int extent);
    // Top-left corner of a picture of size picture centred in a viewport of size viewport
    // (negative when the picture is larger, so the viewport clips it).
    static QPoint pictureOrigin(const QSize& viewport, const QSize& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The background picture; null when the resource is missing. It is decoded on another
    // thread while the rest of the main window is built, and taken at the first paint.
    const QImage& backgroundPicture();

    std::future<QImage> bkLoading;
    QImage bkImg;
};
