#include "Pictures.h"

#include "AssetCommon.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

using namespace palette;

namespace {

const QString kSerif = QStringLiteral("Noto Serif CJK SC");

// Characters standing along a circle, their tops outward, centred on the angle `middleDeg`
// (0 = straight up, clockwise positive).
void ringText(QPainter& p, QPointF c, double radius, const QString& text, double middleDeg,
              double stepDeg, double glyph, const QColor& color)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const double first = middleDeg - stepDeg * (text.size() - 1) / 2.0;
    for (int i = 0; i < text.size(); ++i) {
        p.save();
        p.translate(c);
        p.rotate(first + i * stepDeg);
        p.translate(0, -radius);
        p.drawPath(textPath(text.mid(i, 1), kSerif, 900, QRectF(-glyph / 2, 0, glyph, glyph)));
        p.restore();
    }
    p.restore();
}

// A round official seal: double ring, star and characters along the upper arc.
void roundSeal(QPainter& p, QPointF c, double r, const QColor& color, const QString& text)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, r * 0.055));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(color, r * 0.012));
    p.drawEllipse(c, r * 0.90, r * 0.90);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(starPath(c, r * 0.30, r * 0.30 * 0.382, 5));
    if (!text.isEmpty())
        ringText(p, c, r * 0.80, text, 0, 210.0 / text.size(), r * 0.20, color);
    p.restore();
}

}  // namespace

QImage drawBackdrop()
{
    const int w = 760;
    const int h = 460;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Soft shadow under the sheet: a few widening, fading outlines.
    const QRectF card(24, 20, w - 48, h - 48);
    p.setPen(Qt::NoPen);
    for (int i = 14; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 5));
        p.drawRoundedRect(card.translated(0, 6).adjusted(-i, -i, i, i), 10 + i, 10 + i);
    }
    // Paper: warm ivory with a gentle light fall-off.
    QRadialGradient paper(card.center() - QPointF(card.width() * 0.2, card.height() * 0.25),
                          card.width() * 0.8);
    paper.setColorAt(0, QColor(255, 252, 244));
    paper.setColorAt(1, QColor(238, 229, 210));
    p.setBrush(paper);
    p.drawRoundedRect(card, 10, 10);

    p.save();
    QPainterPath clip;
    clip.addRoundedRect(card, 10, 10);
    p.setClipPath(clip);
    // A few long paper fibres, very faint, from a fixed seed.
    AssetRng rng(0x5EA1B6);
    for (int i = 0; i < 90; ++i) {
        const QPointF a(card.left() + rng.uniform() * card.width(),
                        card.top() + rng.uniform() * card.height());
        const double ang = rng.range(0, 2 * M_PI);
        const double len = rng.range(12, 46);
        const QPointF b = a + QPointF(std::cos(ang), std::sin(ang)) * len;
        const QPointF m = (a + b) / 2 + QPointF(rng.range(-6, 6), rng.range(-6, 6));
        QPainterPath f;
        f.moveTo(a);
        f.quadTo(m, b);
        p.setPen(QPen(QColor(160, 130, 90, 26), rng.range(0.6, 1.3)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(f);
    }
    // The large faint seal motif on the right.
    roundSeal(p, QPointF(card.right() - 146, card.center().y() + 4), 134, QColor(200, 46, 40, 46),
              QStringLiteral("墨岚工坊印章设计专用"));
    p.restore();

    // Title block on the left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 40, 36));
    p.drawPath(textPath(QStringLiteral("墨岚工坊"), kSerif, 900, QRectF(70, 124, 300, 84)));
    p.setBrush(kSeal);
    p.drawPath(textPath(QStringLiteral("13.0"), QStringLiteral("DejaVu Serif"), 700,
                        QRectF(378, 180, 56, 26)));
    p.setBrush(QColor(110, 96, 84));
    p.drawPath(textPath(QStringLiteral("印章设计 · 打印 · 导出"), kSerif, 500,
                        QRectF(74, 236, 300, 30)));
    p.setPen(QPen(QColor(200, 46, 40, 160), 1.5));
    p.drawLine(QPointF(74, 226), QPointF(436, 226));

    // A small red name seal, as an artist signs a painting.
    const QRectF chop(74, 300, 58, 58);
    p.setPen(Qt::NoPen);
    p.setBrush(kSeal);
    p.drawRoundedRect(chop, 4, 4);
    p.setBrush(QColor(255, 248, 240));
    p.drawPath(textPath(QStringLiteral("墨"), kSerif, 900, chop.adjusted(31, 6, -4, -6)));
    p.drawPath(textPath(QStringLiteral("岚"), kSerif, 900, chop.adjusted(4, 6, -31, -6)));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage drawDocumentIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);
    const QRectF r(8.5, 3.5, 30, 41);
    const double fold = 9;
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kPaper);
    g.setColorAt(1, QColor(232, 236, 244));
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(g);
    p.drawPath(foldedSheet(r, fold));
    p.setBrush(kPaperShade);
    p.drawPath(foldedEar(r, fold));
    p.setPen(QPen(kLine, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(13, 16 + i * 4.5), QPointF(i == 3 ? 25 : 33, 16 + i * 4.5));
    // A red round seal stamped on the page.
    p.setPen(QPen(kSeal, 2.2));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(31, 35), 9.5, 9.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kSeal);
    p.drawPath(starPath(QPointF(31, 35.6), 6.2, 2.4, 5));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage drawZoomCursor(bool zoomIn)
{
    // The view scales the picture to 22 x 22 without smoothing, so every stroke is at least
    // three pixels wide; the lens sits at the top-left corner, where the hot spot is.
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(12, 12);
    const double r = 9.5;
    // White halo so the cursor shows on dark seals too.
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(29, 29));
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::white, 3));
    p.drawEllipse(c, r + 1.5, r + 1.5);
    // Handle and lens.
    p.setPen(QPen(QColor(40, 40, 44), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19.5, 19.5), QPointF(28, 28));
    p.setPen(QPen(QColor(30, 30, 34), 3));
    p.setBrush(QColor(214, 234, 252));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(30, 30, 34), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(7, 12), QPointF(17, 12));
    if (zoomIn)
        p.drawLine(QPointF(12, 7), QPointF(12, 17));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}
