// Drawing of texts glyph by glyph, the code ring, the icon picture and the star.

#include <QBrush>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

#include "model/CSealBase.h"
#include "model/SealDrawingGeometry.h"
#include "model/SealStroke.h"

namespace {

// The outline of one character standing on its anchor with the bottom of its em square. Outlines are kept
// between drawings: asking the font engine for one costs more than filling it on screen, and
// every repaint of a page draws the same few characters of each seal again. The key holds
// every font attribute, so only a change of the installed fonts during a run could make an
// entry stale.
QPainterPath glyphOutline(const QFont& font, const QString& ch)
{
    static QHash<QString, QPainterPath> cache;
    const QString key = font.key() + QChar(0) + ch;
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() >= 4096)
        cache.clear(); // a bound, not a policy: real pages use far fewer
    QPainterPath path;
    path.addText(0, 0, font, ch);
    path.translate(0, -sealGlyphLift(font));
    path.setFillRule(Qt::WindingFill);
    cache.insert(key, path);
    return path;
}

} // namespace

void CSealBase::DrawSealText(QPainter* p, CWenZi& text, const QBrush* brush)
{
    if (!p || text.text.isEmpty())
        return;
    if (!text.bPtArrValid)
        text.InitWenZiPtArr();

    bool vertical = false;
    QFont font = sealGlyphFont(text, &vertical);
    const QColor ink = bYangSeal ? color : QColor(Qt::white);
    // Placements read from a file may outnumber the characters, or fall short of them.
    const int n = std::min<qsizetype>(text.wenZiPtArr.size(), text.GetLength());
    // Between the outlines only the same ink is painted (the glyphs' fills).
    SealStrokes strokes(p);
    for (int i = 0; i < n; ++i) {
        const CWenZiPt& place = text.wenZiPtArr.at(i);
        const GlyphBox box = sealGlyphBox(text, place, vertical);
        if (!box.drawable)
            continue;
        const QTransform t = p->transform();
        p->save();
        font.setPixelSize(box.pixelSize);
        // The glyph's em square stands on its anchor, so the anchor is its bottom edge.
        const QPainterPath path = glyphOutline(font, text.GetAt(i));
        p->setTransform(box.local * t);

        QPen pen(ink, box.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
        if (brush)
            pen.setBrush(*brush);
        if (text.bHollow) {
            strokes.strokePath(path, pen);
        } else {
            // Thin strokes are the font's own; only bolder ones get an outline on top.
            if (box.penWidth > 6)
                strokes.strokePath(path, pen);
            if (brush)
                p->fillPath(path, *brush);
            else
                p->fillPath(path, ink);
        }
        p->restore();
    }
}

void CSealBase::DrawBianMa(QPainter* p, const CBianMa& code, const QBrush* brush)
{
    if (!p || code.text.isEmpty())
        return;
    if (mainKuang.kuangType == KUANG_LINGXING) {
        DrawLingXingBianMa(p, code, brush);
        return;
    }
    CWenZi work = CWenZi::standard();
    setUpCodeRingText(work, code, mainKuang);
    work.InitWenZiPtArr();
    // A code on the frame line is cut out of the inked band: white whatever the face.
    const bool yang = bYangSeal;
    if (code.bAtKuang)
        bYangSeal = false;
    DrawSealText(p, work, brush);
    bYangSeal = yang;
}

void CSealBase::DrawLingXingBianMa(QPainter* p, const CBianMa& code, const QBrush* brush)
{
    if (!p || code.text.isEmpty())
        return;
    CWenZi work = CWenZi::standard();
    setUpDiamondCodeText(work, code, mainKuang);
    const bool yang = bYangSeal;
    if (code.bAtKuang)
        bYangSeal = false;
    DrawSealText(p, work, brush);
    bYangSeal = yang;
}

void CSealBase::DrawSealIcon(QPainter* p, QBrush* brush)
{
    if (!p || !sealIcon.bShow)
        return;
    if (sealIcon.bStar) {
        DrawStar(p, brush);
        return;
    }
    // The emboss picture carries the icon; the seal itself shows none.
    if (bEmboss)
        return;
    const QImage* picture = sealIcon.getImage(brush);
    if (!picture || picture->isNull())
        return;

    p->save();
    p->rotate(-rotation);
    const bool viewIsWindow = p->viewport() == p->window();
    const IconBox box = sealIconBox(viewIsWindow, p->transform(), p->viewport(), p->window(), pos(),
                                    sealIcon.dXoffset, sealIcon.dYoffset, sealIcon.dWidth, sealIcon.dHeight);
    if (!box.size.isEmpty()) {
        // Device pixels from here: the picture is scaled and turned itself, never mirrored.
        p->resetTransform();
        const QImage scaled = picture->scaled(box.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage turned = scaled.transformed(QTransform().rotate(rotation), Qt::SmoothTransformation);
        p->drawImage(box.centre - QPointF(turned.width() / 2, turned.height() / 2), turned);
    }
    p->restore();
    sealIcon.DrawWenXian(p, color == QColor(Qt::white) ? QColor(255, 0, 0) : QColor(Qt::white));
}

void CSealBase::DrawStar(QPainter* p, const QBrush* brush)
{
    if (!p)
        return;
    // y upwards from here on; DrawObject restores the painter after the kind's drawing.
    p->scale(1, -1);
    const double w = sealIcon.dWidth, h = sealIcon.dHeight;
    const double qx = 100 * sealIcon.dXoffset, ry = -100 * sealIcon.dYoffset;
    const QPolygonF points = sealStarPoints(w, h, sealIcon.dXoffset, sealIcon.dYoffset);
    if (bYangSeal) {
        QPainterPath path;
        path.addPolygon(points);
        path.closeSubpath();
        if (brush)
            p->fillPath(path, *brush);
        else
            p->fillPath(path, color);
    } else if (sealIcon.dLineWidth > 0.02) {
        // A yin star with an outline is drawn as a white outline of fixed width.
        QPen pen(QColor(Qt::white), 20, Qt::SolidLine);
        if (brush)
            pen.setBrush(*brush);
        sealDrawPolygonOutline(p, points, pen);
    } else if (w < 0.0001 || h < 0.0001) {
        return;
    } else {
        QPainterPath path;
        path.addPolygon(sealStarInset(points, qx, ry, 100 * sealIcon.dLineWidth));
        path.closeSubpath();
        if (brush)
            p->fillPath(path, *brush);
        else
            p->fillPath(path, QColor(Qt::white));
    }
    if (color != QColor(Qt::white))
        sealIcon.DrawWenXian(p, QColor(Qt::white));
}
