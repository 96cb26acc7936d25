/*
 * Draws a numbered set of black-and-white emblems and returns each as an 8-bit grey picture.
 * drawEmblem checks the index, scales a fresh painter to the shared unit square, calls the drawing
 * function at that place in a table, and converts the result. The drawing functions build paths
 * with a few small geometry helpers and paint them in layers, where white shapes cut detail out of
 * the black ones below. The order of calls inside a function is therefore part of the picture.
 * Functions that move, rotate or clip the painter save its state first and restore it before
 * drawing in emblem units again.
 */
#include "Emblems.h"

#include "AssetCommon.h"

#include <QtMath>

#include <array>

// Every emblem is drawn in a 1000 x 1000 unit square centred on (500, 500), black on white,
// and kept within about 470 units of the centre so a round frame never cuts it.

namespace {

const QPointF kC(500, 500);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

QPointF P(double x, double y) { return QPointF(x, y); }
QPointF polar(QPointF c, double r, double deg)  // 0 deg = up, clockwise
{
    // Qt measures from the right, so 90 is taken off to start at the top: polar(kC, 100, 90) gives
    // (600, 500), to the right of the centre.
    const double a = qDegreesToRadians(deg - 90);
    return c + QPointF(r * std::cos(a), r * std::sin(a));
}

// Sets both pen and brush, as does stroke(), so neither depends on what an earlier call left in
// the painter. Code that calls drawPath() itself has to set both too.
void fill(QPainter& p, const QPainterPath& path, const QColor& c = kBlack)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void stroke(QPainter& p, const QPainterPath& path, double w, const QColor& c = kBlack,
            Qt::PenCapStyle cap = Qt::RoundCap, Qt::PenJoinStyle join = Qt::RoundJoin)
{
    p.setPen(QPen(c, w, Qt::SolidLine, cap, join));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The cap decides the true length: round and square caps reach w / 2 past a and b, a flat cap
// stops at them. White cuts that must not run over an edge use the flat cap.
void line(QPainter& p, QPointF a, QPointF b, double w, const QColor& c = kBlack,
          Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    stroke(p, path, w, c, cap);
}

QPainterPath circle(QPointF c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// The odd-even rule leaves the inner disc unpainted rather than white, so whatever was drawn there
// before stays visible. The outer radius comes first.
QPainterPath ring(QPointF c, double rOut, double rIn)
{
    QPainterPath path = circle(c, rOut);
    path.addEllipse(c, rIn, rIn);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

// A pointed leaf or petal from base b to tip t, w its half width.
QPainterPath leaf(QPointF b, QPointF t, double w)
{
    // b and t must differ, since the length divides. The control points lie w off the axis near
    // the base and 0.45 w near the tip, so the leaf is widest towards its base. The curve stays
    // inside its control points: with w = 100 the edge gets about 56 units from the axis.
    const QPointF d = t - b;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPainterPath path;
    path.moveTo(b);
    path.cubicTo(b + n * w + u * len * 0.3, t + n * w * 0.45 - u * len * 0.25, t);
    path.cubicTo(t - n * w * 0.45 - u * len * 0.25, b - n * w + u * len * 0.3, b);
    path.closeSubpath();
    return path;
}

// Reflects about the vertical centre line, x becoming 1000 - x, so 70 maps to 930. It suits paths
// in emblem units only, not ones built around a translated origin.
QPainterPath mirrored(const QPainterPath& path)
{
    return QTransform(-1, 0, 0, 1, 1000, 0).map(path);
}

// The glyph comes from an installed font; where this family is missing, Qt picks another and the
// emblem's look changes with it. textPath keeps proportions, so a glyph may fill the box in one
// direction only.
QPainterPath character(const QString& ch, const QRectF& box)
{
    return textPath(ch, QStringLiteral("Noto Serif CJK SC"), 900, box);
}

// ---- stars -------------------------------------------------------------------------------

void solidStar(QPainter& p) { fill(p, starPath(P(500, 525), 470, 470 * 0.382, 5)); }

// 0.382 is the ratio of notch radius to tip radius in a regular pentagram, which makes edges on
// either side of a notch line up with those across the star. The mitre join keeps the tips sharp;
// a round join would blunt them.
void outlineStar(QPainter& p)
{
    stroke(p, starPath(P(500, 530), 430, 430 * 0.382, 5), 46, kBlack, Qt::FlatCap, Qt::MiterJoin);
}

// Outline and solid star share centre and proportions, so the white gap between them is even all
// round, about 34 units. Changing one centre alone would make it lopsided.
void doubleStar(QPainter& p)
{
    stroke(p, starPath(P(500, 530), 455, 455 * 0.382, 5), 28, kBlack, Qt::FlatCap, Qt::MiterJoin);
    fill(p, starPath(P(500, 530), 300, 300 * 0.382, 5));
}

// 0.577 is 1 / sqrt(3), the notch ratio at which a six-pointed star becomes two overlapping
// triangles. The white disc must come last, as it punches the hole in the middle.
void sixStar(QPainter& p)
{
    fill(p, ring(kC, 470, 432));
    fill(p, starPath(kC, 385, 385 * 0.577, 6));
    fill(p, circle(kC, 90), kWhite);
}

// The star's centre sits 15 units low because a five-pointed star is uneven about it: this one
// reaches 330 units up but only about 267 down.
void starInRing(QPainter& p)
{
    fill(p, ring(kC, 470, 395));
    fill(p, starPath(P(500, 515), 330, 330 * 0.382, 5));
}

void flag(QPainter& p)
{
    fill(p, polygon({P(172, 110), P(206, 110), P(206, 900), P(172, 900)}));
    fill(p, circle(P(189, 88), 34));
    fill(p, polygon({P(110, 900), P(268, 900), P(300, 950), P(78, 950)}));
    // The lower edge repeats the upper one 410 units further down, control points included (140
    // and 550, 60 and 470), so the cloth keeps its height along the wave. It starts at x = 206,
    // the right edge of the pole.
    QPainterPath cloth;
    cloth.moveTo(206, 140);
    cloth.cubicTo(420, 60, 640, 220, 880, 130);
    cloth.lineTo(880, 540);
    cloth.cubicTo(640, 630, 420, 470, 206, 550);
    cloth.closeSubpath();
    fill(p, cloth);
    fill(p, starPath(P(400, 300), 110, 42, 5), kWhite);
}

// ---- rings -------------------------------------------------------------------------------

void beadedRing(QPainter& p)
{
    // Beads 15 degrees apart at radius 330 have centres about 86 units apart. With a radius of 24
    // they stay clear of each other and of the ring's inner edge at 395.
    fill(p, ring(kC, 470, 395));
    for (int i = 0; i < 24; ++i)
        fill(p, circle(polar(kC, 330, i * 15.0), 24));
    fill(p, circle(kC, 170));
    fill(p, ring(kC, 120, 104), kWhite);
}

void concentric(QPainter& p)
{
    // Each ring is 50 wide and the radii fall by 110, which leaves white gaps of 60. The smallest
    // ring ends at 200, well outside the disc of 110.
    for (double r : {470.0, 360.0, 250.0})
        fill(p, ring(kC, r, r - 50));
    fill(p, circle(kC, 110));
}

// ---- knots and flowers -------------------------------------------------------------------

void chineseKnot(QPainter& p)
{
    // Centre of the woven square. Until the restore, coordinates are relative to this point and
    // turned by 45 degrees, so the square stands on a corner.
    const QPointF c(500, 430);
    p.save();
    p.translate(c);
    p.rotate(45);
    // Four ears, one on each side of the woven square.
    for (int side = 0; side < 4; ++side) {
        p.save();
        p.rotate(side * 90);
        // The ear spans 184 to 340 units from the centre, and its 40-wide stroke overlaps the
        // outermost band, so the two join without a gap.
        stroke(p, circle(P(262, 0), 78), 40);
        p.restore();
    }
    const double h = 180;
    // Four bands at -180, -60, 60 and 180, each 40 wide, leave openings of 80 between them.
    const double offs[] = {-h, -h / 3, h / 3, h};
    for (double o : offs)
        line(p, P(-h, o), P(h, o), 40, kBlack, Qt::SquareCap);
    // Vertical bands pass over the horizontal ones, a white edge shows the weave.
    for (double o : offs) {
        // The white line is 13 units wider than the band on each side. It stops at 160, the inner
        // edge of the outermost horizontal bands, so those two are not cut through.
        line(p, P(o, -h + 20), P(o, h - 20), 66, kWhite, Qt::FlatCap);
        line(p, P(o, -h), P(o, h), 40, kBlack, Qt::SquareCap);
    }
    p.restore();
    // Half the diagonal of the square, about 255. After the 45-degree turn the corners lie
    // straight above and below the centre, at y of about 175 and 685, where cord and tassel
    // attach.
    const double corner = h * std::sqrt(2.0);
    // Hanging cord and tassel.
    line(p, P(500, 70), P(500, c.y() - corner), 30);
    stroke(p, circle(P(500, 52), 30), 22);
    fill(p, circle(P(500, c.y() + corner + 40), 38));
    line(p, P(500, c.y() + corner), P(500, c.y() + corner + 60), 26);
    QPainterPath tassel = polygon({P(462, 740), P(538, 740), P(590, 965), P(410, 965)});
    fill(p, tassel);
    // The strands fan out with the tassel: 475 at the top ends at 500 - 25 * 2.2 = 445, while the
    // middle one stays upright.
    for (double x : {475.0, 500.0, 525.0})
        line(p, P(x, 790), P(500 + (x - 500) * 2.2, 955), 8, kWhite, Qt::FlatCap);
    line(p, P(445, 770), P(555, 770), 14, kWhite, Qt::FlatCap);
}

void plumBlossom(QPainter& p)
{
    // Petal centres are about 265 units apart and the petals 400 across, so neighbours overlap.
    // The white outline drawn with each petal separates it from those painted before it.
    for (int i = 0; i < 5; ++i) {
        const QPointF c = polar(P(500, 510), 225, i * 72.0);
        p.setPen(QPen(kWhite, 18));
        p.setBrush(kBlack);
        p.drawEllipse(c, 200, 200);
    }
    fill(p, circle(P(500, 510), 120), kWhite);
    for (int i = 0; i < 10; ++i) {
        // The offset of 18 puts two stamens on each petal, 18 degrees to either side of its axis.
        // Their end dots reach radius 112, inside the white disc of 120.
        const double a = i * 36.0 + 18;
        line(p, polar(P(500, 510), 30, a), polar(P(500, 510), 88, a), 10);
        fill(p, circle(polar(P(500, 510), 96, a), 16));
    }
    fill(p, circle(P(500, 510), 34));
}

void lotus(QPainter& p)
{
    // Fills and outlines in one step, so that a petal's white edge cuts into the petals already
    // drawn. The calls therefore run from the outer pair at the back to the middle petal in front.
    auto petal = [&](QPointF b, QPointF t, double w) {
        const QPainterPath path = leaf(b, t, w);
        p.setPen(QPen(kWhite, 20));
        p.setBrush(kBlack);
        p.drawPath(path);
    };
    petal(P(470, 720), P(70, 470), 120);
    petal(P(530, 720), P(930, 470), 120);
    petal(P(480, 730), P(230, 250), 150);
    petal(P(520, 730), P(770, 250), 150);
    petal(P(500, 740), P(500, 120), 170);
    line(p, P(500, 640), P(500, 300), 16, kWhite);
    for (int i = 0; i < 2; ++i) {
        QPainterPath wave;
        const double y = 810 + i * 80;
        wave.moveTo(110 + i * 60, y);
        for (int k = 0; k < 4; ++k) {
            // The second row is shorter and stays centred: four steps of 195 from x = 110 to 890,
            // then four of 165 from 170 to 830. Each step leaves at the slope the next one starts
            // with, so the line has no kinks.
            const double x0 = 110 + i * 60 + k * (780 - i * 120) / 4.0;
            const double step = (780 - i * 120) / 4.0;
            wave.cubicTo(x0 + step * 0.25, y - 40, x0 + step * 0.75, y + 40, x0 + step, y);
        }
        stroke(p, wave, 30);
    }
}

void waves(QPainter& p)
{
    p.save();
    // Cuts the pattern to a disc. The ring drawn after the restore spans 440 to 472 and covers the
    // cut edge at 450; under the clip its outer part would be lost.
    p.setClipPath(circle(kC, 450));
    for (int row = 0; row < 7; ++row) {
        const double y = 180 + row * 125;
        // Odd rows shift by half the spacing of 300, so each fan sits between two of the row
        // above. Rows are 125 apart and fans 150 high, so a row covers the foot of the one before.
        const double shift = (row % 2) ? 150 : 0;
        for (double x = -150 + shift; x < 1150; x += 300) {
            // From large to small: the fans are filled white, so a larger one drawn later would
            // hide those inside it.
            for (double r : {150.0, 112.0, 74.0, 36.0}) {
                QPainterPath fan;
                fan.moveTo(x - r, y);
                // Starting at the left and sweeping by -180 runs clockwise over the top, giving
                // the upper half of the circle.
                fan.arcTo(QRectF(x - r, y - r, 2 * r, 2 * r), 180, -180);
                fan.closeSubpath();
                p.setPen(QPen(kBlack, 20));
                p.setBrush(kWhite);
                p.drawPath(fan);
            }
        }
    }
    p.restore();
    fill(p, ring(kC, 472, 440));
}

void mountains(QPainter& p)
{
    fill(p, circle(P(800, 200), 72));
    // The two snow caps begin at the peaks (500, 180) and (760, 350) of this outline, so moving a
    // peak means moving its cap as well.
    QPainterPath range = polygon({P(40, 800), P(250, 430), P(355, 570), P(500, 180), P(640, 480),
                                  P(760, 350), P(960, 800)});
    fill(p, range);
    fill(p, polygon({P(500, 180), P(568, 362), P(532, 330), P(500, 388), P(466, 330),
                     P(432, 362)}),
         kWhite);
    fill(p, polygon({P(760, 350), P(812, 440), P(782, 420), P(755, 455), P(722, 415)}), kWhite);
    line(p, P(40, 860), P(960, 860), 26);
    line(p, P(140, 920), P(860, 920), 18);
}

void torch(QPainter& p)
{
    fill(p, polygon({P(440, 575), P(560, 575), P(528, 945), P(472, 945)}));
    line(p, P(446, 650), P(554, 650), 16, kWhite, Qt::FlatCap);
    line(p, P(452, 730), P(548, 730), 16, kWhite, Qt::FlatCap);
    fill(p, polygon({P(340, 470), P(660, 470), P(590, 585), P(410, 585)}));
    QPainterPath flame;
    flame.moveTo(500, 50);
    flame.cubicTo(570, 190, 700, 290, 630, 430);
    flame.cubicTo(600, 480, 400, 480, 370, 430);
    flame.cubicTo(300, 290, 430, 200, 500, 50);
    fill(p, flame);
    // Shrinks the flame about (500, 455) instead of the origin, so the copies stay low in the
    // flame. Its tip at y = 50 moves to 455 - 405 * 0.6 = 212 for the white layer and to about 334
    // for the black core.
    QTransform inner;
    inner.translate(500, 455);
    inner.scale(0.55, 0.6);
    inner.translate(-500, -455);
    fill(p, inner.map(flame), kWhite);
    QTransform core;
    core.translate(500, 455);
    core.scale(0.25, 0.3);
    core.translate(-500, -455);
    fill(p, core.map(flame));
}

void scales(QPainter& p)
{
    fill(p, polygon({P(484, 190), P(516, 190), P(516, 870), P(484, 870)}));
    fill(p, polygon({P(360, 860), P(640, 860), P(710, 930), P(290, 930)}));
    fill(p, circle(P(500, 160), 42));
    line(p, P(160, 270), P(840, 270), 32);
    // The two arms differ only in x, and 190 and 810 mirror each other about 500. The strings end
    // 95 units either side of x, within the pan's rim of 125 and just below its top, so they meet
    // it.
    for (double x : {190.0, 810.0}) {
        line(p, P(x, 270), P(x - 95, 560), 12);
        line(p, P(x, 270), P(x + 95, 560), 12);
        QPainterPath pan;
        pan.moveTo(x - 125, 555);
        pan.lineTo(x + 125, 555);
        pan.cubicTo(x + 110, 650, x - 110, 650, x - 125, 555);
        fill(p, pan);
        fill(p, circle(P(x, 270), 26));
    }
}

void gear(QPainter& p)
{
    QPolygonF teeth;
    for (int i = 0; i < 12; ++i) {
        const double a = i * 30.0;
        // Five points per tooth: two at the root radius 370, two at the tip radius 465, one back
        // at the root. The step from a + 9 to the next tooth's a - 15 closes the valley, as teeth
        // are 30 degrees apart.
        teeth << polar(kC, 370, a - 15) << polar(kC, 370, a - 9) << polar(kC, 465, a - 6)
              << polar(kC, 465, a + 6) << polar(kC, 370, a + 9);
    }
    QPainterPath path;
    path.addPolygon(teeth);
    path.closeSubpath();
    path.addEllipse(kC, 130, 130);
    for (int i = 0; i < 6; ++i) {
        const QPointF h = polar(kC, 255, i * 60.0 + 30);
        path.addEllipse(h, 62, 62);
    }
    // Under this rule the centre hole and the six round ones drop out of the body. The holes span
    // 193 to 317 from the centre, between the hub hole at 130 and the tooth roots at 370, so they
    // overlap neither.
    path.setFillRule(Qt::OddEvenFill);
    fill(p, path);
    fill(p, ring(kC, 75, 50));
}

void globe(QPainter& p)
{
    const double r = 430;
    p.save();
    // Trims the round line ends at the rim; the outline drawn after the restore is centred on the
    // same radius and covers the cut.
    p.setClipPath(circle(kC, r));
    for (double k : {0.36, 0.72}) {
        QPainterPath m;
        m.addEllipse(kC, r * k, r);
        stroke(p, m, 24);
    }
    line(p, P(500, 60), P(500, 940), 24);
    for (double dy : {-r * 0.5, 0.0, r * 0.5}) {
        QPainterPath par;
        // Half the chord at height dy, so that the parallel ends on the circle: for dy = 215 it is
        // sqrt(430 * 430 - 215 * 215), about 372.
        const double half = std::sqrt(r * r - dy * dy);
        par.moveTo(500 - half, 500 + dy);
        par.quadTo(500, 500 + dy + 46, 500 + half, 500 + dy);  // seen a little from above
        stroke(p, par, 22);
    }
    p.restore();
    stroke(p, circle(kC, r), 36);
    fill(p, polygon({P(420, 960), P(580, 960), P(560, 935), P(440, 935)}));
}

void openBook(QPainter& p)
{
    // Only the left page is described; the right one is its mirror image, as are the text lines
    // further down. A change to the left page therefore keeps the book symmetrical.
    QPainterPath left;
    left.moveTo(500, 320);
    left.cubicTo(400, 250, 220, 240, 70, 290);
    left.lineTo(70, 760);
    left.cubicTo(220, 710, 400, 720, 500, 790);
    left.closeSubpath();
    fill(p, left);
    fill(p, mirrored(left));
    for (int i = 0; i < 6; ++i) {
        const double dy = 70 + i * 62;
        QPainterPath l;
        l.moveTo(455, 320 + dy);
        l.cubicTo(370, 265 + dy, 230, 255 + dy, 120, 290 + dy);
        stroke(p, l, 14, kWhite, Qt::FlatCap);
        stroke(p, mirrored(l), 14, kWhite, Qt::FlatCap);
    }
    line(p, P(500, 330), P(500, 785), 14, kWhite, Qt::FlatCap);
    QPainterPath cover;
    cover.moveTo(50, 790);
    // Unlike the pages, both halves of the cover are written out here, so a change to one side
    // needs the matching change at 1000 - x on the other.
    cover.cubicTo(220, 740, 400, 750, 500, 840);
    cover.cubicTo(600, 750, 780, 740, 950, 790);
    stroke(p, cover, 30);
    fill(p, polygon({P(470, 850), P(530, 850), P(530, 940), P(500, 910), P(470, 940)}));
}

void dove(QPainter& p)
{
    p.save();
    p.translate(500, 500);
    p.scale(1.08, 1.08);
    // Puts the drawing's point (490, 370) at the emblem centre before scaling by 1.08. Its top at
    // y = 100 lands at 500 - 270 * 1.08, about 208.
    p.translate(-490, -370);  // the drawing below spans y 100..660
    QPainterPath body;
    body.moveTo(150, 440);
    body.lineTo(215, 418);
    body.cubicTo(240, 368, 320, 356, 350, 408);
    body.cubicTo(420, 468, 520, 478, 610, 468);
    body.lineTo(890, 380);
    body.lineTo(820, 470);
    body.lineTo(905, 505);
    body.cubicTo(760, 545, 640, 605, 500, 605);
    body.cubicTo(380, 605, 290, 545, 252, 482);
    body.lineTo(212, 462);
    body.closeSubpath();
    fill(p, body);
    QPainterPath wing;
    wing.moveTo(360, 460);
    wing.cubicTo(360, 300, 440, 170, 560, 100);
    wing.cubicTo(565, 180, 590, 230, 620, 255);
    wing.lineTo(690, 160);
    wing.lineTo(695, 300);
    wing.lineTo(790, 250);
    wing.lineTo(745, 370);
    wing.lineTo(820, 360);
    wing.cubicTo(740, 440, 640, 480, 520, 480);
    wing.closeSubpath();
    // Wing and body are both black, so only this white outline sets the wing apart. It has to be
    // drawn after the body.
    p.setPen(QPen(kWhite, 20));
    p.setBrush(kBlack);
    p.drawPath(wing);
    fill(p, circle(P(272, 415), 17), kWhite);
    // An olive twig in the beak.
    QPainterPath twig;
    twig.moveTo(160, 448);
    twig.quadTo(120, 560, 60, 640);
    stroke(p, twig, 14);
    fill(p, leaf(P(128, 540), P(40, 520), 26));
    fill(p, leaf(P(112, 575), P(170, 640), 26));
    fill(p, leaf(P(88, 608), P(20, 660), 24));
    fill(p, leaf(P(145, 500), P(210, 540), 22));
    p.restore();
}

void linkedRings(QPainter& p)
{
    // The centres are 310 apart and the radius is 260, so the rings cross at x = 500, about 209
    // units above and below the middle.
    const QPointF a(345, 500);
    const QPointF b(655, 500);
    const double r = 260;
    // A white band under the black one leaves an edge of 17 units on each side, which shows which
    // ring passes in front where two cross.
    auto band = [&](const QPainterPath& path, Qt::PenCapStyle cap) {
        stroke(p, path, 104, kWhite, cap);
        stroke(p, path, 70, kBlack, cap);
    };
    band(circle(a, r), Qt::FlatCap);
    band(circle(b, r), Qt::FlatCap);
    // Ring a passes over ring b at the top crossing: the two lie linked.
    QPainterPath over;
    // Repaints ring a from 30 to 80 degrees only. The top crossing lies at about 53 degrees as
    // seen from its centre, while the bottom one keeps b on top. arcMoveTo sets the start point;
    // without it arcTo would draw a line from the origin.
    over.arcMoveTo(QRectF(a.x() - r, a.y() - r, 2 * r, 2 * r), 30);
    over.arcTo(QRectF(a.x() - r, a.y() - r, 2 * r, 2 * r), 30, 50);
    band(over, Qt::FlatCap);
}

// A point and the unit tangent on a quadratic Bézier curve.
QPointF quadAt(QPointF p0, QPointF p1, QPointF p2, double t, QPointF* tangent)
{
    // Derivative of the curve, scaled to length 1 for the tangent. It must not be zero, so the
    // three points may not all coincide.
    const QPointF d = 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
    *tangent = d / std::hypot(d.x(), d.y());
    return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
}

void wheat(QPainter& p)
{
    for (int side = 0; side < 2; ++side) {
        // s mirrors the stalk about x = 500: p0 lies at 460 for the first side and at 540 for the
        // second.
        const double s = side ? -1 : 1;
        const QPointF p0(500 - s * 40, 900);
        const QPointF p1(500 - s * 360, 720);
        const QPointF p2(500 - s * 300, 90);
        QPainterPath stalk;
        stalk.moveTo(p0);
        stalk.quadTo(p1, p2);
        stroke(p, stalk, 20);
        // Gives eight pairs of grains, at t from 0.42 to 0.945. The upper bound leaves the end of
        // the stalk to the single grain added after the loop.
        for (double t = 0.42; t < 0.97; t += 0.075) {
            QPointF u;
            const QPointF c = quadAt(p0, p1, p2, t, &u);
            const QPointF n(-u.y(), u.x());
            for (double k : {-1.0, 1.0}) {
                const QPointF base = c + n * k * 10;
                // Mixes the direction of the stalk with its normal, so a grain leans about 41
                // degrees outwards and is roughly 119 units long.
                const QPointF tip = base + (u * 0.75 + n * k * 0.65) * 120;
                fill(p, leaf(base, tip, 34));
            }
        }
        QPointF u;
        const QPointF top = quadAt(p0, p1, p2, 1.0, &u);
        fill(p, leaf(top - u * 10, top + u * 120, 34));
    }
    // The tie covers the lower ends of both stalks, which start at y = 900, and joins them into
    // one sheaf.
    fill(p, polygon({P(440, 860), P(560, 860), P(540, 925), P(460, 925)}));
}

QPainterPath shieldPath()
{
    QPainterPath s;
    s.moveTo(500, 60);
    s.cubicTo(620, 130, 760, 140, 870, 130);
    s.lineTo(870, 470);
    s.cubicTo(870, 710, 700, 860, 500, 950);
    s.cubicTo(300, 860, 130, 710, 130, 470);
    s.lineTo(130, 130);
    s.cubicTo(240, 140, 380, 130, 500, 60);
    s.closeSubpath();
    return s;
}

void shield(QPainter& p)
{
    fill(p, shieldPath());
    // Shrinks the outline about the centre for the inner border: the corner (870, 130) moves to
    // about (811, 189). Reusing shieldPath() keeps the border in step with the shield.
    QTransform t;
    t.translate(500, 500);
    t.scale(0.84, 0.84);
    t.translate(-500, -500);
    stroke(p, t.map(shieldPath()), 22, kWhite);
    fill(p, starPath(P(500, 480), 220, 220 * 0.382, 5), kWhite);
}

void key(QPainter& p)
{
    p.save();
    // The key is drawn lying along the x axis around the origin, then turned 45 degrees
    // anticlockwise, which puts the bow at the lower left. Its farthest corner (410, 200) is about
    // 456 units from the centre.
    p.translate(kC);
    p.rotate(-45);
    QPainterPath bow = ring(P(-250, 0), 175, 95);
    fill(p, bow);
    fill(p, circle(P(-250, 0), 40));
    fill(p, polygon({P(-95, -38), P(410, -38), P(410, 38), P(-95, 38)}));
    fill(p, polygon({P(-110, -70), P(-60, -70), P(-60, 70), P(-110, 70)}));
    fill(p, polygon({P(250, 38), P(300, 38), P(300, 150), P(250, 150)}));
    fill(p, polygon({P(330, 38), P(410, 38), P(410, 200), P(330, 200)}));
    p.restore();
}

void hammer(QPainter& p)
{
    p.save();
    p.translate(kC);
    // Drawn upright around the origin and then tilted, so the handle points to the lower right.
    // The handle starts at y = -160, 20 units inside the head, which hides the joint.
    p.rotate(-40);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-42, -160, 84, 620), 36, 36);
    fill(p, handle);
    line(p, P(-42, 300), P(42, 300), 16, kWhite, Qt::FlatCap);
    line(p, P(-42, 340), P(42, 340), 16, kWhite, Qt::FlatCap);
    fill(p, polygon({P(-300, -320), P(240, -320), P(300, -290), P(300, -170), P(240, -140),
                     P(-300, -140), P(-330, -190), P(-330, -270)}));
    line(p, P(-200, -320), P(-200, -140), 16, kWhite, Qt::FlatCap);
    p.restore();
}

void penNib(QPainter& p)
{
    QPainterPath holder;
    holder.addRoundedRect(QRectF(330, 70, 340, 170), 40, 40);
    fill(p, holder);
    line(p, P(330, 190), P(670, 190), 14, kWhite, Qt::FlatCap);
    QPainterPath nib;
    nib.moveTo(500, 940);
    nib.cubicTo(430, 790, 300, 630, 300, 480);
    nib.lineTo(355, 262);
    nib.lineTo(645, 262);
    nib.lineTo(700, 480);
    nib.cubicTo(700, 630, 570, 790, 500, 940);
    nib.closeSubpath();
    fill(p, nib);
    // The slit starts at y = 575 and the round hole reaches down to 578, so the two white shapes
    // join. Both have to follow the black nib.
    line(p, P(500, 575), P(500, 935), 16, kWhite, Qt::FlatCap);
    fill(p, circle(P(500, 530), 48), kWhite);
    line(p, P(360, 320), P(640, 320), 14, kWhite, Qt::FlatCap);
}

// ---- characters --------------------------------------------------------------------------

void charInRoundel(QPainter& p, const QString& ch)
{
    fill(p, ring(kC, 470, 432));
    fill(p, ring(kC, 402, 390));
    fill(p, character(ch, QRectF(215, 215, 570, 570)));
}

void charInBeadedRing(QPainter& p, const QString& ch)
{
    fill(p, ring(kC, 470, 420));
    // 36 beads at steps of 10 degrees close the circle. They span 371 to 399 from the centre and
    // so stay clear of the ring's inner edge at 420.
    for (int i = 0; i < 36; ++i)
        fill(p, circle(polar(kC, 385, i * 10.0), 14));
    fill(p, character(ch, QRectF(230, 230, 540, 540)));
}

// The reverse of the ring emblems: the disc is black, and the thin ring and the character are cut
// from it in white, so the disc has to be painted first.
void charOnDisc(QPainter& p, const QString& ch)
{
    fill(p, circle(kC, 470));
    fill(p, ring(kC, 440, 426), kWhite);
    fill(p, character(ch, QRectF(220, 200, 560, 600)), kWhite);
}

void charInSquare(QPainter& p, const QString& ch)
{
    QPainterPath frame;
    frame.addRoundedRect(QRectF(70, 70, 860, 860), 40, 40);
    frame.addRoundedRect(QRectF(130, 130, 740, 740), 16, 16);
    // Only the area between the two rounded squares is painted, a border 60 units wide on each
    // side.
    frame.setFillRule(Qt::OddEvenFill);
    fill(p, frame);
    fill(p, character(ch, QRectF(190, 190, 620, 620)));
}

void charInOctagon(QPainter& p, const QString& ch)
{
    QPolygonF outer;
    QPolygonF inner;
    for (int i = 0; i < 8; ++i) {
        // The offset of 22.5 degrees puts a flat side, not a corner, at the top. The flat sides
        // lie about 439 and 388 units from the centre, so the frame is some 51 thick.
        outer << polar(kC, 475, 22.5 + i * 45);
        inner << polar(kC, 420, 22.5 + i * 45);
    }
    QPainterPath frame;
    frame.addPolygon(outer);
    frame.closeSubpath();
    frame.addPolygon(inner);
    frame.closeSubpath();
    frame.setFillRule(Qt::OddEvenFill);
    fill(p, frame);
    fill(p, character(ch, QRectF(225, 225, 550, 550)));
}

void charWithDots(QPainter& p, const QString& ch)
{
    fill(p, ring(kC, 470, 400));
    // Sits on the diagonals at 45, 135, 225 and 315 degrees. Passing the same angle as the star's
    // turn makes its first tip point away from the centre.
    for (int i = 0; i < 4; ++i)
        fill(p, starPath(polar(kC, 345, i * 90.0 + 45), 36, 14, 5, i * 90.0 + 45));
    fill(p, character(ch, QRectF(245, 245, 510, 510)));
}

void charInDiamond(QPainter& p, const QString& ch)
{
    QPainterPath outer = polygon({P(500, 30), P(970, 500), P(500, 970), P(30, 500)});
    QPainterPath inner = polygon({P(500, 110), P(890, 500), P(500, 890), P(110, 500)});
    // The two outlines are centred about 57 units apart along each side; with half of each pen
    // taken off, a white gap of roughly 30 remains.
    stroke(p, outer, 40, kBlack, Qt::FlatCap, Qt::MiterJoin);
    stroke(p, inner, 14, kBlack, Qt::FlatCap, Qt::MiterJoin);
    fill(p, character(ch, QRectF(300, 300, 400, 400)));
}

// ---- symbols -----------------------------------------------------------------------------

void yinYang(QPainter& p, QPointF c, double r)
{
    QPainterPath big = circle(c, r);
    QPainterPath rightHalf;
    // One unit larger than the circle on its outer sides, so the rectangle's edges do not coincide
    // with the curve when the two are intersected.
    rightHalf.addRect(QRectF(c.x(), c.y() - r - 1, r + 1, 2 * r + 2));
    const QPainterPath top = circle(c - QPointF(0, r / 2), r / 2);
    const QPainterPath bottom = circle(c + QPointF(0, r / 2), r / 2);
    // The order matters: the right half gains the upper small disc, which bulges to the left, and
    // only then loses the lower one, which gives the S-shaped border. Both small discs have half
    // the radius.
    const QPainterPath dark = big.intersected(rightHalf).united(top).subtracted(bottom);
    fill(p, dark);
    fill(p, circle(c - QPointF(0, r / 2), r * 0.15), kWhite);
    fill(p, circle(c + QPointF(0, r / 2), r * 0.15));
    stroke(p, big, r * 0.05);
}

void yinYangEmblem(QPainter& p) { yinYang(p, kC, 445); }

// turnsDeg is the whole sweep in degrees, so 540 means one and a half turns. The line is made of
// 80 straight pieces, 6.75 degrees each in that case, and its radius grows evenly from 0.15 r to
// r.
void cloudSpiral(QPainter& p, QPointF c, double r, double turnsDeg, bool clockwise)
{
    QPainterPath s;
    const int steps = 80;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double a = (clockwise ? 1 : -1) * t * turnsDeg;
        const QPointF pt = polar(c, r * (0.15 + 0.85 * t), a);
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    stroke(p, s, 24, kWhite);
}

void cloud(QPainter& p)
{
    struct Puff {
        QPointF c;
        double r;
    };
    const Puff puffs[] = {{P(320, 500), 155}, {P(530, 420), 200}, {P(720, 520), 150},
                          {P(450, 610), 130}, {P(620, 630), 115}};
    QPainterPath shape;
    for (const Puff& f : puffs)
        shape = shape.united(circle(f.c, f.r));
    // A curling tail trailing to the lower left.
    QPainterPath tail;
    tail.moveTo(330, 640);
    tail.cubicTo(250, 760, 120, 770, 80, 700);
    tail.cubicTo(60, 660, 110, 620, 150, 650);
    // Turns the tail from a line into an area 46 wide, as only an area can be united with the
    // circles into one outline.
    QPainterPathStroker tailStroke;
    tailStroke.setWidth(46);
    tailStroke.setCapStyle(Qt::RoundCap);
    shape = shape.united(tailStroke.createStroke(tail));
    fill(p, shape);
    // The spirals are centred on the first three puffs with smaller radii, 115 within 155 for
    // instance, so these white lines stay inside the black cloud.
    cloudSpiral(p, P(320, 500), 115, 540, false);
    cloudSpiral(p, P(530, 420), 150, 600, true);
    cloudSpiral(p, P(720, 520), 110, 540, false);
    QPainterPath under;
    under.moveTo(360, 690);
    under.quadTo(540, 760, 700, 690);
    stroke(p, under, 18, kWhite);
}

void lantern(QPainter& p)
{
    stroke(p, circle(P(500, 50), 26), 16);
    line(p, P(500, 76), P(500, 140), 20);
    fill(p, polygon({P(390, 130), P(610, 130), P(590, 195), P(410, 195)}));
    QPainterPath body;
    body.addEllipse(P(500, 482), 310, 295);
    fill(p, body);
    p.save();
    // The ribs are ellipses 300 high in a body of 295, so they would stick out at top and bottom
    // without this clip.
    p.setClipPath(body);
    for (double k : {0.35, 0.7}) {
        QPainterPath rib;
        rib.addEllipse(P(500, 482), 310 * k, 300);
        stroke(p, rib, 16, kWhite);
    }
    line(p, P(500, 180), P(500, 790), 16, kWhite);
    p.restore();
    fill(p, polygon({P(410, 770), P(590, 770), P(610, 835), P(390, 835)}));
    line(p, P(500, 835), P(500, 880), 18);
    fill(p, polygon({P(455, 875), P(545, 875), P(585, 975), P(415, 975)}));
    for (double x : {470.0, 500.0, 530.0})
        line(p, P(x, 900), P(500 + (x - 500) * 2.4, 965), 8, kWhite, Qt::FlatCap);
}

void compassRose(QPainter& p)
{
    stroke(p, circle(kC, 260), 16);
    // Draws one point as two triangles along its axis, the left half black and the right half
    // white with a black outline. w is its half width at the centre, where both halves begin.
    auto point = [&](double deg, double len, double w) {
        const QPointF tip = polar(kC, len, deg);
        const QPointF s1 = polar(kC, w, deg - 90);
        const QPointF s2 = polar(kC, w, deg + 90);
        fill(p, polygon({kC, tip, s1}));
        QPainterPath other = polygon({kC, tip, s2});
        p.setPen(QPen(kBlack, 12, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(kWhite);
        p.drawPath(other);
    };
    // The short diagonal points come first, so that the long main points cover their inner parts,
    // and the disc in the middle hides where all of them meet.
    for (int i = 0; i < 4; ++i)
        point(45 + i * 90.0, 310, 62);
    for (int i = 0; i < 4; ++i)
        point(i * 90.0, 475, 92);
    fill(p, circle(kC, 40));
}

void sun(QPainter& p)
{
    for (int i = 0; i < 16; ++i) {
        const double a = i * 22.5;
        // Long and short rays take turns; 16 is even, so the pattern closes without two equal
        // neighbours. The rays start 250 units out, which leaves a white gap around the disc of
        // 225.
        const double len = (i % 2) ? 380 : 470;
        fill(p, polygon({polar(kC, 250, a - 8), polar(kC, len, a), polar(kC, 250, a + 8)}));
    }
    fill(p, circle(kC, 225));
    fill(p, ring(kC, 165, 148), kWhite);
}

// The longevity peach: a round fruit with a pointed tip and two leaves.
void peach(QPainter& p)
{
    QPainterPath fruit;
    fruit.moveTo(560, 120);
    fruit.cubicTo(720, 210, 870, 370, 830, 560);
    fruit.cubicTo(800, 720, 650, 820, 500, 820);
    fruit.cubicTo(350, 820, 200, 720, 170, 560);
    fruit.cubicTo(130, 370, 340, 200, 560, 120);
    fruit.closeSubpath();
    fill(p, fruit);
    QPainterPath crease;
    crease.moveTo(548, 160);
    crease.cubicTo(420, 300, 390, 560, 460, 790);
    stroke(p, crease, 22, kWhite, Qt::FlatCap);
    QPainterPath shine;
    shine.moveTo(690, 380);
    shine.quadTo(760, 470, 735, 580);
    stroke(p, shine, 26, kWhite);
    for (QPointF tip : {P(200, 930), P(800, 925)}) {
        // The leaves come after the fruit and bring their own white edge, so they stand out where
        // they overlap it.
        const QPainterPath l = leaf(P(500, 815), tip, 100);
        p.setPen(QPen(kWhite, 20));
        p.setBrush(kBlack);
        p.drawPath(l);
        // The vein runs from 15 to 80 per cent of the leaf's length. For the left leaf that is
        // from about (455, 832) to (260, 907), short of both ends.
        line(p, P(500, 815) + (tip - P(500, 815)) * 0.15, P(500, 815) + (tip - P(500, 815)) * 0.8,
             12, kWhite, Qt::FlatCap);
    }
    line(p, P(500, 800), P(500, 900), 26);
}

void anchor(QPainter& p)
{
    fill(p, ring(P(500, 125), 82, 42));
    fill(p, polygon({P(468, 200), P(532, 200), P(532, 850), P(468, 850)}));
    QPainterPath stock;
    stock.addRoundedRect(QRectF(290, 250, 420, 62), 30, 30);
    fill(p, stock);
    QPainterPath arms;
    const QRectF box(170, 230, 660, 660);
    // Angles run anticlockwise from the right, so 198 plus 144 passes through the bottom to 342.
    // The arc ends lie at y of about 662, left and right alike.
    arms.arcMoveTo(box, 198);
    arms.arcTo(box, 198, 144);
    stroke(p, arms, 62, kBlack, Qt::FlatCap);
    // The base of the arrowhead lies at about (181, 724), below the arc's end near (186, 662), so
    // the head covers the flat cut.
    fill(p, arrowHead(P(130, 520), P(-0.25, -1), 210, 80));
    fill(p, mirrored(arrowHead(P(130, 520), P(-0.25, -1), 210, 80)));
    fill(p, polygon({P(500, 960), P(440, 870), P(560, 870)}));
}

void bamboo(QPainter& p)
{
    // nodes is the number of segments, which gives one joint fewer: 5 segments have 4 joints, the
    // first of the thick stalk at (398, 784). A joint is a white cut with a black ridge 12 units
    // below it.
    auto stalk = [&](QPointF bottom, QPointF top, double w, int nodes) {
        line(p, bottom, top, w, kBlack, Qt::FlatCap);
        for (int i = 1; i < nodes; ++i) {
            const QPointF n = bottom + (top - bottom) * (double(i) / nodes);
            line(p, n - QPointF(w * 0.62, 0), n + QPointF(w * 0.62, 0), 12, kWhite, Qt::FlatCap);
            line(p, n - QPointF(w * 0.62, 12), n + QPointF(w * 0.62, 12), 12, kBlack, Qt::RoundCap);
        }
    };
    stalk(P(390, 970), P(430, 40), 78, 5);
    stalk(P(640, 970), P(610, 230), 56, 4);
    fill(p, leaf(P(440, 260), P(760, 120), 48));
    fill(p, leaf(P(440, 270), P(700, 300), 40));
    fill(p, leaf(P(400, 450), P(100, 330), 48));
    fill(p, leaf(P(400, 460), P(140, 560), 40));
    fill(p, leaf(P(620, 420), P(930, 470), 44));
    fill(p, leaf(P(620, 430), P(860, 610), 40));
}

void coin(QPainter& p)
{
    fill(p, circle(kC, 470));
    fill(p, ring(kC, 430, 412), kWhite);
    QPainterPath hole;
    hole.addRect(QRectF(395, 395, 210, 210));
    fill(p, hole, kWhite);
    QPainterPath rim;
    // Runs 35 units outside the hole. With half its 18-unit pen taken off, a black border of 26
    // stays between the hole and this white line.
    rim.addRect(QRectF(360, 360, 280, 280));
    stroke(p, rim, 18, kWhite, Qt::FlatCap, Qt::MiterJoin);
    const QString chars = QStringLiteral("天下太平");
    // The places match the characters by position: top, bottom, right, left. Reordering one list
    // without the other changes how the coin reads.
    const QPointF at[] = {P(500, 225), P(500, 775), P(775, 500), P(225, 500)};
    for (int i = 0; i < 4; ++i)
        fill(p, character(chars.mid(i, 1), QRectF(at[i].x() - 95, at[i].y() - 95, 190, 190)),
             kWhite);
}

void pine(QPainter& p)
{
    fill(p, polygon({P(462, 700), P(538, 700), P(548, 930), P(452, 930)}));
    auto tier = [&](double top, double base, double half) {
        QPainterPath t;
        t.moveTo(500, top);
        t.lineTo(500 + half, base);
        const int scallops = 5;
        for (int i = 0; i < scallops; ++i) {
            // Runs along the lower edge from right to left. For a half width of 400 the five
            // scallops are 160 wide, and each control point 50 above the base lifts the middle by
            // 25.
            const double x0 = 500 + half - i * 2 * half / scallops;
            const double x1 = x0 - 2 * half / scallops;
            t.quadTo((x0 + x1) / 2, base - 50, x1, base);
        }
        t.closeSubpath();
        p.setPen(QPen(kWhite, 20));
        p.setBrush(kBlack);
        p.drawPath(t);
    };
    // From the bottom up: each higher tier overlaps the point of the one below, and its white
    // outline marks the border.
    tier(420, 760, 400);
    tier(240, 580, 300);
    tier(60, 380, 200);
    line(p, P(120, 950), P(880, 950), 24);
}

void fret(QPainter& p)
{
    // A square spiral, the "hui" pattern of bronze and lacquer borders.
    QPainterPath s;
    double x0 = 90, y0 = 90, x1 = 910, y1 = 910;
    const double d = 104;
    s.moveTo(x0, y1);
    s.lineTo(x0, y0);
    // Each pass draws one turn and moves the bounds in by d. The width goes 820, 612, 404, 196, so
    // three turns are drawn before it is no longer above 208. Pen width is half of d, which makes
    // lines and gaps equal.
    while (x1 - x0 > 2 * d) {
        s.lineTo(x1, y0);
        s.lineTo(x1, y1);
        s.lineTo(x0 + d, y1);
        // Moves down before the next line is drawn, as the left side must stop one step below the
        // turn around it.
        y0 += d;
        s.lineTo(x0 + d, y0);
        x0 += d;
        x1 -= d;
        y1 -= d;
    }
    stroke(p, s, 52, kBlack, Qt::SquareCap, Qt::MiterJoin);
}

void bagua(QPainter& p)
{
    stroke(p, circle(kC, 466), 18);
    yinYang(p, kC, 165);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(kC);
        p.rotate(i * 45.0);
        for (int bit = 0; bit < 3; ++bit) {
            const double y = -270 - bit * 62;
            // The three bits of i choose the bars, with bit 0 nearest the centre. For i = 5,
            // binary 101, the inner and outer bars are whole and the middle one is broken.
            const bool solid = (i >> bit) & 1;
            // Bars get longer outwards, 100, 126 and 152 either side, so a group widens like a
            // sector. The far corners lie about 439 units out, inside the circle.
            const double half = 100 + bit * 26;
            if (solid) {
                line(p, P(-half, y), P(half, y), 36, kBlack, Qt::FlatCap);
            } else {
                line(p, P(-half, y), P(-22, y), 36, kBlack, Qt::FlatCap);
                line(p, P(22, y), P(half, y), 36, kBlack, Qt::FlatCap);
            }
        }
        p.restore();
    }
}

void laurel(QPainter& p)
{
    const double r = 380;
    for (int side = 0; side < 2; ++side) {
        const double s = side ? 1 : -1;
        QPainterPath branch;
        // 180 is the bottom, and s turns the angle to the left or to the right of it. Both
        // branches start 12 degrees from the bottom and climb to 150.
        branch.moveTo(polar(kC, r, 180 - s * 12));
        for (double a = 12; a <= 150; a += 3)
            branch.lineTo(polar(kC, r, 180 - s * a));
        stroke(p, branch, 16);
        for (double a = 22; a <= 150; a += 16) {
            const QPointF at = polar(kC, r, 180 - s * a);
            // The direction of the branch is taken from a point 10 degrees further on, which is
            // close enough to the tangent for placing leaves.
            const QPointF along = polar(kC, r, 180 - s * (a + 10)) - at;
            const QPointF u = along / std::hypot(along.x(), along.y());
            const QPointF out = (at - kC) / r;
            // 0.8 along and 0.6 across give a direction of about unit length, so the leaves are
            // some 120 units long. One leans outwards, the other inwards, at each of nine places.
            fill(p, leaf(at, at + (u * 0.8 + out * 0.6) * 120, 30));
            fill(p, leaf(at, at + (u * 0.8 - out * 0.6) * 120, 30));
        }
    }
    fill(p, starPath(P(500, 515), 230, 230 * 0.382, 5));
    fill(p, polygon({P(500, 880), P(420, 950), P(430, 880)}));
    fill(p, polygon({P(500, 880), P(580, 950), P(570, 880)}));
}

void bell(QPainter& p)
{
    fill(p, ring(P(500, 100), 64, 32));
    QPainterPath body;
    body.moveTo(500, 150);
    body.cubicTo(330, 150, 300, 330, 290, 520);
    body.cubicTo(280, 680, 200, 720, 160, 780);
    body.lineTo(840, 780);
    body.cubicTo(800, 720, 720, 680, 710, 520);
    body.cubicTo(700, 330, 670, 150, 500, 150);
    body.closeSubpath();
    fill(p, body);
    QPainterPath lip;
    lip.addRoundedRect(QRectF(130, 780, 740, 56), 28, 28);
    fill(p, lip);
    // The clapper's top at y = 828 lies behind the lower edge of the lip at 836, so the two shapes
    // touch.
    fill(p, circle(P(500, 890), 62));
    QPainterPath band;
    band.moveTo(296, 600);
    // The control point is 50 below the ends, which lets the band sag by 25 in the middle and
    // suggests a round body.
    band.quadTo(500, 650, 704, 600);
    stroke(p, band, 18, kWhite, Qt::FlatCap);
    QPainterPath band2;
    band2.moveTo(292, 660);
    band2.quadTo(500, 710, 708, 660);
    stroke(p, band2, 10, kWhite, Qt::FlatCap);
}

void fish(QPainter& p)
{
    QPainterPath body;
    body.moveTo(110, 500);
    body.cubicTo(250, 290, 540, 250, 720, 465);
    body.lineTo(910, 320);
    body.cubicTo(870, 440, 870, 560, 910, 680);
    body.lineTo(720, 535);
    body.cubicTo(540, 750, 250, 710, 110, 500);
    body.closeSubpath();
    fill(p, body);
    fill(p, polygon({P(380, 330), P(470, 220), P(600, 330)}));
    fill(p, polygon({P(400, 660), P(450, 760), P(520, 670)}));
    p.save();
    // Keeps the scales within the body. The clip is lifted before gill and eye, which are placed
    // by hand.
    p.setClipPath(body);
    for (int col = 0; col < 5; ++col) {
        for (int row = -2; row <= 2; ++row) {
            const double x = 380 + col * 75;
            // Odd columns move down by 40, half the row spacing, so the scales interlock.
            const double y = 500 + row * 80 + (col % 2) * 40;
            QPainterPath scale;
            scale.arcMoveTo(QRectF(x - 45, y - 45, 90, 90), 90);
            // From the top clockwise to the bottom, which leaves the right half of the circle, so
            // the scales bulge towards the tail.
            scale.arcTo(QRectF(x - 45, y - 45, 90, 90), 90, -180);
            stroke(p, scale, 12, kWhite);
        }
    }
    p.restore();
    QPainterPath gill;
    gill.moveTo(320, 370);
    gill.quadTo(370, 500, 320, 630);
    stroke(p, gill, 16, kWhite);
    fill(p, circle(P(215, 465), 38), kWhite);
    fill(p, circle(P(208, 462), 16));
}

using Emblem = void (*)(QPainter&);

// An emblem's index is its place in this list, so inserting or reordering entries changes which
// picture an index gives. Too many entries do not compile, but too few would leave null pointers
// at the end, which drawEmblem would call. The lambdas supply the character that the framed
// designs need.
const std::array<Emblem, kEmblemCount> kEmblems = {
    solidStar,
    outlineStar,
    doubleStar,
    sixStar,
    starInRing,
    flag,
    beadedRing,
    concentric,
    chineseKnot,
    plumBlossom,
    lotus,
    waves,
    mountains,
    torch,
    scales,
    gear,
    globe,
    openBook,
    dove,
    linkedRings,
    wheat,
    shield,
    key,
    hammer,
    penNib,
    [](QPainter& p) { charInRoundel(p, QStringLiteral("福")); },
    [](QPainter& p) { charInBeadedRing(p, QStringLiteral("寿")); },
    [](QPainter& p) { charOnDisc(p, QStringLiteral("中")); },
    [](QPainter& p) { charInSquare(p, QStringLiteral("印")); },
    [](QPainter& p) { charInOctagon(p, QStringLiteral("信")); },
    [](QPainter& p) { charWithDots(p, QStringLiteral("正")); },
    yinYangEmblem,
    cloud,
    lantern,
    compassRose,
    sun,
    peach,
    [](QPainter& p) { charInRoundel(p, QStringLiteral("囍")); },
    anchor,
    bamboo,
    coin,
    pine,
    fret,
    bagua,
    laurel,
    bell,
    fish,
    [](QPainter& p) { charInDiamond(p, QStringLiteral("吉")); },
};

// Reads each row as QRgb values, so the input must have 32 bits per pixel, as drawEmblem provides.
// Entry i of the colour table is grey i, which makes the stored index equal to the grey value and
// keeps the smoothed edges.
QImage toGreyIndexed(const QImage& rgb)
{
    QImage out(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table.append(qRgb(i, i, i));
    out.setColorTable(table);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            dst[x] = uchar(qGray(src[x]));
    }
    return out;
}

}  // namespace

QImage drawEmblem(int index, int size)
{
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(Qt::white);
    // An index outside the table gives a null image, which callers can test with isNull().
    if (index < 0 || index >= kEmblemCount)
        return QImage();
    {
        // The painter lives in its own block, so it has finished before the pixels are read for
        // the conversion.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // A small margin, so no emblem touches the picture's edge.
        p.translate(size * 0.03, size * 0.03);
        // 1000 units cover 94 per cent of the picture: at size 100 the drawing spans 3 to 97, and
        // the centre (500, 500) lands at 50.
        p.scale(size * 0.94 / 1000.0, size * 0.94 / 1000.0);
        kEmblems[size_t(index)](p);
    }
    return toGreyIndexed(img);
}
