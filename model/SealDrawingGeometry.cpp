#include "model/SealDrawingGeometry.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <QFontInfo>
#include <QtGlobal>

#include <cmath>

#include "model/CBianMa.h"
#include "model/CKuang.h"
#include "model/CWenZi.h"
#include "model/CWenZiPt.h"

QFont sealGlyphFont(const CWenZi& text, bool* vertical)
{
    QString family = text.font;
    const bool upright = family.startsWith(QLatin1Char('@'));
    if (upright)
        family.remove(QLatin1Char('@'));
    if (vertical)
        *vertical = upright;
    QFont font;
    if (text.bXieTi)
        font.setItalic(true);
    if (!text.bXiPenWidth)
        font.setWeight(QFont::Bold);
    font.setFamily(family);
    return font;
}

GlyphBox sealGlyphBox(const CWenZi& text, const CWenZiPt& place, bool vertical)
{
    GlyphBox box;
    const double w = text.dZiWidth + place.dZiWidth;
    const double h = text.dZiHeight + place.dZiHeight;
    // The font is sized by the height (by the width in vertical mode) and stretched by the
    // ratio of the two: a side of 0 or less has no glyph to draw, and Qt would fall back to
    // its default size for a pixel size below 1.
    const double sized = 100 * (vertical ? w : h);
    if (!(h > 0) || !(w > 0 || !vertical) || !(sized >= 1) || sized > kMaxGlyphPixelSize)
        return box;

    // The placement is stored in the text's turned frame; turn it back into item coordinates.
    const double a = text.dWenZiJiao * 0.017453292222222222;
    const QPointF& pt = place.pt;
    const double m = place.dJiao - text.dWenZiJiao + place.dZiJiao;
    QTransform t;
    t.translate(pt.x() * std::cos(a) + pt.y() * std::sin(a), pt.y() * std::cos(a) - pt.x() * std::sin(a));
    double stretch;
    if (!vertical) {
        t.rotate(m);
        stretch = w / h;
    } else {
        // A vertical glyph lies on its side: shift it by its height along the baseline's
        // normal, then turn it a further quarter.
        const double mr = 3.1415926 * m / 180;
        t.translate(100 * h * std::sin(mr), -100 * h * std::cos(mr));
        t.rotate(m + 90);
        stretch = h / w;
    }
    t.translate(100 * place.offset.x(), 100 * place.offset.y());
    t.scale(stretch, 1);

    box.drawable = true;
    box.local = t;
    box.pixelSize = int(sized);
    box.penWidth = text.iPenWidth + 100 * place.dJiaCu;
    return box;
}

namespace {
// What a code ring's glyphs take from the code, on every frame shape.
void takeCodeGlyphs(CWenZi& work, const CBianMa& code)
{
    work.font = code.font;
    work.text = code.text;
    work.dZiWidth = code.dZiWidth;
    work.dZiHeight = code.dZiHeight;
    work.iPenWidth = code.iPenWidth;
    work.bHollow = code.bHollow;
    work.bXieTi = code.bXieTi;
}
}  // namespace

void setUpCodeRingText(CWenZi& work, const CBianMa& code, const CKuang& frame)
{
    work.bHengXiang = true;
    work.bLeftToRight = true;
    work.bZongXiang = false;
    work.iRowNum = 1;
    work.bXiPenWidth = true;
    takeCodeGlyphs(work, code);
    work.bHuanPai = frame.kuangType == KUANG_ELLIPSE;
    work.bArtAtTop = code.bAtShangBu;
    work.bPtArrValid = false;

    const double H = frame.dHeight, W = frame.dWidth, L = frame.dLineWidth;
    if (frame.kuangType == KUANG_ELLIPSE) {
        const double inset = code.bAtKuang ? 0 : 2 * (code.dOffset + L);
        work.dHeight = H - inset;
        work.dWidth = W - inset;
        work.dAngle = code.dAngle;
        work.dXoffset = 0;
        work.dYoffset = 0;
        work.dWenZiJiao = 1;
    } else {
        // One row along the bottom edge: centred on the frame line, or inside it.
        const double rowHeight = 1.2 * code.dZiHeight;
        work.dHeight = rowHeight;
        work.dWidth = code.dLong;
        work.dXoffset = 0;
        work.dYoffset = code.bAtKuang ? (H - L) / 2 : (H - rowHeight) / 2 - L - code.dOffset;
    }
}

void setUpDiamondCodeText(CWenZi& work, const CBianMa& code, const CKuang& frame)
{
    work.bHengXiang = false;
    work.bHuanPai = true;
    work.bXiPenWidth = true;
    takeCodeGlyphs(work, code);

    const double H = frame.dHeight, W = frame.dWidth, L = frame.dLineWidth;
    const double zw = code.dZiWidth, zh = code.dZiHeight;
    // a: slope of the lower left edge; D: distance between opposite edges (scene units).
    const double a = std::atan2(100 * H, 100 * W);
    const double glyphAngle = 180 * a / 3.1415926;
    const double E = 50 * std::sqrt(W * W + H * H);
    const double c2 = std::tan(1.5707963 - 2 * a);
    const double D = E * std::cos(1.5707963 - 2 * a);

    const int n = work.GetLength();
    double u = -50 * zw;
    double gap = 0;
    if (n != 1) {
        u = -50 * code.dLong;
        if (n > 1)
            gap = 100 * (code.dLong - n * zw) / (n - 1);
    }
    double v;
    if (code.bAtKuang)
        v = code.bAtShangBu ? 50 * (zh - L) : 50 * (zh + L) - D;
    else
        v = code.bAtShangBu ? -100 * (L + code.dOffset) : 100 * (2 * L + code.dOffset) - D;

    work.wenZiPtArr.clear();
    for (int i = 0; i < n; ++i) {
        const double u2 = u - v * c2;
        CWenZiPt place;
        place.dJiao = glyphAngle;
        place.pt =
            QPointF(u2 * std::cos(a) - v * std::sin(a) - 25 * W, u2 * std::sin(a) + v * std::cos(a) + 25 * H);
        work.wenZiPtArr.append(place);
        u += 100 * zw + gap;
    }
    work.bPtArrValid = true;
}

QPolygonF sealStarPoints(double w, double h, double x, double y)
{
    const double qx = 100 * x, ry = -100 * y;
    const double U = 50 * h;
    // A star of no height has no width ratio; it collapses onto its centre.
    const double k = h != 0 ? w / h : 0;
    const double ri = std::sqrt(std::pow(0.3090169892782552 * U, 2) +
                                std::pow(0.7265425116297773 * 0.3090169892782552 * U, 2));
    QPolygonF p(10);
    p[0] = QPointF(qx, ry + U);
    p[1] = QPointF(qx + 0.7265425116297773 * 0.3090169892782552 * U * k, ry + 0.3090169892782552 * U);
    p[2] = QPointF(qx + 0.9510565179511692 * U * k, ry + 0.3090169892782552 * U);
    p[3] = QPointF(qx + 0.9510565179511692 * ri * k, ry - 0.3090169892782552 * ri);
    p[4] = QPointF(qx + 0.5877852652989891 * U * k, ry - 0.8090169849251603 * U);
    p[5] = QPointF(qx, ry - ri);
    for (int i = 6; i < 10; ++i)
        p[i] = QPointF(2 * qx - p[10 - i].x(), p[10 - i].y());
    return p;
}

QPolygonF sealStarInset(const QPolygonF& points, double qx, double ry, double z)
{
    if (points.size() != 10)
        return points;
    QList<double> x(10), y(10);
    for (int i = 0; i < 10; ++i) {
        x[i] = points[i].x();
        y[i] = points[i].y();
    }
    // Each step uses the points as already moved.
    y[0] -= z / std::sin(std::atan2(x[1] - x[0], y[0] - y[1]));
    for (int i = 1; i <= 2; ++i) {
        x[i] -= (x[i] - qx) * z / (y[i] - ry);
        y[i] -= z;
    }
    const double a3 = std::atan2(ry - y[3], x[3] - qx);
    const double b3 = std::atan2(x[4] - x[3], y[3] - y[4]);
    x[3] -= std::cos(a3) * z / std::cos(a3 + b3);
    y[3] += std::sin(a3) * z / std::cos(a3 + b3);
    const double a4 = std::atan2(ry - y[4], x[4] - qx);
    const double b4 = std::atan2(y[5] - y[4], x[4] - x[5]);
    x[4] -= std::cos(a4) * z / std::sin(a4 - b4);
    y[4] += std::sin(a4) * z / std::sin(a4 - b4);
    x[5] = qx;
    y[5] += z / std::cos(b4);
    // A thick outline must not fold the points over the centre lines.
    for (int i = 1; i <= 4; ++i)
        x[i] = std::max(x[i], qx);
    for (int i = 1; i <= 2; ++i)
        y[i] = std::max(y[i], ry);
    for (int i = 3; i <= 5; ++i)
        y[i] = std::min(y[i], ry);

    QPolygonF p(10);
    for (int i = 0; i <= 5; ++i)
        p[i] = QPointF(x[i], y[i]);
    for (int i = 6; i < 10; ++i)
        p[i] = QPointF(2 * qx - x[10 - i], y[10 - i]);
    return p;
}

IconBox sealIconBox(bool viewIsWindow, const QTransform& t, const QRect& viewport, const QRect& window,
                    const QPointF& sealPos, double x, double y, double w, double h)
{
    IconBox box;
    double dw = 0, dh = 0;
    if (viewIsWindow) {
        box.centre = t.map(QPointF(100 * x, 100 * y));
        const QPointF a = t.map(QPointF(100 * x - 50 * w, 100 * y - 50 * h));
        const QPointF b = t.map(QPointF(100 * x + 50 * w, 100 * y + 50 * h));
        dw = std::fabs(b.x() - a.x());
        dh = std::fabs(b.y() - a.y());
    } else {
        if (window.width() == 0 || window.height() == 0)
            return box;
        const double sx = double(viewport.width() + 2 * viewport.left()) / window.width();
        const double sy = double(viewport.height() + 2 * viewport.top()) / window.height();
        box.centre = QPointF((100 * sealPos.x() + 100 * x - window.left()) * sx,
                             (100 * sealPos.y() + 100 * y - window.top()) * sy);
        dw = 100 * w * sx;
        dh = 100 * h * sy;
    }
    // A picture beyond any real device would only exhaust memory when scaled.
    if (!(dw >= 1 && dh >= 1 && dw <= kMaxIconPixels && dh <= kMaxIconPixels))
        return box;
    box.size = QSize(int(dw), int(dh));
    return box;
}

double sealGlyphLift(const QFont& font)
{
    static QHash<QString, double> cache;
    const QString key = font.key();
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const QFontMetricsF metrics(font);
    double lift = metrics.descent();
    const QChar ideograph(0x56FD); // 国: a full, square character face
    const double em = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    if (metrics.inFont(ideograph) && em > 0) {
        QPainterPath ink;
        ink.addText(0, 0, font, QString(ideograph));
        const QRectF r = ink.boundingRect();
        if (!r.isEmpty()) {
            const double emBottom = r.center().y() + em / 2;
            // Only a sane answer replaces the descent (a symbol font may place its face anywhere).
            if (emBottom >= 0 && emBottom <= metrics.descent() + 0.01 * em)
                lift = emBottom;
        }
    }
    if (cache.size() >= 1024)
        cache.clear();
    cache.insert(key, lift);
    return lift;
}

QPolygonF clipPolygonToRect(const QPolygonF& polygon, const QRectF& rect)
{
    // One edge of the rectangle at a time: `inside` tells on which side of it a point lies,
    // `cut` where the segment a-b crosses it.
    enum Edge { Left, Right, Top, Bottom };
    const auto inside = [&rect](const QPointF& q, Edge e) {
        switch (e) {
        case Left: return q.x() >= rect.left();
        case Right: return q.x() <= rect.right();
        case Top: return q.y() >= rect.top();
        case Bottom: return q.y() <= rect.bottom();
        }
        return true;
    };
    const auto cut = [&rect](const QPointF& a, const QPointF& b, Edge e) {
        if (e == Left || e == Right) {
            const double x = e == Left ? rect.left() : rect.right();
            const double t = (x - a.x()) / (b.x() - a.x());
            return QPointF(x, a.y() + t * (b.y() - a.y()));
        }
        const double y = e == Top ? rect.top() : rect.bottom();
        const double t = (y - a.y()) / (b.y() - a.y());
        return QPointF(a.x() + t * (b.x() - a.x()), y);
    };
    QPolygonF result = polygon;
    if (result.size() > 1 && result.first() == result.last())
        result.removeLast();
    for (Edge e : {Left, Right, Top, Bottom}) {
        if (result.isEmpty())
            break;
        const QPolygonF input = result;
        result.clear();
        QPointF previous = input.last();
        for (const QPointF& current : input) {
            const bool in = inside(current, e);
            if (in != inside(previous, e))
                result.append(cut(previous, current, e));
            if (in)
                result.append(current);
            previous = current;
        }
    }
    if (result.size() < 3)
        return QPolygonF();
    result.append(result.first());
    return result;
}
