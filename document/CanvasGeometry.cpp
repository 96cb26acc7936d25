#include "document/CanvasGeometry.h"

#include <algorithm>
#include <cmath>

std::array<QPointF, 8> selectionHandlePoints(const QRectF& r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    return {QPointF(x, y),         QPointF(x + w / 2, y),     QPointF(x + w, y), QPointF(x + w, y + h / 2),
            QPointF(x + w, y + h), QPointF(x + w / 2, y + h), QPointF(x, y + h), QPointF(x, y + h / 2)};
}

QRectF selectionHandleSquare(const QPointF& p)
{
    return QRectF(p.x() - kHandleHalf, p.y() - kHandleHalf, 2 * kHandleHalf, 2 * kHandleHalf);
}

int selectionHandleAt(const QRectF& r, const QPointF& pt)
{
    const std::array<QPointF, 8> points = selectionHandlePoints(r);
    for (int i = 0; i < 8; ++i) {
        const QRectF s = selectionHandleSquare(points[i]);
        // Edges count: the square is closed, as a user aiming at its border expects.
        if (pt.x() >= s.left() && pt.x() <= s.right() && pt.y() >= s.top() && pt.y() <= s.bottom())
            return i;
    }
    return -1;
}

QRectF dragSelectionHandle(QRectF frame, int handle, const QPointF& d)
{
    // Which edges each handle carries: left, top, right, bottom.
    static const bool kEdges[8][4] = {{true, true, false, false},  {false, true, false, false},
                                      {false, true, true, false},  {false, false, true, false},
                                      {false, false, true, true},  {false, false, false, true},
                                      {true, false, false, true},  {true, false, false, false}};
    if (handle < 0 || handle > 7)
        return frame;
    const bool* e = kEdges[handle];
    double x = frame.x(), y = frame.y(), w = frame.width(), h = frame.height();
    if (e[0]) {
        x += d.x();
        w -= d.x();
    }
    if (e[1]) {
        y += d.y();
        h -= d.y();
    }
    if (e[2])
        w += d.x();
    if (e[3])
        h += d.y();
    return QRectF(x, y, w, h);
}

QRectF spannedRect(const QPointF& a, const QPointF& b)
{
    const double left = std::min(a.x(), b.x()), top = std::min(a.y(), b.y());
    return QRectF(left, top, std::max(a.x(), b.x()) - left, std::max(a.y(), b.y()) - top);
}

bool bandSelects(const QRectF& band, const QRectF& item)
{
    if (band.contains(item))
        return true;
    const QPointF corners[4] = {band.topLeft(), band.topRight(), band.bottomLeft(), band.bottomRight()};
    for (const QPointF& c : corners) {
        if (item.contains(c))
            return true;
    }
    return false;
}

QList<int> gridLinePositions(double from, double to)
{
    QList<int> result;
    // Non-finite bounds or an empty range draw no grid; a page cannot be that large anyway.
    if (!std::isfinite(from) || !std::isfinite(to) || from > to)
        return result;
    const double first = std::ceil(from / kGridStep);
    const double last = std::floor(to / kGridStep);
    // Beyond about two million lines the page would be kilometres wide: nothing sensible to draw.
    if (last - first > 2e6 || std::fabs(first) > 2e6 || std::fabs(last) > 2e6)
        return result;
    for (long n = long(first); n <= long(last); ++n)
        result.append(int(n * kGridStep));
    return result;
}
