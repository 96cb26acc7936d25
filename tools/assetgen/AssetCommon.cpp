/*
 * Supplies the drawing and saving steps that generated pictures are built from. The shape helpers
 * return paths without painting them, so a caller can fill, stroke or transform the result, and
 * renderGlyph provides a scaled painter to draw with. AssetWriter puts finished images on disk and
 * keeps running totals, plus a failure flag that stays set, so a run can go on after an error and
 * still be judged at the end.
 */
#include "AssetCommon.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QtMath>

#include <cstdio>

AssetWriter::AssetWriter(const QString& repoRoot) : root(repoRoot) {}

bool AssetWriter::save(const QImage& image, const QString& folder, const QString& name,
                       const char* format)
{
    const QString dir = root + QStringLiteral("/rc/") + folder;
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    if (image.isNull() || !image.save(path, format)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
        anyFailure = true;
        return false;
    }
    ++count;
    // The size is read back from disk, because the encoded length cannot be told from the image.
    total += QFileInfo(path).size();
    return true;
}

QImage renderGlyph(int size, const std::function<void(QPainter&)>& draw)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(size / 24.0, size / 24.0);
        draw(p);
    }
    // The painter's block has closed by now, so painting has ended before the pixels are converted
    // from premultiplied to plain alpha.
    return img.convertToFormat(QImage::Format_ARGB32);
}

QPen glyphPen(const QPainter& p, const QColor& c, double w)
{
    const double scale = p.worldTransform().m11();
    // At 16 pixels the scale is 16 / 24, so one pixel is 1.5 units and a pen of 1 unit is widened
    // to 1.5. m11 equals the scale only while the painter is not rotated.
    const double px = scale > 0 ? 1.0 / scale : 1.0;  // one device pixel in units
    QPen pen(c, qMax(w, px * 1.0));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QPainterPath starPath(QPointF c, double rOuter, double rInner, int points, double turnDeg)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        // Tips and notches alternate, 180 / points degrees apart: 36 for five points. The -90 puts
        // the first tip at the top, as y grows downwards.
        const double a = qDegreesToRadians(-90.0 + turnDeg + i * 180.0 / points);
        const double r = (i % 2 == 0) ? rOuter : rInner;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath textPath(const QString& text, const QString& family, int weight, const QRectF& box)
{
    QFont font(family);
    font.setPixelSize(200);
    font.setWeight(QFont::Weight(weight));
    font.setStyleStrategy(QFont::PreferOutline);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    // Text without an outline, such as a space, would divide by zero below.
    if (b.isEmpty())
        return path;
    const double s = qMin(box.width() / b.width(), box.height() / b.height());
    // Works from the last call up: the path's centre moves to the origin, is scaled there, then
    // moves to the box centre.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

QPainterPath foldedSheet(const QRectF& r, double fold)
{
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    return sheet;
}

QPainterPath foldedEar(const QRectF& r, double fold)
{
    QPainterPath ear;
    ear.moveTo(r.right() - fold, r.top());
    ear.lineTo(r.right() - fold, r.top() + fold);
    ear.lineTo(r.right(), r.top() + fold);
    ear.closeSubpath();
    return ear;
}

QPainterPath arrowHead(QPointF tip, QPointF dir, double length, double halfWidth)
{
    const double n = std::hypot(dir.x(), dir.y());
    const QPointF d = n > 0 ? dir / n : QPointF(1, 0);
    const QPointF side(-d.y(), d.x());
    const QPointF base = tip - d * length;
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(base + side * halfWidth);
    path.lineTo(base - side * halfWidth);
    path.closeSubpath();
    return path;
}

QImage contactSheet(const QList<QImage>& images, int cols, int cell, const QColor& backdrop)
{
    // Rounds up: 10 images in 4 columns give (10 + 3) / 4 = 3 rows. cols must be above zero.
    const int rows = (int(images.size()) + cols - 1) / cols;
    QImage sheet(cols * cell, qMax(1, rows) * cell, QImage::Format_RGB32);
    sheet.fill(backdrop);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < images.size(); ++i) {
        const QImage& img = images.at(i);
        const QRect slot((i % cols) * cell, (i / cols) * cell, cell, cell);
        QSize s = img.size();
        if (s.width() > cell - 8 || s.height() > cell - 8)
            s.scale(cell - 8, cell - 8, Qt::KeepAspectRatio);
        const QRect target(slot.center().x() - s.width() / 2, slot.center().y() - s.height() / 2,
                           s.width(), s.height());
        p.drawImage(target, img);
        p.setPen(QColor(200, 200, 200));
        p.drawRect(slot.adjusted(0, 0, -1, -1));
    }
    return sheet;
}
