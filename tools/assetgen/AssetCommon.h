#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <functional>

// Shared pieces of the asset generator: one palette, one seeded generator, shape helpers and
// the writer that puts every file under rc/<folder>/.

namespace palette {
const QColor kInk(52, 60, 72);           // outlines of every glyph
const QColor kPaper(255, 255, 255);
const QColor kPaperShade(226, 232, 240); // shadowed side of pages
const QColor kLine(150, 160, 172);       // text lines on pages
const QColor kBlue(46, 112, 196);
const QColor kBlueLight(150, 192, 240);
const QColor kGreen(40, 150, 84);
const QColor kWord(43, 87, 164);
const QColor kExcel(30, 120, 70);
const QColor kSeal(200, 46, 40);        // the seal red of drawing tools and seal glyphs
const QColor kSealDark(150, 28, 24);
const QColor kGold(240, 186, 70);
const QColor kGoldDark(196, 136, 36);
const QColor kSteel(196, 204, 214);
const QColor kGrey(128, 136, 148);
}  // namespace palette

// SplitMix64: small, fast and the same on every platform, so regenerated files are identical.
class AssetRng {
public:
    explicit AssetRng(std::uint64_t seed) : state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) / double(1ull << 53); }  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t state;
};

// Writes images below the repository's rc/ folder and remembers what it wrote.
class AssetWriter {
public:
    explicit AssetWriter(const QString& repoRoot);
    // Saves image as rc/<folder>/<name>; format "PNG" or "BMP". Returns false on failure.
    bool save(const QImage& image, const QString& folder, const QString& name, const char* format);
    int written() const { return count; }
    qint64 bytes() const { return total; }
    bool failed() const { return anyFailure; }

private:
    QString root;
    int count = 0;
    qint64 total = 0;
    bool anyFailure = false;
};

// A transparent square glyph of size pixels; draw() paints in a 24 x 24 unit space.
QImage renderGlyph(int size, const std::function<void(QPainter&)>& draw);

// A pen of w device pixels in the current 24-unit space (at least one pixel at 16 px).
QPen glyphPen(const QPainter& p, const QColor& c, double w);

// Star with `points` tips around c; the first tip points up.
QPainterPath starPath(QPointF c, double rOuter, double rInner, int points, double turnDeg = 0);

// Outline of text in the given family, scaled and centred into box (keeps proportions).
QPainterPath textPath(const QString& text, const QString& family, int weight, const QRectF& box);

// A sheet of paper whose top-right corner is folded over by `fold`, and the folded-over ear.
QPainterPath foldedSheet(const QRectF& r, double fold);
QPainterPath foldedEar(const QRectF& r, double fold);

// Filled arrowhead whose tip lies at tip, pointing along dir (need not be unit length).
QPainterPath arrowHead(QPointF tip, QPointF dir, double length, double halfWidth);

// Composes images into one sheet, cols per row, each cell cell pixels, on a light backdrop.
QImage contactSheet(const QList<QImage>& images, int cols, int cell, const QColor& backdrop);
