// Drawing of the main frame, inner frame, liner and rotary-window lines. The outlines come
// from FrameGeometry; this file only chooses pens and inks and strokes or fills them.

#include <QPainter>

#include "model/CSealBase.h"
#include "model/FrameGeometry.h"
#include "model/SealStroke.h"

namespace {

// The paper's colour: yin seals draw their inner lines in it, and texture lines break the
// band with it.
const QColor kPaper(255, 255, 255);

QPen inkPen(const QBrush& ink, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    return QPen(ink, width, Qt::SolidLine, cap, join);
}

// Width 0 is one device pixel at any zoom: the yin face's outer edge.
QPen hairline(const QBrush& ink, Qt::PenJoinStyle join)
{
    return inkPen(ink, 0, Qt::SquareCap, join);
}

QPainterPath rectPath(const QRectF& r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

QPainterPath ellipsePath(const QRectF& r)
{
    QPainterPath p;
    p.addEllipse(r);
    return p;
}

void drawOutlineFrame(QPainter* p, const OutlineFrame& o, bool yang, const QBrush& ink)
{
    if (yang) {
        sealStrokePath(p, o.outerPath(), inkPen(ink, 1, Qt::SquareCap, Qt::BevelJoin));
        p->fillPath(o.ringPath(), ink);
    } else {
        sealStrokePath(p, o.outerPath(), hairline(ink, Qt::BevelJoin));
        p->fillPath(o.innerPath(), ink);
    }
}

// One frame of any shape on either face. The painter's brush is never set: strokes and fills
// carry their own ink, so everything drawn after the frame starts from an empty brush.
void drawFrame(QPainter* p, const FrameShape& f, bool yang, const QColor& colour, const QBrush* b)
{
    const QBrush ink = b ? *b : QBrush(colour);
    switch (f.type) {
    case KUANG_RECT: {
        const BoxFrame r = rectangleFrame(f);
        if (yang) {
            if (r.solid)
                p->fillPath(rectPath(r.outer), ink);
            else
                sealStrokePath(p, rectPath(r.band), inkPen(ink, r.bandWidth, Qt::SquareCap, Qt::MiterJoin));
        } else {
            p->fillPath(rectPath(r.face), ink);
            sealStrokePath(p, rectPath(r.outer), hairline(ink, Qt::MiterJoin));
        }
        break;
    }
    case KUANG_ELLIPSE: {
        const BoxFrame e = ellipseFrame(f);
        if (yang) {
            if (e.solid)
                p->fillPath(ellipsePath(e.outer), ink);
            else if (e.bandWidth > 0)
                sealStrokePath(p, ellipsePath(e.band),
                               inkPen(ink, e.bandWidth, Qt::SquareCap, Qt::BevelJoin));
        } else {
            sealStrokePath(p, ellipsePath(e.outer), hairline(ink, Qt::BevelJoin));
            p->fillPath(ellipsePath(e.face), ink);
        }
        break;
    }
    case KUANG_QIE_RECT:
        drawOutlineFrame(p, qieRectangleFrame(f), yang, ink);
        break;
    case KUANG_YUAN_RECT:
        drawOutlineFrame(p, yuanRectangleFrame(f), yang, ink);
        break;
    case KUANG_LINGXING:
        drawOutlineFrame(p, lingXingFrame(f), yang, ink);
        break;
    case KUANG_SANJIAO:
        drawOutlineFrame(p, sanJiaoFrame(f), yang, ink);
        break;
    default:
        break;
    }
}

FrameShape mainShapeAs(const CKuang& k, KUANG_TYPE type)
{
    FrameShape f = frameShapeOf(k);
    f.type = type;
    return f;
}

} // namespace

void CSealBase::DrawRectangle(QPainter* p, const QBrush* b)
{
    drawFrame(p, mainShapeAs(mainKuang, KUANG_RECT), bYangSeal, color, b);
}

void CSealBase::DrawQieRectangle(QPainter* p, const QBrush* b)
{
    drawFrame(p, mainShapeAs(mainKuang, KUANG_QIE_RECT), bYangSeal, color, b);
}

void CSealBase::DrawYuanRectangle(QPainter* p, const QBrush* b)
{
    drawFrame(p, mainShapeAs(mainKuang, KUANG_YUAN_RECT), bYangSeal, color, b);
}

void CSealBase::DrawEllipse(QPainter* p, const QBrush* b)
{
    drawFrame(p, mainShapeAs(mainKuang, KUANG_ELLIPSE), bYangSeal, color, b);
}

void CSealBase::DrawLingXing(QPainter* p, const QBrush* b)
{
    drawFrame(p, mainShapeAs(mainKuang, KUANG_LINGXING), bYangSeal, color, b);
}

void CSealBase::DrawSanJiao(QPainter* p, const QBrush* b)
{
    drawFrame(p, mainShapeAs(mainKuang, KUANG_SANJIAO), bYangSeal, color, b);
}

void CSealBase::DrawMainKuang(QPainter* p, const QBrush* b)
{
    switch (mainKuang.kuangType) {
    case KUANG_RECT:
        DrawRectangle(p, b);
        break;
    case KUANG_QIE_RECT:
        DrawQieRectangle(p, b);
        break;
    case KUANG_YUAN_RECT:
        DrawYuanRectangle(p, b);
        break;
    case KUANG_ELLIPSE:
        DrawEllipse(p, b);
        break;
    case KUANG_LINGXING:
        DrawLingXing(p, b);
        break;
    case KUANG_SANJIAO:
        DrawSanJiao(p, b);
        break;
    default:
        break;
    }
    // White texture lines on a white seal would only cost random draws; the emboss pass
    // draws the seal in white and must show none.
    if ((color.rgb() & 0xFFFFFF) != (kPaper.rgb() & 0xFFFFFF)) {
        QColor paper = kPaper;
        mainKuang.DrawWenXian(p, paper);
    }
}

void CSealBase::DrawNeiKuang(QPainter* p, const CChenLine& line, const QBrush* b)
{
    FrameShape f;
    if (derivedFrameShape(mainKuang, line.dLineWidth, line.dJianJu, &f))
        drawFrame(p, f, true, bYangSeal ? color : kPaper, b);
}

void CSealBase::DrawChenXian(QPainter* p, const CChenLine& line, const QBrush* b)
{
    DrawNeiKuang(p, line, b);
}

void CSealBase::DrawZhuanLun(QPainter* p, const CZhuanLun& lines, const QBrush* b)
{
    const QList<QLineF> segs = zhuanLunLines(lines, mainKuang);
    if (segs.isEmpty())
        return;
    const QBrush ink = b ? *b : QBrush(bYangSeal ? color : kPaper);
    sealDrawLines(p, segs, inkPen(ink, 100 * lines.dLineWidth, Qt::RoundCap, Qt::BevelJoin));
}
