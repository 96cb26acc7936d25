#include "document/CanvasGeometry.h"

#include <algorithm>
#include <cmath>
#include <set>

// The position in this array is the handle number that picks a row of kEdges in
// dragSelectionHandle, so both orders must match.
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

// Squares overlap on a small frame and the lowest index wins: with r 100 wide at the origin, (50,
// 0) gives handle 0, not 1.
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
    // This also takes the -1 that selectionHandleAt returns for a miss.
    if (handle < 0 || handle > 7)
        return frame;
    const bool* e = kEdges[handle];
    double x = frame.x(), y = frame.y(), w = frame.width(), h = frame.height();
    // The right edge must stay put, so the width loses what x gains: x 0, width 1000 moved by 200
    // becomes x 200, width 800.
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
    // Rounding inwards keeps the lines within the range: -500 to 2500 gives steps 0 to 2.
    const double first = std::ceil(from / kGridStep);
    const double last = std::floor(to / kGridStep);
    // Beyond about two million lines the page would be kilometres wide: nothing sensible to draw.
    if (last - first > 2e6 || std::fabs(first) > 2e6 || std::fabs(last) > 2e6)
        return result;
    // The limit on the step numbers keeps the product within 2e9, which fits an int.
    for (long n = long(first); n <= long(last); ++n)
        result.append(int(n * kGridStep));
    return result;
}

QList<QPolygonF> outlineDashes(const QRectF& r, double on, double off, const QRectF& within, double reach)
{
    QList<QPolygonF> dashes;
    const double w = r.width(), h = r.height();
    const double period = on + off;
    // The negated comparisons refuse NaN as well; past here period is above zero and can divide.
    if (!(w >= 0) || !(h >= 0) || !(on > 0) || !(off >= 0) || !std::isfinite(w + h + period))
        return dashes;
    const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft()};
    const double lengths[] = {w, h, w, h};
    const double perimeter = 2 * (w + h);
    const QRectF near = within.adjusted(-reach, -reach, reach, reach);
    // The stretches of the outline within reach, as distances along it from the top-left corner:
    // a frame round the whole page has thousands of dashes, of which a repaint shows a few.
    std::set<qint64> wanted;
    double sideStart = 0;
    for (int side = 0; side < 4; ++side) {
        const QPointF a = corners[side], b = corners[side + 1];
        const QRectF band = QRectF(a, b).normalized();
        // A side has zero width or height, for which QRectF::intersects gives false, so the edges
        // are compared directly.
        const bool meets = band.left() <= near.right() && near.left() <= band.right() &&
                           band.top() <= near.bottom() && near.top() <= band.bottom();
        if (meets) {
            double from = 0, to = lengths[side];
            if (lengths[side] > 0) {
                const QPointF dir = (b - a) / lengths[side];
                // The bottom and left sides run backwards: on a side from x 1000 to 0, the range
                // 200 to 300 projects to 800 and 700, hence min and max.
                const double s1 = QPointF::dotProduct(near.topLeft() - a, dir);
                const double s2 = QPointF::dotProduct(near.bottomRight() - a, dir);
                from = std::max(0.0, std::min(s1, s2));
                to = std::min(lengths[side], std::max(s1, s2));
            }
            // Dash k starts at k * period. Subtracting on keeps a dash that begins before the
            // stretch but reaches into it: with on 30, off 10 and a stretch from 100, counting
            // starts at floor(70 / 40) = 1, and dash 2 covers 80 to 110.
            const qint64 firstDash = qint64(std::floor((sideStart + from - on) / period));
            const qint64 lastDash = qint64(std::floor((sideStart + to) / period));
            for (qint64 k = std::max<qint64>(0, firstDash); k <= lastDash; ++k) {
                // A dash turning a corner can be found from both sides; the set keeps it once, in
                // ascending order.
                if (k * period < perimeter)
                    wanted.insert(k);
            }
        }
        sideStart += lengths[side];
    }
    // The point at distance d along the outline.
    auto at = [&](double d) {
        for (int side = 0; side < 4; ++side) {
            if (d <= lengths[side] || side == 3) {
                const double t = lengths[side] > 0 ? std::min(d, lengths[side]) / lengths[side] : 0;
                return corners[side] + (corners[side + 1] - corners[side]) * t;
            }
            d -= lengths[side];
        }
        return corners[0];
    };
    for (qint64 k : wanted) {
        const double start = k * period;
        const double end = std::min(start + on, perimeter);
        QPolygonF dash;
        dash << at(start);
        double cornerAt = 0;
        for (int side = 0; side < 3; ++side) {
            cornerAt += lengths[side];
            // Strict at both ends, since a dash starting or ending on a corner already has that
            // point. With w 100, a dash from 80 to 110 gains the corner at 100.
            if (cornerAt > start && cornerAt < end)
                dash << corners[side + 1];
        }
        dash << at(end);
        dashes << dash;
    }
    return dashes;
}

QRect devicePixelsAround(const QRectF& device, int margin)
{
    // Far more than any screen, far less than an int: room for the margin and for Qt's own
    // widening of an update rectangle.
    static constexpr double kReach = 1 << 24;
    const auto cut = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, -kReach, kReach); };
    const QRectF r = device.normalized();
    // An infinite side from an infinite corner has no number as its far edge: it reaches out.
    const auto farEdge = [&](double near, double size) {
        const double edge = near + size;
        return std::isnan(edge) && size > 0 ? kReach : cut(edge);
    };
    const QRectF within(QPointF(cut(r.left()), cut(r.top())),
                        QPointF(farEdge(r.left(), r.width()), farEdge(r.top(), r.height())));
    return within.toAlignedRect().adjusted(-margin, -margin, margin, margin);
}
