/*
 * Builds the menu, toolbar, status-bar and property-tree pictures from vector shapes and returns
 * them as a list of folder, file name and rendered picture. Small helpers supply gradients,
 * outlined paths, paper sheets, bars and handles; the glyph functions combine them into one
 * picture each. The table in drawGlyphs ties every output file to a size and a drawing function,
 * and the loop at its end hands each function to renderGlyph. The functions share nothing but the
 * painter, whose pen and brush stay as the last step left them, so a step must set its own or
 * knowingly reuse them. Drawing order matters throughout, because later shapes cover earlier ones.
 */
#include "Glyphs.h"

#include "AssetCommon.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

// Every glyph is drawn in a 24 x 24 unit space; outlines sit on half units so they stay crisp
// at 24 pixels. Menu and toolbar pictures are 24 px, status-bar and property-tree ones 16 px.

using namespace palette;

namespace {

// The gradient is fixed to the coordinates of `r`, not to the shape that is later filled with it.
// Pass a rectangle that spans the whole shape: above and below it the end colours simply continue.
// Two shapes filled with the same brush share one continuous shading.
QBrush vertical(const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return QBrush(g);
}

// Fills and strokes in one call, with the outline centred on the path, so half of its width lies
// outside. The pen and brush are left on the painter; a caller that goes on drawing with other
// colours has to set them again.
void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& edge = kInk,
              double w = 1.0)
{
    p.setPen(glyphPen(p, edge, w));
    p.setBrush(fill);
    p.drawPath(path);
}

// A sheet of paper with a folded top-right corner and optional text lines.
void page(QPainter& p, const QRectF& r, double fold, int lines, const QColor& lineColor = kLine)
{
    outlined(p, foldedSheet(r, fold), vertical(r, kPaper, QColor(236, 240, 246)));
    // With no fold there is no ear to draw, and the sheet is left with its plain outline.
    if (fold > 0)
        outlined(p, foldedEar(r, fold), kPaperShade);
    p.setPen(glyphPen(p, lineColor, 1.0));
    const double left = r.left() + 2.5;
    const double right = r.right() - 2.5;
    // Text lines start 2.5 units below the fold and are 2.5 apart. For the rear sheet of the copy
    // picture (top 2.5, height 15, fold 3) they fall at y = 8, 10.5, 13 and 15.5.
    for (int i = 0; i < lines; ++i) {
        const double y = r.top() + fold + 2.5 + i * 2.5;
        // Keeps text 2 units clear of the bottom edge, so `lines` is an upper limit. The
        // clipboard's sheet asks for four, but its lines would be at 15, 17.5, 20 and 22.5 with
        // the limit at 19.5, so two are drawn.
        if (y > r.bottom() - 2)
            break;
        // The last requested line stops at 60 % of the width, like the end of a paragraph. If the
        // loop breaks off earlier, that line is not reached and all the drawn ones have full
        // width.
        const double end = (i == lines - 1) ? left + (right - left) * 0.6 : right;
        p.drawLine(QPointF(left, y), QPointF(end, y));
    }
}

// The inner radius is about a third of the outer one, which gives long, thin rays.
void sparkle(QPainter& p, QPointF c, double r)
{
    QPainterPath star = starPath(c, r, r * 0.32, 4);
    outlined(p, star, kGold, kGoldDark, 0.8);
}

// Painted from back to front: rear panel, sheet, front panel. The sheet spans y 9.5 to 15.5 and
// the front panel begins at 11.5, so just the top two units of paper stay visible.
void folder(QPainter& p)
{
    QPainterPath back;
    back.moveTo(2.5, 5.5);
    back.lineTo(8.5, 5.5);
    back.lineTo(10.5, 7.5);
    back.lineTo(19.5, 7.5);
    back.lineTo(19.5, 19.5);
    back.lineTo(2.5, 19.5);
    back.closeSubpath();
    outlined(p, back, vertical(QRectF(2, 5, 18, 15), kGoldDark, QColor(170, 112, 24)));
    // A sheet peeking out of the folder.
    p.setPen(glyphPen(p, kGrey, 1.0));
    p.setBrush(kPaper);
    p.drawRect(QRectF(5.5, 9.5, 12, 6));
    QPainterPath front;
    front.moveTo(2.5, 19.5);
    front.lineTo(5.5, 11.5);
    front.lineTo(22.5, 11.5);
    front.lineTo(19.5, 19.5);
    front.closeSubpath();
    outlined(p, front, vertical(QRectF(2, 11, 21, 9), QColor(255, 214, 110), kGold));
}

void disk(QPainter& p)
{
    QPainterPath body;
    // Three corners are rounded by a quadratic curve whose control point is the corner itself; the
    // top right is cut off with a straight line instead. closeSubpath then supplies the left side.
    body.moveTo(3.5, 4.5);
    body.quadTo(3.5, 3.5, 4.5, 3.5);
    body.lineTo(17.5, 3.5);
    body.lineTo(20.5, 6.5);
    body.lineTo(20.5, 19.5);
    body.quadTo(20.5, 20.5, 19.5, 20.5);
    body.lineTo(4.5, 20.5);
    body.quadTo(3.5, 20.5, 3.5, 19.5);
    body.closeSubpath();
    outlined(p, body, vertical(QRectF(3, 3, 18, 18), QColor(84, 146, 222), QColor(30, 84, 160)),
             QColor(24, 58, 110));
    // Metal shutter with its slot.
    p.setPen(glyphPen(p, QColor(24, 58, 110), 1.0));
    p.setBrush(vertical(QRectF(7, 3, 9, 6), QColor(236, 240, 246), kSteel));
    p.drawRect(QRectF(7.5, 3.5, 9, 5.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 72, 90));
    p.drawRect(QRectF(13, 4.5, 2, 3.5));
    // Label.
    p.setPen(glyphPen(p, QColor(24, 58, 110), 1.0));
    p.setBrush(kPaper);
    // The label ends at y = 20.5, exactly on the bottom edge of the body, so the two outlines
    // coincide there.
    p.drawRect(QRectF(6.5, 12.5, 11, 8));
    p.setPen(glyphPen(p, QColor(200, 60, 50), 1.0));
    p.drawLine(QPointF(8.5, 15), QPointF(15.5, 15));
    p.setPen(glyphPen(p, kLine, 1.0));
    p.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
}

// The rear sheet comes first so that the body hides its lower part; the front sheet comes after
// the body so that it lies on top.
void printer(QPainter& p)
{
    // Paper going in at the back.
    p.setPen(glyphPen(p, kInk, 1.0));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 2.5, 11, 7));
    // Body.
    QPainterPath body;
    body.addRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
    outlined(p, body, vertical(QRectF(2, 8, 20, 10), QColor(232, 236, 242), QColor(150, 160, 174)));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(18.5, 11.5), 1.1, 1.1);
    // Printed page coming out of the front.
    p.setPen(glyphPen(p, kInk, 1.0));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 14.5, 11, 7));
    p.setPen(glyphPen(p, kLine, 1.0));
    p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
    p.drawLine(QPointF(8.5, 19.3), QPointF(13.5, 19.3));
    // The dark output slot is drawn last, over the top edge of the front sheet at y = 14.5, so the
    // paper seems to come out of it.
    p.setPen(glyphPen(p, QColor(60, 70, 84), 1.0));
    p.drawLine(QPointF(5, 14.5), QPointF(19, 14.5));
}

void magnifier(QPainter& p, QPointF c, double r, int sign /* +1 plus, -1 minus, 0 none */)
{
    // Stroke widths and handle length are designed for a radius of 6.5 and scale with `k`. The
    // preview picture uses radius 4.6, so k is about 0.71 and the handle is about 2.5 units thick
    // instead of 3.6.
    const double k = r / 6.5;
    QPen handle(QColor(70, 60, 52), 3.6 * k, Qt::SolidLine, Qt::RoundCap);
    p.setPen(handle);
    // 0.72 r along both axes is about 1.02 r from the centre, so the handle starts at the rim. The
    // lens is painted afterwards and covers the inner half of the round cap.
    const QPointF a = c + QPointF(r * 0.72, r * 0.72);
    p.drawLine(a, a + QPointF(5.2 * k, 5.2 * k));
    // The bright spot sits up and to the left of the centre. An alpha of 235 out of 255 lets a
    // little of what lies beneath show through, such as the text lines in the preview picture.
    QRadialGradient glass(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    glass.setColorAt(0, QColor(255, 255, 255, 235));
    glass.setColorAt(1, QColor(170, 206, 240, 235));
    p.setPen(QPen(kInk, 1.8 * k));
    p.setBrush(glass);
    p.drawEllipse(c, r, r);
    // Both signs share the horizontal stroke; plus adds the vertical one. Zero leaves the lens
    // empty.
    if (sign != 0) {
        QPen mark(kBlue.darker(130), 2.0 * k, Qt::SolidLine, Qt::FlatCap);
        p.setPen(mark);
        p.drawLine(c - QPointF(r * 0.55, 0), c + QPointF(r * 0.55, 0));
        if (sign > 0)
            p.drawLine(c - QPointF(0, r * 0.55), c + QPointF(0, r * 0.55));
    }
}

// A thick arc from a0 to a1 (degrees, counter-clockwise, y up) with an arrowhead at a1.
void arcArrow(QPainter& p, QPointF c, double r, double a0, double a1, const QColor& color)
{
    // The head is laid with 55 % of its length before a1 and 45 % beyond it. For the undo arrow (r
    // = 7, a1 = 195) the shaft is shortened by 5.2 * 0.55 / 7 = 0.41 rad, about 23 degrees, and
    // stops near 172. `sign` makes the same formula work for clockwise arcs, where a1 is below a0.
    const double headLen = 5.2;
    const double sign = a1 > a0 ? 1.0 : -1.0;
    // Stop the shaft where the head begins.
    const double shaftEnd = a1 - sign * qRadiansToDegrees(headLen * 0.55 / r);
    QPainterPath shaft;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    shaft.arcMoveTo(box, a0);
    // arcTo takes a sweep, not an end angle, hence the difference. A negative sweep runs
    // clockwise.
    shaft.arcTo(box, a0, shaftEnd - a0);
    // The shaft is stroked twice, 4.2 wide in dark and 2.6 wide in the main colour, which leaves a
    // dark rim of 0.8 on each side.
    QPen dark(color.darker(150), 4.2, Qt::SolidLine, Qt::FlatCap);
    QPen light(color, 2.6, Qt::SolidLine, Qt::FlatCap);
    p.setBrush(Qt::NoBrush);
    p.setPen(dark);
    p.drawPath(shaft);
    const double a = qDegreesToRadians(a1);
    const QPointF end(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    // Direction of travel at a1. The point on the circle is (cos a, -sin a) because screen y
    // points down; its derivative is (-sin a, -cos a), and `sign` reverses it for clockwise arcs.
    // At a = 0, counter-clockwise, this gives (0, -1), straight up.
    const QPointF dir = QPointF(-std::sin(a), -std::cos(a)) * sign;
    QPainterPath head = arrowHead(end + dir * headLen * 0.45, dir, headLen, 3.8);
    p.setPen(glyphPen(p, color.darker(150), 1.0));
    p.setBrush(color);
    p.drawPath(head);
    // The light core is painted after the head, so it covers the dark outline where shaft and head
    // meet and the arrow reads as one piece. Drawn before the head, it would be cut off by that
    // outline.
    p.setPen(light);
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);
}

void scissors(QPainter& p)
{
    const QPointF pivot(12, 11.5);
    // A blade is a thin triangle: a point at `tip` and a base 3 units wide at `heel`, built from
    // the unit normal `n`. The tip and heel must differ, since their distance is the divisor.
    auto blade = [&](QPointF tip, QPointF heel) {
        QPainterPath b;
        const QPointF d = tip - heel;
        const QPointF n = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y());
        b.moveTo(tip);
        b.lineTo(heel + n * 1.5);
        b.lineTo(heel - n * 1.5);
        b.closeSubpath();
        outlined(p, b, vertical(QRectF(4, 2, 16, 12), kPaper, kSteel), QColor(70, 80, 96), 0.9);
    };
    // The blades cross, so the one whose tip is on the left ends at the right-hand ring. The rings
    // are painted afterwards and cover the blunt heels.
    blade(QPointF(7.5, 2.5), QPointF(14.5, 15.5));
    blade(QPointF(16.5, 2.5), QPointF(9.5, 15.5));
    p.setBrush(Qt::NoBrush);
    // Each ring is stroked wide in the dark colour and then narrower in the lighter one, giving a
    // rim of 0.8 inside and outside. No brush is set, so the finger holes stay open.
    for (QPointF h : {QPointF(7.5, 18.2), QPointF(16.5, 18.2)}) {
        p.setPen(QPen(kSealDark, 3.6));
        p.drawEllipse(h, 3.0, 3.0);
        p.setPen(QPen(kSeal, 2.0));
        p.drawEllipse(h, 3.0, 3.0);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(pivot, 1.1, 1.1);
}

void clipboard(QPainter& p)
{
    QPainterPath board;
    board.addRoundedRect(QRectF(3.5, 4.5, 14, 17), 1.5, 1.5);
    outlined(p, board, vertical(QRectF(3, 4, 15, 18), QColor(214, 160, 96), QColor(168, 112, 56)),
             QColor(110, 70, 30));
    QPainterPath clip;
    clip.addRoundedRect(QRectF(7.5, 2.5, 6, 4), 1, 1);
    outlined(p, clip, vertical(QRectF(7, 2, 7, 5), kPaper, kSteel));
    // The sheet overlaps the lower right of the board and must come after it.
    page(p, QRectF(10.5, 9.5, 10, 12), 3, 4);
}

void redCross(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    // Both dark strokes are drawn before either bright one. Finishing one diagonal at a time would
    // lay the second one's dark rim across the first one's bright core at the crossing.
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(QPen(pass == 0 ? kSealDark : QColor(232, 72, 60), pass == 0 ? 4.6 : 2.8,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
    }
}

// Edge and gradient are both derived from `fill`, so one colour is enough to describe a bar.
void bar(QPainter& p, const QRectF& r, const QColor& fill)
{
    p.setPen(glyphPen(p, fill.darker(160), 1.0));
    p.setBrush(vertical(r, fill.lighter(125), fill));
    p.drawRect(r);
}

// Alignment glyphs: a guide line and two bars that touch it.
void alignGlyph(QPainter& p, Qt::Edge edge)
{
    // The picture is described once, for the left edge, and mapped onto the others. Right mirrors
    // x to 24 - x; top swaps x and y; bottom swaps them and mirrors the result, so the guide at x
    // = 4.2 ends up at y = 19.8.
    QTransform t;
    switch (edge) {
    case Qt::LeftEdge:
        break;
    case Qt::RightEdge:
        t = QTransform(-1, 0, 0, 1, 24, 0);
        break;
    case Qt::TopEdge:
        t = QTransform(0, 1, 1, 0, 0, 0);
        break;
    case Qt::BottomEdge:
        t = QTransform(0, -1, 1, 0, 0, 24);
        break;
    }
    p.save();
    // `true` multiplies the mapping into the current transform. Replacing the transform instead
    // would lose the scale from the 24-unit space to pixels. The save and restore around it keep
    // the mapping out of later drawing.
    p.setTransform(t, true);
    bar(p, QRectF(5.5, 5.5, 14, 5), kBlue);
    bar(p, QRectF(5.5, 13.5, 9, 5), kBlueLight.darker(110));
    p.setPen(QPen(kSeal, 1.6, Qt::SolidLine, Qt::FlatCap));
    // The guide is 1.6 wide around x = 4.2, so it ends at 5.0, right beside the bars' outlines on
    // x = 5.5.
    p.drawLine(QPointF(4.2, 2), QPointF(4.2, 22));
    p.restore();
}

// Both bars have their centre at (12, 12), for example 3.5 + 17 / 2 = 12 and 8.5 + 7 / 2 = 12, so
// the two guides pass through the middle of each. Change position and size together to keep that.
void alignCentre(QPainter& p)
{
    bar(p, QRectF(3.5, 5.5, 17, 13), kBlueLight);
    bar(p, QRectF(8.5, 9.5, 7, 5), kBlue);
    QPen guide(kSeal, 1.2, Qt::DashLine, Qt::FlatCap);
    // Dash lengths count in pen widths: 1.5 and 1.2 at width 1.2 mean 1.8 units drawn and 1.44
    // left out.
    guide.setDashPattern({1.5, 1.2});
    p.setPen(guide);
    p.drawLine(QPointF(12, 1.5), QPointF(12, 22.5));
    p.drawLine(QPointF(1.5, 12), QPointF(22.5, 12));
}

void propertySheet(QPainter& p)
{
    QPainterPath win;
    win.addRoundedRect(QRectF(3.5, 2.5, 17, 19), 1.5, 1.5);
    outlined(p, win, kPaper);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(QRectF(4, 3, 16, 4), kBlue.lighter(120), kBlue));
    p.drawRect(QRectF(4, 3, 16, 3.5));
    const QColor dots[] = {kSeal, kGreen, kGold};
    // Three property rows at y = 10, 14 and 18; the marker squares are centred on the same y as
    // their lines.
    for (int i = 0; i < 3; ++i) {
        const double y = 10 + i * 4;
        p.setPen(Qt::NoPen);
        p.setBrush(dots[i]);
        p.drawRect(QRectF(6, y - 1.2, 2.4, 2.4));
        p.setPen(glyphPen(p, kLine, 1.2));
        p.drawLine(QPointF(10, y), QPointF(18, y));
    }
    p.setPen(glyphPen(p, kLine, 1.0));
    p.drawLine(QPointF(4, 8.5), QPointF(20, 8.5));
}

void fourWayArrows(QPainter& p)
{
    const QPointF c(12, 12);
    p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(12, 5), QPointF(12, 19));
    p.drawLine(QPointF(5, 12), QPointF(19, 12));
    p.setPen(glyphPen(p, kInk, 0.8));
    p.setBrush(kBlue);
    // Each head points outward with its tip 10.5 from the centre and is 5 long, so it begins at
    // 5.5. The shafts reach out to 7 and run beneath the heads without a gap. The round hub then
    // covers their crossing.
    for (QPointF d : {QPointF(0, -1), QPointF(0, 1), QPointF(-1, 0), QPointF(1, 0)})
        p.drawPath(arrowHead(c + d * 10.5, d, 5, 3.6));
    p.setBrush(kPaper);
    p.drawEllipse(c, 2.2, 2.2);
}

// A document with a coloured badge carrying a letter drawn as strokes.
void officeDoc(QPainter& p, const QColor& badge, bool excel)
{
    // The sheet is asked for no text lines, because ruled lines or a grid follow, depending on
    // `excel`. They start at x = 14, just under the badge that ends at 14.5, so they appear to
    // come out from behind it.
    page(p, QRectF(8.5, 2.5, 13, 19), 4, 0);
    p.setPen(glyphPen(p, badge.lighter(150), 1.0));
    if (excel) {
        for (double y = 9.5; y < 20; y += 3)
            p.drawLine(QPointF(14, y), QPointF(19.5, y));
        p.drawLine(QPointF(17, 8), QPointF(17, 19.5));
    } else {
        for (double y = 9.5; y < 20; y += 2.5)
            p.drawLine(QPointF(14, y), QPointF(19.5, y));
    }
    QPainterPath b;
    b.addRoundedRect(QRectF(2.5, 6.5, 12, 12), 1.8, 1.8);
    outlined(p, b, vertical(QRectF(2, 6, 13, 13), badge.lighter(130), badge), badge.darker(150));
    QPen letter(Qt::white, 1.7, Qt::SolidLine, Qt::RoundCap);
    letter.setJoinStyle(Qt::RoundJoin);
    p.setPen(letter);
    if (excel) {
        p.drawLine(QPointF(5.5, 9.5), QPointF(11.5, 15.5));
        p.drawLine(QPointF(11.5, 9.5), QPointF(5.5, 15.5));
    } else {
        // The five corner points of the W, drawn as one polyline so that the round joins apply at
        // its bends.
        const QPointF w[] = {{4.8, 9.3}, {6.5, 15.6}, {8.5, 11.2}, {10.5, 15.6}, {12.2, 9.3}};
        p.drawPolyline(w, 5);
    }
}

void stackedSquares(QPainter& p, bool toTop)
{
    // The squares overlap from 9.5 to 14.5 in both directions, and the one drawn second wins that
    // area. The top-right and bottom-left corners stay free for the arrow.
    const QRectF back(2.5, 2.5, 12, 12);
    const QRectF front(9.5, 9.5, 12, 12);
    // The blue square is the selected item: in front when brought to the top, behind otherwise.
    if (toTop) {
        bar(p, back, QColor(206, 212, 222));
        bar(p, front, kBlue);
    } else {
        bar(p, back, kBlue);
        bar(p, front, QColor(206, 212, 222));
    }
    // Arrow with a short shaft: up for "to the top", down for "to the bottom".
    p.setPen(Qt::NoPen);
    p.setBrush(kSeal);
    if (toTop) {
        // The tip is at y = 1.5 and the head is 4.5 long, so it ends at 6; the shaft starts at 5.8
        // and overlaps it slightly to avoid a seam. The downward arrow does the same at the other
        // end.
        p.drawPath(arrowHead(QPointF(19, 1.5), QPointF(0, -1), 4.5, 3.2));
        p.drawRect(QRectF(18, 5.8, 2, 3));
    } else {
        p.drawPath(arrowHead(QPointF(5, 22.5), QPointF(0, 1), 4.5, 3.2));
        p.drawRect(QRectF(4, 15.2, 2, 3));
    }
}

void importIcon(QPainter& p)
{
    page(p, QRectF(2.5, 2.5, 14, 18), 4, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(kSeal);
    p.drawPath(starPath(QPointF(9.5, 12.5), 5.2, 2.1, 5));
    // Arrow into the seal.
    p.setPen(QPen(kGreen.darker(130), 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(20, 4), QPointF(20, 13));
    p.setPen(glyphPen(p, kGreen.darker(150), 0.8));
    p.setBrush(kGreen);
    p.drawPath(arrowHead(QPointF(20, 20), QPointF(0, 1), 6, 3.8));
}

// Round caps soften the ends of open lines, while the miter join keeps the corners of rectangles
// and diamonds sharp.
QPen toolPen(double w = 2.0)
{
    QPen pen(kSeal, w, Qt::SolidLine, Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Small selection handles, 3 x 3 units and centred on the given points. Call this after the shape,
// so that the squares lie over its line ends.
void handles(QPainter& p, std::initializer_list<QPointF> pts)
{
    p.setPen(glyphPen(p, kInk, 0.8));
    p.setBrush(kPaper);
    for (QPointF c : pts)
        p.drawRect(QRectF(c.x() - 1.5, c.y() - 1.5, 3, 3));
}

// The faint fill has an alpha of 38 out of 255, about 15 %, so the inside is tinted while the
// background still shows.
void shapeTool(QPainter& p, const QPainterPath& path, bool fillFaint = true)
{
    p.setPen(toolPen());
    p.setBrush(fillFaint ? QColor(200, 46, 40, 38) : QColor(Qt::transparent));
    p.drawPath(path);
}

// All inner positions are fractions of `r`, so the same drawing serves the 19 x 15 toolbar frame
// and the 21 x 17 property-tree frame.
void pictureFrame(QPainter& p, const QRectF& r)
{
    p.setPen(glyphPen(p, kInk, 1.0));
    p.setBrush(vertical(r, QColor(170, 214, 250), QColor(226, 242, 255)));
    p.drawRect(r);
    // The clip keeps sun and hills inside the frame. It has to be undone before the final outline,
    // or the outer half of that line, which lies beyond `r`, would be cut away.
    p.save();
    p.setClipRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(r.right() - r.width() * 0.28, r.top() + r.height() * 0.3),
                  r.width() * 0.12, r.width() * 0.12);
    QPainterPath hills;
    hills.moveTo(r.left(), r.bottom());
    hills.lineTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.4);
    hills.lineTo(r.left() + r.width() * 0.58, r.top() + r.height() * 0.72);
    hills.lineTo(r.left() + r.width() * 0.75, r.top() + r.height() * 0.55);
    hills.lineTo(r.right(), r.bottom());
    hills.closeSubpath();
    p.setBrush(vertical(r, QColor(90, 180, 100), QColor(40, 120, 60)));
    p.drawPath(hills);
    p.restore();
    // The outline is drawn a second time because the hills have painted over the inner half of its
    // lower edge.
    p.setPen(glyphPen(p, kInk, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// Paints paper, a tinted header row, the inner grid and finally the frame over the ends of the
// grid lines. `cols` and `rows` are divisors and must be at least 1.
void tableGlyph(QPainter& p, const QRectF& r, int cols, int rows)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawRect(r);
    const double rowH = r.height() / rows;
    p.setBrush(QColor(246, 196, 190));
    p.drawRect(QRectF(r.left(), r.top(), r.width(), rowH));
    p.setPen(glyphPen(p, kSeal, 1.0));
    // Starting at 1 leaves the outer edges to the frame. Four rows in a height of 15 are 3.75
    // each, which gives three inner lines.
    for (int i = 1; i < rows; ++i)
        p.drawLine(QPointF(r.left(), r.top() + i * rowH), QPointF(r.right(), r.top() + i * rowH));
    for (int i = 1; i < cols; ++i) {
        const double x = r.left() + i * r.width() / cols;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    p.setPen(glyphPen(p, kSealDark, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// Font family for the Chinese characters in the glyphs; Latin letters and digits use the family
// below. Changing either one alters every picture that contains such text.
QString cjkSans() { return QStringLiteral("Noto Sans CJK SC"); }
QString latin() { return QStringLiteral("DejaVu Sans"); }

void horizontalText(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(textPath(QStringLiteral("文字"), cjkSans(), 700, QRectF(1.5, 4, 21, 11)));
    p.setPen(QPen(kSeal, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(3, 19), QPointF(18, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(kSeal);
    // The tip is at x = 22 and the head is 4.5 long, so it begins at 17.5 and hides the end of the
    // line at 18.
    p.drawPath(arrowHead(QPointF(22, 19), QPointF(1, 0), 4.5, 2.8));
}

void ringText(QPainter& p)
{
    const QPointF c(12, 12);
    p.setPen(QPen(kSeal, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 10.2, 10.2);
    // Three letters standing along the upper arc, tops outward, as on a round seal.
    const QString letters = QStringLiteral("ABC");
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int i = 0; i < letters.size(); ++i) {
        // Each letter starts again from the saved transform; without save and restore the shifts
        // and rotations would add up from letter to letter.
        p.save();
        p.translate(c);
        // Angles are -52, 0 and 52 degrees, clockwise from the top. After the turn, the shift of
        // -8.8 moves outward along the rotated axis, so a letter's box reaches from radius 8.8 in
        // to 2.8, clear of the ring at 10.2.
        p.rotate(-52 + i * 52.0);
        p.translate(0, -8.8);
        p.drawPath(textPath(letters.mid(i, 1), latin(), 800, QRectF(-2.6, 0, 5.2, 6)));
        p.restore();
    }
    p.setBrush(kSeal);
    p.drawPath(starPath(c + QPointF(0, 3.4), 3.6, 1.45, 5));
}

void freeText(QPainter& p)
{
    QPen frame(kGrey, 1.0, Qt::DashLine, Qt::FlatCap);
    frame.setDashPattern({2, 1.5});
    p.save();
    p.translate(12, 12);
    // A negative angle turns counter-clockwise on screen. Frame and letter are both placed around
    // the origin, which now is the centre of the picture, so they tilt together.
    p.rotate(-20);
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-8.5, -7.5, 17, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(textPath(QStringLiteral("A"), latin(), 800, QRectF(-6, -6, 12, 12)));
    p.restore();
    // A rotation handle at one corner: the text may stand at any angle.
    p.setPen(QPen(kSeal, 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath turn;
    turn.moveTo(16, 2.5);
    turn.quadTo(21.5, 2.5, 21.5, 8);
    p.drawPath(turn);
    p.setPen(Qt::NoPen);
    p.setBrush(kSeal);
    p.drawPath(arrowHead(QPointF(21.5, 10.5), QPointF(0, 1), 3.6, 2.4));
}

void rulerMark(QPainter& p, bool horizontal, const QString& letter)
{
    // The ruler is described lying along the bottom. For the vertical one x and y are swapped,
    // which moves the strip to the right side, x 14.5 to 21.5.
    p.save();
    if (!horizontal)
        p.setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
    QRectF strip(1.5, 14.5, 21, 7);
    p.setPen(glyphPen(p, QColor(150, 120, 60), 1.0));
    p.setBrush(vertical(strip, QColor(255, 236, 180), QColor(236, 200, 120)));
    p.drawRect(strip);
    p.setPen(glyphPen(p, QColor(120, 90, 40), 1.0));
    // Ticks are 3 units apart and alternate in length: even ones reach y = 18.5, odd ones 17.
    for (int i = 0; i < 7; ++i) {
        const double x = 4.5 + i * 3;
        p.drawLine(QPointF(x, 14.5), QPointF(x, i % 2 ? 17 : 18.5));
    }
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(kSeal);
    // The transform has been restored by now, as the swap would otherwise mirror the letter as
    // well. The box therefore has its own version for each direction: above the strip or to the
    // left of it.
    const QRectF box = horizontal ? QRectF(5, 1, 14, 12) : QRectF(1, 5, 12, 14);
    p.drawPath(textPath(letter, latin(), 700, box));
}

// A quadratic curve reaches halfway to its control point, so the lids peak at y = 6.75 and 17.25.
// The iris of radius 5 spans 7 to 17 and just fits between them; enlarging it would push it over
// the lids.
void eye(QPainter& p)
{
    QPainterPath lid;
    lid.moveTo(1.5, 12);
    lid.quadTo(12, 1.5, 22.5, 12);
    lid.quadTo(12, 22.5, 1.5, 12);
    outlined(p, lid, kPaper, kInk, 1.6);
    // The gradient is centred one unit up and to the left of the iris, on the same side as the
    // white highlight.
    QRadialGradient iris(QPointF(11, 11), 6);
    iris.setColorAt(0, kBlueLight);
    iris.setColorAt(1, kBlue.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(QPointF(12, 12), 5, 5);
    p.setBrush(QColor(20, 24, 30));
    p.drawEllipse(QPointF(12, 12), 2.3, 2.3);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10.6, 10.4), 1.2, 1.2);
}

// A stamp: wooden handle over a red base, printing a red mark.
void stamp(QPainter& p)
{
    p.setPen(glyphPen(p, QColor(90, 56, 30), 1.0));
    // One gradient spans both knob and neck, from y = 1.5 to 13.5, so the shading runs on where
    // the two shapes meet.
    p.setBrush(vertical(QRectF(8, 1.5, 8, 12), QColor(200, 150, 96), QColor(140, 92, 50)));
    p.drawEllipse(QPointF(12, 5), 4, 3.5);
    p.drawRect(QRectF(9.5, 7, 5, 6));
    QPainterPath base;
    base.addRoundedRect(QRectF(4.5, 12.5, 15, 5), 1, 1);
    outlined(p, base, vertical(QRectF(4, 12, 16, 6), QColor(230, 80, 70), kSealDark), kSealDark);
    p.setPen(QPen(kSeal, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(3, 21.5), QPointF(21, 21.5));
}

// The character is painted in white over the red and is not a hole, so it stays white on a
// background of another colour.
void nameSeal(QPainter& p)
{
    QPainterPath sq;
    sq.addRoundedRect(QRectF(2.5, 2.5, 19, 19), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kSeal);
    p.drawPath(sq);
    // A character cut white out of the red square, as on a name seal.
    p.setBrush(Qt::white);
    p.drawPath(textPath(QStringLiteral("印"), cjkSans(), 900, QRectF(4.5, 4.5, 15, 15)));
}

void roundSeal(QPainter& p)
{
    p.setPen(QPen(kSeal, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 9.8, 9.8);
    p.setPen(Qt::NoPen);
    p.setBrush(kSeal);
    // Set half a unit below the ring's centre: a five-pointed star with a point at the top reaches
    // less far down than up, and looks too high when centred exactly.
    p.drawPath(starPath(QPointF(12, 12.5), 6.2, 2.5, 5));
}

void squareSeal(QPainter& p)
{
    p.setPen(QPen(kSeal, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 18, 18));
    p.setPen(QPen(kSeal, 1.0));
    p.drawRect(QRectF(6, 6, 12, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(kSeal);
    p.drawRect(QRectF(9, 9, 6, 6));
}

void triangleSeal(QPainter& p)
{
    QPainterPath t;
    t.moveTo(12, 2);
    t.lineTo(22.5, 21);
    t.lineTo(1.5, 21);
    t.closeSubpath();
    p.setPen(QPen(kSeal, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(t);
    p.setPen(Qt::NoPen);
    p.setBrush(kSeal);
    // The star sits near the triangle's centre of gravity, y = (2 + 21 + 21) / 3 = 14.7, rather
    // than at the middle of the picture, where the sides leave less room.
    p.drawPath(starPath(QPointF(12, 14.5), 4.4, 1.8, 5));
}

void diamondSeal(QPainter& p)
{
    QPainterPath d;
    d.moveTo(12, 1.5);
    d.lineTo(22.5, 12);
    d.lineTo(12, 22.5);
    d.lineTo(1.5, 12);
    d.closeSubpath();
    p.setPen(QPen(kSeal, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(d);
    p.setPen(Qt::NoPen);
    p.setBrush(kSeal);
    p.drawPath(starPath(QPointF(12, 12.5), 4.8, 1.9, 5));
}

void tTag(QPainter& p, int n)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(textPath(QStringLiteral("T"), latin(), 800, QRectF(1, 2, 14, 19)));
    QPainterPath badge;
    badge.addEllipse(QPointF(17.5, 16.5), 6, 6);
    p.setBrush(kSeal);
    p.drawPath(badge);
    p.setBrush(Qt::white);
    // The box is centred on the badge at (17.5, 16.5): 14.8 + 5.4 / 2 and 12.5 + 8 / 2. Move both
    // together.
    p.drawPath(textPath(QString::number(n), latin(), 800, QRectF(14.8, 12.5, 5.4, 8)));
}

void frameGlyph(QPainter& p)
{
    p.setPen(QPen(kSeal, 2.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 18, 18));
    p.setPen(QPen(kSeal, 1.0));
    p.drawRect(QRectF(7, 7, 10, 10));
}

// Two clockwise half turns, the blue one over the top and the red one underneath. Each ends where
// the other begins, since -160 and 200 degrees are the same direction.
void rotary(QPainter& p)
{
    arcArrow(p, QPointF(12, 12), 7.5, 200, 20, kBlue);
    arcArrow(p, QPointF(12, 12), 7.5, 20, -160, kSeal);
}

void textureLines(QPainter& p)
{
    p.setPen(QPen(kSeal, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 18, 18));
    // The breaks are white strokes laid over the frame, so they have to follow it. Their round
    // caps give the gaps soft ends.
    QPen gap(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(gap);
    // Breaks through the frame, like the random texture lines of a worn seal.
    p.drawLine(QPointF(1, 8), QPointF(6, 5));
    p.drawLine(QPointF(14, 1), QPointF(18, 5));
    p.drawLine(QPointF(19, 16), QPointF(23, 19));
    p.drawLine(QPointF(7, 23), QPointF(10, 19.5));
    p.setPen(QPen(kInk, 1.2));
    QPainterPath wave;
    wave.moveTo(7, 12);
    wave.cubicTo(9, 8, 11, 16, 13, 12);
    wave.cubicTo(15, 8, 16, 14, 17.5, 12);
    // The brush is still off from the frame above; with a brush set, the open wave would be filled
    // as if it were closed.
    p.drawPath(wave);
}

void codeGlyph(QPainter& p)
{
    p.setPen(QPen(kSeal, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(textPath(QStringLiteral("123"), latin(), 800, QRectF(4.5, 7.5, 15, 9)));
}

// Tree branch pictures: the style sheet stretches the line pictures over each branch cell.
void treeLine(QPainter& p, bool up, bool down, bool right)
{
    // 11.25 units is the middle of pixel column and row 7 of a 16 px picture: a sharp line.
    const double m = 11.25;
    // At 16 pixels one unit is 2/3 of a pixel, so a width of 1.5 is exactly one pixel. Centred on
    // 11.25 it covers 10.5 to 12 units, pixel 7 and nothing of its neighbours.
    QPen pen(QColor(150, 158, 170), 1.5, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    // Flat caps stop right at the end point. The upper line therefore runs 0.75, half a line
    // width, past the middle, and the line to the right starts 0.75 before it, so that the elbow
    // has a full corner. The outer ends reach the picture's edge and join up with the neighbouring
    // cells.
    if (up)
        p.drawLine(QPointF(m, 0), QPointF(m, m + 0.75));
    if (down)
        p.drawLine(QPointF(m, m), QPointF(m, 24));
    if (right)
        p.drawLine(QPointF(m - 0.75, m), QPointF(24, m));
}

void expander(QPainter& p, bool open)
{
    QPainterPath box;
    // Edges at 5.25 and 18.75 units are 3.5 and 12.5 pixels at a size of 16, the middle of a
    // pixel, and the 1.5 outline is one pixel wide. Other values would blur the box.
    box.addRoundedRect(QRectF(5.25, 5.25, 13.5, 13.5), 2, 2);
    outlined(p, box, vertical(QRectF(5, 5, 14, 14), kPaper, QColor(222, 230, 240)),
             QColor(120, 130, 146), 1.5);
    p.setPen(QPen(kBlue.darker(120), 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8.25, 12), QPointF(15.75, 12));
    // A closed branch gets the second stroke and shows a plus; an open one keeps the minus.
    if (!open)
        p.drawLine(QPointF(12, 8.25), QPointF(12, 15.75));
}

// The two triangles are mirror images about x = 12, 6 against 18 and 17 against 7, so a change to
// one needs its counterpart in the other.
void endCap(QPainter& p, bool pointLeft)
{
    QPainterPath tri;
    if (pointLeft) {
        tri.moveTo(6, 12);
        tri.lineTo(17, 4);
        tri.lineTo(17, 20);
    } else {
        tri.moveTo(18, 12);
        tri.lineTo(7, 4);
        tri.lineTo(7, 20);
    }
    tri.closeSubpath();
    outlined(p, tri, vertical(QRectF(6, 4, 12, 16), QColor(236, 120, 100), kSealDark), kSealDark,
             1.2);
}

// One row of the picture table: where the file goes, what it is called, its size in pixels and how
// it is drawn. `draw` takes plain functions and lambdas alike and works in the 24-unit space
// whatever `size` is.
struct Spec {
    const char* folder;
    const char* name;
    int size;
    std::function<void(QPainter&)> draw;
};

}  // namespace

// Returns one entry per table row, in table order. To add a picture, add a row. Names repeat
// between folders (save.png, open.png, left.png and right.png do), so folder and name together
// identify a picture; nothing here checks that the pair is unique.
QList<GlyphFile> drawGlyphs()
{
    const int big = 24;
    const int small = 16;
    auto line = [](QPointF a, QPointF b, std::initializer_list<QPointF> ends) {
        return [=](QPainter& p) {
            p.setPen(toolPen(2.2));
            p.drawLine(a, b);
            handles(p, ends);
        };
    };
    auto arc = [](QPainter& p) {
        QPainterPath a;
        a.moveTo(3, 19);
        // The curve rises halfway to its control point: between ends at y = 19 and a control point
        // at -1 it peaks at y = 9.
        a.quadTo(12, -1, 21, 19);
        p.setPen(toolPen(2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(a);
        handles(p, {QPointF(3, 19), QPointF(21, 19)});
    };
    auto ellipse = [](QPainter& p) {
        QPainterPath e;
        e.addEllipse(QPointF(12, 12), 9, 9);
        shapeTool(p, e);
    };
    auto rect = [](QPainter& p) {
        QPainterPath r;
        r.addRect(QRectF(3, 5, 18, 14));
        shapeTool(p, r);
    };
    auto roundRect = [](QPainter& p) {
        QPainterPath r;
        r.addRoundedRect(QRectF(3, 5, 18, 14), 4.5, 4.5);
        shapeTool(p, r);
    };
    auto chamfer = [](QPainter& p) {
        const double c = 4;
        // Eight corners, clockwise from the top left, with 4 units cut from each corner of the 18
        // x 14 rectangle. The polygon is added as an open line, so closeSubpath has to supply the
        // last cut, from (3, 9) to (7, 5).
        QPolygonF poly({{3 + c, 5}, {21 - c, 5}, {21, 5 + c}, {21, 19 - c}, {21 - c, 19}, {3 + c, 19},
                        {3, 19 - c}, {3, 5 + c}});
        QPainterPath r;
        r.addPolygon(poly);
        r.closeSubpath();
        shapeTool(p, r);
    };
    auto triangle = [](QPainter& p) {
        QPainterPath t;
        t.moveTo(12, 3);
        t.lineTo(21.5, 20);
        t.lineTo(2.5, 20);
        t.closeSubpath();
        shapeTool(p, t);
    };
    auto diamond = [](QPainter& p) {
        QPainterPath d;
        d.moveTo(12, 2.5);
        d.lineTo(21.5, 12);
        d.lineTo(12, 21.5);
        d.lineTo(2.5, 12);
        d.closeSubpath();
        shapeTool(p, d);
    };
    auto star = [](QPainter& p) {
        p.setPen(glyphPen(p, kSealDark, 1.0));
        p.setBrush(vertical(QRectF(2, 2, 20, 20), QColor(236, 84, 70), kSeal));
        // With one point up, the star reaches 10.5 above its centre and about 8.5 below it. A
        // centre at y = 13 therefore spans 2.5 to 21.5 and leaves equal margins.
        p.drawPath(starPath(QPointF(12, 13), 10.5, 4.2, 5));
    };
    auto table = [](QPainter& p) { tableGlyph(p, QRectF(2.5, 4.5, 19, 15), 3, 4); };
    auto picture = [](QPainter& p) { pictureFrame(p, QRectF(2.5, 4.5, 19, 15)); };
    auto preview = [](QPainter& p) {
        // The sheet comes first so that its text shows faintly through the lens. The fifth line
        // would be at y = 19, beyond the limit of 18.5, and is dropped.
        page(p, QRectF(3.5, 2.5, 14, 18), 4, 5);
        magnifier(p, QPointF(14, 14), 4.6, 0);
    };

    const QList<Spec> specs = {
        // Menus and the standard toolbar.
        {"menuimg", "new.png", big, [](QPainter& p) {
             page(p, QRectF(5.5, 2.5, 14, 19), 5, 0);
             sparkle(p, QPointF(6, 6), 4.6);
         }},
        {"menuimg", "open.png", big, folder},
        {"menuimg", "save.png", big, disk},
        {"menuimg", "yulan.png", big, preview},
        {"menuimg", "print.png", big, printer},
        {"menuimg", "undo.png", big, [](QPainter& p) { arcArrow(p, QPointF(12.5, 13.5), 7, -50, 195, kBlue); }},
        {"menuimg", "redo.png", big, [](QPainter& p) { arcArrow(p, QPointF(11.5, 13.5), 7, 230, -15, kBlue); }},
        {"menuimg", "cut.png", big, scissors},
        {"menuimg", "copy.png", big, [](QPainter& p) {
             // The rear sheet is drawn first, and the front one covers its lower right part.
             page(p, QRectF(2.5, 2.5, 12, 15), 3, 4);
             page(p, QRectF(9.5, 7.5, 12, 15), 3, 4);
         }},
        {"menuimg", "paste.png", big, clipboard},
        {"menuimg", "delete.png", big, redCross},
        {"menuimg", "center.png", big, alignCentre},
        {"menuimg", "left.png", big, [](QPainter& p) { alignGlyph(p, Qt::LeftEdge); }},
        {"menuimg", "right.png", big, [](QPainter& p) { alignGlyph(p, Qt::RightEdge); }},
        {"menuimg", "top.png", big, [](QPainter& p) { alignGlyph(p, Qt::TopEdge); }},
        {"menuimg", "bottom.png", big, [](QPainter& p) { alignGlyph(p, Qt::BottomEdge); }},
        {"menuimg", "xijie.png", big, propertySheet},
        {"menuimg", "move.png", big, fourWayArrows},
        {"menuimg", "word.png", big, [](QPainter& p) { officeDoc(p, kWord, false); }},
        {"menuimg", "excel.png", big, [](QPainter& p) { officeDoc(p, kExcel, true); }},
        // Toolbar pictures shared by menus and the drawing-element toolbar.
        {"toolpane", "toQianAct.png", big, [](QPainter& p) { stackedSquares(p, true); }},
        {"toolpane", "toBackAct.png", big, [](QPainter& p) { stackedSquares(p, false); }},
        {"toolpane", "importAct.png", big, importIcon},
        {"toolpane", "fangDaAct.png", big, [](QPainter& p) { magnifier(p, QPointF(9.5, 9.5), 6.8, 1); }},
        {"toolpane", "suoXiaoAct.png", big, [](QPainter& p) { magnifier(p, QPointF(9.5, 9.5), 6.8, -1); }},
        {"toolpane", "shuipingxianA.png", big, line({3, 12}, {21, 12}, {{3, 12}, {21, 12}})},
        {"toolpane", "chuizhixianA.png", big, line({12, 3}, {12, 21}, {{12, 3}, {12, 21}})},
        {"toolpane", "xiexianAct.png", big, line({4, 20}, {20, 4}, {{4, 20}, {20, 4}})},
        {"toolpane", "huxianAct.png", big, arc},
        {"toolpane", "yuanXAct.png", big, ellipse},
        {"toolpane", "juXAct.png", big, rect},
        {"toolpane", "yuanJXAct.png", big, roundRect},
        {"toolpane", "qieJXAct.png", big, chamfer},
        {"toolpane", "sanJXAct.png", big, triangle},
        {"toolpane", "lengXXAct.png", big, diamond},
        {"toolpane", "shuiPWenZiAct.png", big, horizontalText},
        {"toolpane", "huanPaiWZAct.png", big, ringText},
        {"toolpane", "renYiWZAct.png", big, freeText},
        {"toolpane", "wuStarAct.png", big, star},
        {"toolpane", "tableAct.png", big, table},
        {"toolpane", "importImgAct.png", big, picture},
        // Status bar.
        {"statusBar", "x.png", small, [](QPainter& p) { rulerMark(p, true, QStringLiteral("X")); }},
        {"statusBar", "y.png", small, [](QPainter& p) { rulerMark(p, false, QStringLiteral("Y")); }},
        {"statusBar", "eye.png", small, eye},
        {"statusBar", "soft.png", small, stamp},
        {"statusBar", "page.png", small, [](QPainter& p) { page(p, QRectF(4.5, 1.5, 15, 21), 5, 5); }},
        {"statusBar", "save.png", small, disk},
        {"statusBar", "printer.png", small, printer},
        {"statusBar", "left.png", small, [](QPainter& p) { endCap(p, true); }},
        {"statusBar", "right.png", small, [](QPainter& p) { endCap(p, false); }},
        // Property tree.
        {"propertyWin", "nameSeal.png", small, nameSeal},
        {"propertyWin", "TrianglSeal.png", small, triangleSeal},
        {"propertyWin", "lengSeal.png", small, diamondSeal},
        {"propertyWin", "FangSeal.png", small, squareSeal},
        {"propertyWin", "yuanSeal.png", small, roundSeal},
        {"propertyWin", "shuiPingXian.png", small, line({2, 12}, {22, 12}, {})},
        {"propertyWin", "chuixian.png", small, line({12, 2}, {12, 22}, {})},
        {"propertyWin", "xiexian.png", small, line({3, 21}, {21, 3}, {})},
        {"propertyWin", "arc.png", small, [](QPainter& p) {
             QPainterPath a;
             a.moveTo(2, 20);
             // The same kind of curve as the toolbar arc, again peaking at y = 9, but wider, with
             // a heavier line and no handles: at 16 pixels the 2.6 units come to about 1.7 pixels.
             a.quadTo(12, -2, 22, 20);
             p.setPen(toolPen(2.6));
             p.drawPath(a);
         }},
        {"propertyWin", "WenZi.png", small, [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kInk);
             p.drawPath(textPath(QStringLiteral("文"), cjkSans(), 700, QRectF(1.5, 1.5, 21, 21)));
         }},
        {"propertyWin", "image.png", small, [](QPainter& p) { pictureFrame(p, QRectF(1.5, 3.5, 21, 17)); }},
        {"propertyWin", "table.png", small, [](QPainter& p) { tableGlyph(p, QRectF(1.5, 3.5, 21, 17), 3, 3); }},
        {"propertyWin", "kuang.png", small, frameGlyph},
        {"propertyWin", "T1.png", small, [](QPainter& p) { tTag(p, 1); }},
        {"propertyWin", "T2.png", small, [](QPainter& p) { tTag(p, 2); }},
        {"propertyWin", "T3.png", small, [](QPainter& p) { tTag(p, 3); }},
        {"propertyWin", "T4.png", small, [](QPainter& p) { tTag(p, 4); }},
        {"propertyWin", "zhuanlun.png", small, rotary},
        {"propertyWin", "wenxian.png", small, textureLines},
        {"propertyWin", "bianma.png", small, codeGlyph},
        {"propertyWin", "vline.png", small, [](QPainter& p) { treeLine(p, true, true, false); }},
        {"propertyWin", "more.png", small, [](QPainter& p) { treeLine(p, true, true, true); }},
        {"propertyWin", "end.png", small, [](QPainter& p) { treeLine(p, true, false, true); }},
        {"propertyWin", "close.png", small, [](QPainter& p) { expander(p, false); }},
        {"propertyWin", "open.png", small, [](QPainter& p) { expander(p, true); }},
    };

    QList<GlyphFile> out;
    // The table merely stores the drawing functions; they run here, one at a time, as renderGlyph
    // produces each picture.
    for (const Spec& s : specs)
        out.append({QString::fromLatin1(s.folder), QString::fromLatin1(s.name), renderGlyph(s.size, s.draw)});
    return out;
}
