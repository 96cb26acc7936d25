/*
 * Draws square, greyscale or faintly tinted grain textures and returns them as images picked by
 * number. drawInkMap seeds one random generator from the number and hands it to a grain function,
 * which fills a Field of floats from lattice noise, painted strokes or distances to random points.
 * toIndexed or toColour then rounds that Field to 8-bit pixels. The generator is passed by
 * reference through every step, so adding, removing or reordering draws changes everything drawn
 * after them in that map.
 */
#include "InkMaps.h"

#include "AssetCommon.h"

#include <QtMath>

#include <algorithm>
#include <vector>

// Maps are built as fields of "paper showing" values: 0 is full ink, 1 is bare paper. All
// noise is periodic over the map, so tiles meet without seams.

namespace {

const int kSize = 256;

// Eases a lattice fraction so that slope and curvature are zero at 0 and 1; without this the cell
// borders of the noise would show as creases.
double smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
// Soft threshold: 0 up to a, 1 from b on, and 0.5 halfway. It needs a < b, so falling edges are
// written as 1 - smoothstep(...).
double smoothstep(double a, double b, double x)
{
    const double t = qBound(0.0, (x - a) / (b - a), 1.0);
    return t * t * (3 - 2 * t);
}

// One float per pixel, row by row. Going through at() wraps both coordinates, so neighbours across
// an edge come from the opposite side; loops that need no position use v directly.
class Field {
public:
    explicit Field(double value = 0) : v(size_t(kSize) * kSize, float(value)) {}
    float& at(int x, int y) { return v[size_t(wrap(y)) * kSize + size_t(wrap(x))]; }
    float at(int x, int y) const { return v[size_t(wrap(y)) * kSize + size_t(wrap(x))]; }
    // The remainder of a negative int is negative in C++, hence the second step: -1 gives -1 + 256
    // = 255, and 256 gives 0.
    static int wrap(int i) { return ((i % kSize) + kSize) % kSize; }

    // Box blur with wrap-around, radius r, applied `passes` times (three passes ~ Gaussian).
    void blur(int r, int passes = 3)
    {
        for (int pass = 0; pass < passes; ++pass) {
            // Rows are averaged into tmp and columns from tmp back into this field. Writing in
            // place would feed already blurred pixels into their neighbours' sums.
            Field tmp;
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    double s = 0;
                    for (int k = -r; k <= r; ++k)
                        s += at(x + k, y);
                    tmp.at(x, y) = float(s / (2 * r + 1));
                }
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    double s = 0;
                    for (int k = -r; k <= r; ++k)
                        s += tmp.at(x, y + k);
                    at(x, y) = float(s / (2 * r + 1));
                }
        }
    }

    double mean() const
    {
        double s = 0;
        for (float f : v)
            s += f;
        return s / double(v.size());
    }

    std::vector<float> v;
};

// Periodic value noise: `cells` lattice cells across the map, smooth between lattice points.
class Noise {
public:
    // Takes cells * cells values from the generator at once, so later calls to at() draw nothing
    // and can come in any order.
    Noise(AssetRng& rng, int cells) : n(cells), lattice(size_t(cells) * cells)
    {
        for (float& f : lattice)
            f = float(rng.uniform());
    }
    double at(double px, double py) const
    {
        // Pixel to lattice position: with 8 cells, pixel 40 lies at 1.25, so it blends points 1
        // and 2 with fx = smooth(0.25), about 0.10.
        const double x = px * n / kSize;
        const double y = py * n / kSize;
        const int x0 = int(std::floor(x));
        const int y0 = int(std::floor(y));
        const double fx = smooth(x - x0);
        const double fy = smooth(y - y0);
        const double a = get(x0, y0) + (get(x0 + 1, y0) - get(x0, y0)) * fx;
        const double b = get(x0, y0 + 1) + (get(x0 + 1, y0 + 1) - get(x0, y0 + 1)) * fx;
        return a + (b - a) * fy;
    }

private:
    float get(int i, int j) const
    {
        // Wrapping the lattice index makes the noise periodic: with 8 cells, the last cell blends
        // point 7 with point 0, which is also where the map begins.
        i = ((i % n) + n) % n;
        j = ((j % n) + n) % n;
        return lattice[size_t(j) * n + size_t(i)];
    }
    int n;
    std::vector<float> lattice;
};

// Fractal sum of periodic noise: octaves from `cells` lattice cells up, each half as strong.
Field fbm(AssetRng& rng, int cells, int octaves, double gain = 0.5)
{
    std::vector<Noise> layers;
    // All layers are filled before any pixel is computed. Cell counts double per octave, for
    // example 8, 16, 32, 64, and each layer wraps by its own count, so the sum still tiles.
    for (int o = 0; o < octaves; ++o)
        layers.emplace_back(rng, cells << o);
    Field f;
    double norm = 0;
    // Sum of the octave weights, such as 1 + 0.5 + 0.25 = 1.75. Dividing by it keeps the result
    // within the range of a single layer, whatever the gain.
    for (int o = 0; o < octaves; ++o)
        norm += std::pow(gain, o);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            double s = 0;
            for (int o = 0; o < octaves; ++o)
                s += std::pow(gain, o) * layers[size_t(o)].at(x, y);
            f.at(x, y) = float(s / norm);
        }
    return f;
}

// Spreads a field's values to 0..1, so every map uses the whole range it is given.
void normalise(Field& f)
{
    // Summed or blurred noise bunches around its middle, so callers with high thresholds stretch
    // it first. The minimum is copied out because the loop overwrites the element lo points to.
    const auto [lo, hi] = std::minmax_element(f.v.begin(), f.v.end());
    const float a = *lo;
    // The lower limit avoids a division by zero; a completely flat field becomes 0 everywhere.
    const float span = std::max(1e-6f, *hi - a);
    for (float& x : f.v)
        x = (x - a) / span;
}

// Draws with a painter so that strokes crossing an edge continue on the opposite edge.
Field paintTiled(double background, const std::function<void(QPainter&)>& draw)
{
    // The callback runs nine times, once per neighbouring tile, and must draw the same thing each
    // time. Callbacks therefore create their own generator from a fixed seed inside the lambda;
    // drawing from a shared one would break the joins. Marks should stay between -256 and 512 on
    // both axes, since the copies reach only one tile each way.
    QImage img(kSize, kSize, QImage::Format_RGB32);
    const int g = int(background * 255);
    img.fill(QColor(g, g, g));
    {
        // The inner block ends the painter before the pixels are read back.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                // Restoring after each copy also undoes pens, brushes and rotations set by the
                // callback, so they do not leak into the next copy.
                p.save();
                p.translate(dx * kSize, dy * kSize);
                draw(p);
                p.restore();
            }
    }
    Field f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            f.at(x, y) = float(qRed(img.pixel(x, y)) / 255.0);
    return f;
}

// Paper value to an opaque grey, rounded and clamped: 0.5 becomes 128.
QColor grey(double v)
{
    const int g = qBound(0, int(std::lround(v * 255)), 255);
    return QColor(g, g, g);
}

// ---- the grains ----------------------------------------------------------------------------

Field speckle(AssetRng& rng)
{
    Field base = fbm(rng, 8, 4);
    Field f = paintTiled(0, [&](QPainter& p) {
        // The seed is a constant, so the dots do not depend on the map's generator; only the faint
        // noise under them does. Rice paper therefore carries the same dots as the speckle map.
        AssetRng dots(4101);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 1400; ++i) {
            // Cubing favours small dots: a draw of 0.5 gives radius 0.6 + 0.125 * 3.2 = 1.0, while
            // the largest approach 3.8.
            const double r = 0.6 + std::pow(dots.uniform(), 3) * 3.2;
            p.setBrush(grey(dots.range(0.65, 1.0)));
            p.drawEllipse(QPointF(dots.uniform() * kSize, dots.uniform() * kSize), r, r);
        }
    });
    for (size_t i = 0; i < f.v.size(); ++i)
        f.v[i] = std::min(1.0f, f.v[i] + 0.12f * base.v[i]);
    return f;
}

Field fibre(AssetRng& rng)
{
    // Drawn once outside the lambda, so all nine copies replay the same fibres while the map's
    // generator advances by a single step.
    const std::uint64_t seed = rng.next();
    Field f = paintTiled(0.04, [&](QPainter& p) {
        AssetRng r(seed);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 260; ++i) {
            const QPointF a(r.uniform() * kSize, r.uniform() * kSize);
            const double ang = r.range(0, 2 * M_PI);
            const double len = r.range(18, 70);
            const QPointF d(std::cos(ang) * len, std::sin(ang) * len);
            const QPointF bend(r.range(-14, 14), r.range(-14, 14));
            QPainterPath path;
            path.moveTo(a);
            // The control points sit at thirds of the chord and are pushed to opposite sides,
            // which gives each fibre a slight S shape.
            path.cubicTo(a + d / 3 + bend, a + d * 2 / 3 - bend, a + d);
            p.setPen(QPen(grey(r.range(0.45, 0.95)), r.range(0.5, 1.5), Qt::SolidLine, Qt::RoundCap));
            p.drawPath(path);
        }
    });
    return f;
}

Field wash(AssetRng& rng)
{
    Field n = fbm(rng, 3, 5, 0.55);
    normalise(n);
    Field f;
    // Noise below 0.58 stays at the ink base of 0.05; above it the paper value climbs to 0.8 at
    // most.
    for (size_t i = 0; i < f.v.size(); ++i)
        f.v[i] = float(0.05 + 0.75 * smoothstep(0.58, 0.95, n.v[i]));
    return f;
}

Field crackle(AssetRng& rng)
{
    const int count = 46;
    std::vector<QPointF> seeds;
    for (int i = 0; i < count; ++i)
        seeds.emplace_back(rng.uniform() * kSize, rng.uniform() * kSize);
    Field grain = fbm(rng, 16, 3);
    Field f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Tracks the distances to the nearest and second nearest seed. Where they are equal,
            // the pixel lies on the border between two cells, and that is where the crack runs.
            double d1 = 1e9, d2 = 1e9;
            for (const QPointF& s : seeds) {
                double dx = std::abs(x - s.x());
                double dy = std::abs(y - s.y());
                // Takes the shorter way round the tile: a pixel at 250 and a seed at 4 are 10
                // apart, not 246.
                dx = std::min(dx, kSize - dx);
                dy = std::min(dy, kSize - dy);
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d < d1) {
                    // The former nearest seed becomes the second nearest, so it must be moved
                    // before d1 is overwritten.
                    d2 = d1;
                    d1 = d;
                } else if (d < d2) {
                    d2 = d;
                }
            }
            // Full crack up to a difference of 0.4, none from 2.6 on. The grain then varies its
            // brightness between 60 and 100 percent.
            const double edge = 1 - smoothstep(0.4, 2.6, d2 - d1);
            f.at(x, y) = float(0.04 + 0.9 * edge * (0.6 + 0.4 * grain.at(x, y)));
        }
    return f;
}

Field stipple(AssetRng& rng)
{
    const std::uint64_t seed = rng.next();
    // Overlapping ink dots on paper; where they miss, small gaps of paper remain.
    return paintTiled(1.0, [&](QPainter& p) {
        AssetRng r(seed);
        p.setPen(Qt::NoPen);
        // The dots add up to about 1.8 times the map's area, so random overlap leaves roughly a
        // sixth of the paper bare.
        for (int i = 0; i < 5200; ++i) {
            const double rad = r.range(1.6, 3.6);
            p.setBrush(grey(r.range(0.0, 0.12)));
            p.drawEllipse(QPointF(r.uniform() * kSize, r.uniform() * kSize), rad, rad);
        }
    });
}

// Streaks of a half-dry brush: along `angleDeg`, rows of bristles leave lighter lines with
// breaks.
Field dryBrush(AssetRng& rng, double angleDeg, int bristles)
{
    const std::uint64_t seed = rng.next();
    Field f = paintTiled(0.03, [&](QPainter& p) {
        AssetRng r(seed);
        // Turns the strokes about the map's centre. The tile shift was applied earlier, so the
        // copies still move along the unrotated axes and the slanted strokes join up.
        p.translate(kSize / 2.0, kSize / 2.0);
        p.rotate(angleDeg);
        p.translate(-kSize / 2.0, -kSize / 2.0);
        for (int i = 0; i < bristles; ++i) {
            // Rows run from -64 to 320 because a map turned by 35 degrees spans about -50 to 306
            // in these coordinates; a plain 0 to 256 would leave corners thin.
            const double y = r.uniform() * kSize * 1.5 - kSize * 0.25;
            double x = r.range(-kSize * 0.5, kSize * 0.2);
            while (x < kSize * 1.3) {
                const double len = r.range(20, 110);
                QPen pen(grey(r.range(0.35, 0.9)), r.range(0.6, 2.2), Qt::SolidLine, Qt::RoundCap);
                p.setPen(pen);
                p.drawLine(QPointF(x, y), QPointF(x + len, y + r.range(-1.5, 1.5)));
                // Each step moves on by at least 30, a stroke of 20 plus a gap of 10, so the loop
                // ends.
                x += len + r.range(10, 60);
            }
        }
    });
    return f;
}

Field mottledStone(AssetRng& rng)
{
    Field n = fbm(rng, 6, 5, 0.6);
    normalise(n);
    Field fine = fbm(rng, 32, 2);
    Field f;
    for (size_t i = 0; i < f.v.size(); ++i) {
        const double m = smoothstep(0.5, 0.85, n.v[i]);
        // Broad patches and fine flecks add up to at most 0.06 + 0.55 + 0.18 = 0.79, so no clamp
        // is needed.
        f.v[i] = float(0.06 + 0.55 * m + 0.18 * smoothstep(0.55, 0.8, fine.v[i]));
    }
    return f;
}

Field coarseGrain(AssetRng& rng)
{
    Field f;
    for (float& x : f.v)
        x = float(rng.uniform());
    // Two small blurs merge single-pixel noise into clumps. They also narrow its range, so it is
    // stretched again before the steep threshold cuts out hard-edged grains.
    f.blur(1, 2);
    normalise(f);
    for (float& x : f.v)
        x = float(0.05 + 0.85 * smoothstep(0.62, 0.75, x));
    return f;
}

Field weathered(AssetRng& rng)
{
    Field n = fbm(rng, 4, 6, 0.55);
    normalise(n);
    Field grain;
    for (float& x : grain.v)
        x = float(rng.uniform());
    grain.blur(1, 1);
    Field f;
    for (size_t i = 0; i < f.v.size(); ++i) {
        // Worn patches where the noise is high; their edges break up into grain.
        const double worn = n.v[i] + 0.22 * (grain.v[i] - 0.5);
        // Grain shifts the noise by up to 0.11 either way: 0.65 can reach 0.76 and turn fully to
        // paper, while 0.8 can drop to 0.69 and stay ink.
        f.v[i] = float(0.04 + 0.9 * smoothstep(0.7, 0.76, worn));
    }
    return f;
}

Field linen(AssetRng& rng)
{
    Noise wobble(rng, 8);
    Noise thick(rng, 16);
    Field f;
    const double period = 8.0;  // 32 threads across the map: tiles exactly
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double wx = x + 1.5 * (wobble.at(x, y) - 0.5);
            // The swapped arguments reuse the same lattice transposed, so the two thread
            // directions waver differently. The shift is at most 0.75 pixels.
            const double wy = y + 1.5 * (wobble.at(y, x) - 0.5);
            const double gx = std::abs(std::sin(M_PI * wx / period));
            const double gy = std::abs(std::sin(M_PI * wy / period));
            // Paper shows only where warp and weft threads both thin out.
            const double gap = smoothstep(0.72, 0.98, 1 - gx * gy) * (0.4 + 0.6 * thick.at(x, y));
            // A second threshold drops weak gaps: a gap of 0.4 stays at the ink base, and from 0.8
            // on it gives the full 0.85.
            f.at(x, y) = float(0.05 + 0.8 * smoothstep(0.5, 0.9, gap + 0.1));
        }
    return f;
}

Field ricePaper(AssetRng& rng)
{
    Field fib = fibre(rng);
    Field spk = speckle(rng);
    Field cloud = fbm(rng, 4, 4);
    normalise(cloud);
    Field f;
    // The weights total 1.35, so overlapping fibres, dots and cloud can exceed bare paper and are
    // capped at 1.
    for (size_t i = 0; i < f.v.size(); ++i)
        f.v[i] = float(std::min(1.0, 0.7 * fib.v[i] + 0.5 * spk.v[i] + 0.15 * cloud.v[i]));
    return f;
}

Field scratches(AssetRng& rng)
{
    const std::uint64_t seed = rng.next();
    return paintTiled(0.05, [&](QPainter& p) {
        AssetRng r(seed);
        for (int i = 0; i < 120; ++i) {
            const QPointF a(r.uniform() * kSize, r.uniform() * kSize);
            // Every third scratch gets a quarter turn, so 40 of the 120 run near vertical and the
            // rest within about 34 degrees of horizontal.
            const double ang = r.range(-0.6, 0.6) + (i % 3 == 0 ? M_PI / 2 : 0);
            const double len = r.range(10, 90);
            p.setPen(QPen(grey(r.range(0.5, 1.0)), r.range(0.5, 1.6), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(a, a + QPointF(std::cos(ang), std::sin(ang)) * len);
        }
    });
}

Field woodGrain(AssetRng& rng)
{
    Field n = fbm(rng, 3, 4, 0.5);
    normalise(n);
    Noise fine(rng, 64);
    Field f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Contour lines of the noise, like the rings of a wood block.
            const double rings = n.at(x, y) * 14 + 0.3 * fine.at(x, y);
            // Distance to the nearest whole number, so a line follows each integer level of the
            // noise: 6.97 gives 0.03 and full paper, 6.5 gives 0.5 and ink. Lines widen where the
            // noise changes slowly.
            const double d = std::abs(rings - std::round(rings));
            f.at(x, y) = float(0.05 + 0.8 * (1 - smoothstep(0.03, 0.12, d)));
        }
    return f;
}

QImage toIndexed(const Field& f)
{
    QImage img(kSize, kSize, QImage::Format_Indexed8);
    QList<QRgb> table;
    // The palette maps each index to the grey of the same value, so the pixel bytes below are
    // brightness values directly.
    for (int i = 0; i < 256; ++i)
        table.append(qRgb(i, i, i));
    img.setColorTable(table);
    for (int y = 0; y < kSize; ++y) {
        uchar* line = img.scanLine(y);
        // The clamp comes before the narrowing to uchar, where a value such as 256 would otherwise
        // wrap round to 0.
        for (int x = 0; x < kSize; ++x)
            line[x] = uchar(qBound(0, int(std::lround(f.at(x, y) * 255)), 255));
    }
    return img;
}

// Full-colour maps carry a faint tint of their own (warm, cool), which the seal colour shifts.
QImage toColour(const Field& f, double r, double g, double b)
{
    QImage img(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kSize; ++x) {
            const double v = f.at(x, y) * 255;
            line[x] = qRgb(qBound(0, int(std::lround(v * r)), 255),
                           qBound(0, int(std::lround(v * g)), 255),
                           qBound(0, int(std::lround(v * b)), 255));
        }
    }
    return img;
}

}  // namespace

InkMap drawInkMap(int number)
{
    // Each number starts its own random sequence, so a map does not depend on which others were
    // drawn before it.
    AssetRng rng(0xC0FFEE00ull + std::uint64_t(number));
    InkMap map;
    map.name = QStringLiteral("%1.bmp").arg(number);
    switch (number) {
    case 101:
        // The assignment replaces the whole struct, so the name set above has to be passed in
        // again.
        map = {map.name, QStringLiteral("speckle"), toIndexed(speckle(rng))};
        break;
    case 102:
        map = {map.name, QStringLiteral("fibre"), toIndexed(fibre(rng))};
        break;
    case 103:
        map = {map.name, QStringLiteral("wash"), toColour(wash(rng), 1.0, 0.97, 0.92)};
        break;
    case 104:
        map = {map.name, QStringLiteral("crackle"), toIndexed(crackle(rng))};
        break;
    case 105:
        map = {map.name, QStringLiteral("stipple"), toIndexed(stipple(rng))};
        break;
    case 106:
        map = {map.name, QStringLiteral("dry brush, across"),
               toColour(dryBrush(rng, 0, 120), 1.0, 1.0, 1.0)};
        break;
    case 107:
        map = {map.name, QStringLiteral("mottled stone"), toColour(mottledStone(rng), 0.95, 0.97, 1.0)};
        break;
    case 108:
        map = {map.name, QStringLiteral("coarse grain"), toIndexed(coarseGrain(rng))};
        break;
    case 109:
        map = {map.name, QStringLiteral("dry brush, slanted"), toIndexed(dryBrush(rng, -35, 90))};
        break;
    case 110:
        map = {map.name, QStringLiteral("weathered"), toColour(weathered(rng), 1.0, 0.98, 0.94)};
        break;
    case 111:
        map = {map.name, QStringLiteral("linen"), toIndexed(linen(rng))};
        break;
    case 112:
        map = {map.name, QStringLiteral("rice paper"), toColour(ricePaper(rng), 1.0, 0.98, 0.93)};
        break;
    case 113:
        map = {map.name, QStringLiteral("scratches"), toIndexed(scratches(rng))};
        break;
    case 114:
        map = {map.name, QStringLiteral("wood grain"), toColour(woodGrain(rng), 1.0, 0.96, 0.9)};
        break;
    // An unknown number is not reported here: the map comes back with only its file name assigned.
    default:
        break;
    }
    return map;
}
