// The drawing entry of every seal, the 140 dpi raster cache and the ink effects.

#include <QBrush>
#include <QPainter>
#include <QPen>

#include <cmath>

#include "model/CSealBase.h"
#include "model/SealInkEffects.h"
#include "model/SealPlatform.h"
#include "model/SealStroke.h"

namespace {

// Emboss mode: the icon's picture (the page's background the user loaded) with the seal
// pressed into it as relief, lying on the page from its origin at the raster's resolution.
void drawEmbossed(CSealBase& s, QPainter* p)
{
    p->save();
    if (!s.sealIcon.bShow) {
        p->restore();
        return;
    }
    const QImage* picture = s.sealIcon.getImage(nullptr);

    // The relief comes from the seal in white on black: a yang rendering whatever the face.
    const bool yang = s.bYangSeal;
    const QColor colour = s.color;
    s.bYangSeal = true;
    s.bEmboss = false;
    s.SetColor(QColor(Qt::white));
    // The icon's picture is the page behind the seal, not part of it: the relief is rendered
    // without it (a star stays, it belongs to the seal).
    const QImage background = s.sealIcon.image;
    s.sealIcon.image = QImage();
    s.InitSealImg(kSealRasterDpi, QColor(0, 0, 0));
    s.sealIcon.image = background;
    s.bEmboss = true;
    s.sealIcon.createEmbossImg(s.sealImg.copy(), s.pos(), yang, p, kSealRasterDpi);

    if (picture && !picture->isNull()) {
        const QRect target(0, 0, int(picture->width() * 2540.0 / kSealRasterDpi),
                           int(picture->height() * 2540.0 / kSealRasterDpi));
        p->drawImage(target, *picture, picture->rect());
    }
    // The crossed box marks where the seal stands on the picture.
    const QRectF r = s.GetSealRect();
    SealStrokes cross(p);
    const QPen marker(QColor(Qt::black), 20, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    cross.drawLines({QLineF(r.topLeft(), r.bottomRight())}, marker);
    cross.drawLines({QLineF(r.bottomLeft(), r.topRight())}, marker);

    s.bYangSeal = yang;
    s.SetColor(colour);
    // SetColor keeps the coloured copy when the colour did not change (a white seal); the
    // copy now holds the relief picture, which must never show as the icon.
    s.sealIcon.clearTmpImg();
    p->restore();
}

// Seals holding a raster, the one drawn longest ago first.
QList<CSealBase*>& rasterHolders()
{
    static QList<CSealBase*> holders;
    return holders;
}

} // namespace

void keepSealRaster(CSealBase* seal)
{
    QList<CSealBase*>& holders = rasterHolders();
    holders.removeOne(seal);
    if (!seal || seal->sealImg.isNull())
        return;
    holders.append(seal);
    // Rasters dropped elsewhere (an edit, a colour change) leave the list here.
    qint64 total = 0;
    for (auto it = holders.begin(); it != holders.end();) {
        if ((*it)->sealImg.isNull()) {
            it = holders.erase(it);
        } else {
            total += (*it)->sealImg.sizeInBytes();
            ++it;
        }
    }
    while (total > kSealRasterBudgetBytes && holders.size() > 1) {
        CSealBase* oldest = holders.takeFirst();
        total -= oldest->sealImg.sizeInBytes();
        oldest->sealImg = QImage();
    }
}

void forgetSealRaster(const CSealBase* seal)
{
    rasterHolders().removeOne(const_cast<CSealBase*>(seal));
}

qint64 heldSealRasterBytes()
{
    qint64 total = 0;
    for (const CSealBase* seal : rasterHolders())
        total += seal->sealImg.sizeInBytes();
    return total;
}

void CSealBase::DrawObject(QPainter* p)
{
    if (!p)
        return;
    if (bEmboss) {
        drawEmbossed(*this, p);
        return;
    }
    p->save();
    if (noice > 0) {
        if (sealImg.isNull())
            InitSealImg(kSealRasterDpi, QColor(Qt::white));
        // The raster already shows the seal turned and mirrored as on the page. A seal too
        // large for a raster has none and is drawn as vectors below.
        if (!sealImg.isNull()) {
            keepSealRaster(this);
            p->drawImage(GetSealRect(), sealImg, QRectF(sealImg.rect()));
            p->restore();
            return;
        }
    }
    const QPointF c = pos();
    p->translate(100 * c.x(), 100 * c.y());
    if (bMirror)
        p->scale(-1, 1);
    p->rotate(rotation);
    DrawShiJi(p);
    p->restore();
}

void CSealBase::InitSealImg(int resolution, QColor background)
{
    const int saved = noice;
    noice = 0;
    sealImg = QImage();
    const SealRasterGeometry g = sealRasterGeometry(GetSealRect(), resolution);
    if (g.ok) {
        // Painting into a premultiplied image is several times faster than into the plain
        // ARGB32 the cache keeps; its backgrounds are opaque, so the conversion loses nothing.
        QImage canvas(g.size, QImage::Format_ARGB32_Premultiplied);
        if (!canvas.isNull()) {
            canvas.fill(background);
            canvas.setDotsPerMeterX(g.dotsPerMeter);
            canvas.setDotsPerMeterY(g.dotsPerMeter);
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setViewport(g.viewport);
            painter.setWindow(g.window);
            DrawObject(&painter);
            painter.end();
            sealImg = canvas.convertToFormat(QImage::Format_ARGB32);
        }
    }
    noice = saved;
    if (sealImg.isNull())
        return;
    if (noice != 0)
        AddNoiceImage();
    // Paper shows through: near-white pixels become transparent, keeping their colour values.
    for (int y = 0; y < sealImg.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(sealImg.scanLine(y));
        for (int x = 0; x < sealImg.width(); ++x) {
            if (isLightPixel(qRed(line[x]), qGreen(line[x]), qBlue(line[x])))
                line[x] &= 0x00ffffffu;
        }
    }
    keepSealRaster(this);
}

void CSealBase::AddNoiceImage()
{
    if (noice == 0 || sealImg.isNull())
        return;
    if (sealImg.format() != QImage::Format_ARGB32)
        sealImg = sealImg.convertToFormat(QImage::Format_ARGB32);
    const int w = sealImg.width(), h = sealImg.height();
    // Whole 12 × 12 blocks only, row by row from the top: each is whitened with probability
    // (noice + 1) / 100, the patchy ink of a worn stamp.
    for (int j = 0; 12 * j < h - 12; ++j) {
        for (int i = 0; 12 * i < w - 12; ++i) {
            if (sealRand() % 100 > noice)
                continue;
            for (int y = 12 * j; y < 12 * j + 12; ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(sealImg.scanLine(y));
                for (int x = 12 * i; x < 12 * i + 12; ++x)
                    line[x] = 0xffffffffu;
            }
        }
    }
    CrayonImage();
}

void CSealBase::CrayonImage()
{
    if (sealImg.isNull())
        return;
    if (sealImg.format() != QImage::Format_ARGB32)
        sealImg = sealImg.convertToFormat(QImage::Format_ARGB32);
    const int w = sealImg.width(), h = sealImg.height();
    uchar* bits = sealImg.bits();
    const qsizetype bpl = sealImg.bytesPerLine();
    auto at = [bits, bpl](int x, int y) -> QRgb& { return reinterpret_cast<QRgb*>(bits + y * bpl)[x]; };
    // Column by column, each pixel may be copied up to two pixels away, in place, so ink
    // smears along the way like crayon on rough paper.
    for (int x = 3; x <= w - 4; ++x) {
        for (int y = 3; y <= h - 4; ++y) {
            if (sealRand() % 100 > noice)
                continue;
            const int dy1 = sealRand() % 3;
            const int dy2 = sealRand() % 3;
            const int dx1 = sealRand() % 3;
            const int dx2 = sealRand() % 3;
            const int dy = dy1 - dy2, dx = dx1 - dx2;
            if (dx == 0 && dy == 0)
                continue;
            at(x + dx, y + dy) = at(x, y);
        }
    }
}

QBrush* CSealBase::CreateTextureBrush() const
{
    if (kuoZhanMap.isNull() || !tmpKuoZhanBmp || tmpKuoZhanBmp->isNull())
        return nullptr;
    QTransform t;
    if (!textureBrushTransform(mainKuang.dWidth, mainKuang.dHeight, yinNiMiDu, tmpKuoZhanBmp->size(), &t))
        return nullptr;
    QBrush* brush = new QBrush(*tmpKuoZhanBmp);
    brush->setTransform(t);
    return brush;
}

void CSealBase::createTmpKuoZhanBmp()
{
    if (kuoZhanMap.isNull())
        return;
    delete tmpKuoZhanBmp;
    tmpKuoZhanBmp = new QImage(tintedKuoZhanMap(kuoZhanMap, color));
    lookChanged();
}

void CSealBase::loadKuoZhanMap(QString path)
{
    reMoveKuoZhanMap();
    kuoZhanMap = ReadBmp(path);
    createTmpKuoZhanBmp();
    lookChanged();
}

void CSealBase::reMoveKuoZhanMap()
{
    kuoZhanMap = QImage();
    delete tmpKuoZhanBmp;
    tmpKuoZhanBmp = nullptr;
    lookChanged();
}

void CIcon::resetImg(QBrush* brush)
{
    if (image.isNull())
        return;
    tmpImage = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (tmpImage.isNull())
        return;
    QImage fill;
    if (brush) {
        fill = QImage(tmpImage.size(), QImage::Format_RGBA8888_Premultiplied);
        fill.fill(Qt::transparent);
        QPainter painter(&fill);
        painter.fillRect(fill.rect(), *brush);
    }
    const QRgb plain = color.rgba();
    for (int y = 0; y < tmpImage.height(); ++y) {
        uchar* px = tmpImage.scanLine(y);
        const uchar* ink = fill.isNull() ? nullptr : fill.constScanLine(y);
        for (int x = 0; x < tmpImage.width(); ++x, px += 4) {
            const QRgb pixel = qUnpremultiply(qRgba(px[0], px[1], px[2], px[3]));
            QRgb inkColour = plain;
            if (ink) {
                inkColour = qUnpremultiply(qRgba(ink[0], ink[1], ink[2], ink[3]));
                ink += 4;
            }
            const QRgb out =
                qPremultiply(recolouredIconPixel(pixel, inkColour, bWhiteToTrans, bColorFromPen, bAntiColor));
            px[0] = uchar(qRed(out));
            px[1] = uchar(qGreen(out));
            px[2] = uchar(qBlue(out));
            px[3] = uchar(qAlpha(out));
        }
    }
}

void CIcon::createEmbossImg(QImage raster, QPointF pos, bool yang, QPainter*, int resolution)
{
    tmpImage = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (tmpImage.isNull() || raster.isNull())
        return;
    const QImage src = raster.convertToFormat(QImage::Format_ARGB32);
    const int sw = src.width(), sh = src.height();
    const int pw = tmpImage.width(), ph = tmpImage.height();
    // The raster's centre lies at the seal's position, in the picture's pixels.
    const double ox = pos.x() * 100 * resolution / 2540 - (sw - 1) / 2;
    const double oy = pos.y() * 100 * resolution / 2540 - (sh - 1) / 2;
    if (!(std::fabs(ox) < 1e9 && std::fabs(oy) < 1e9))
        return; // a seal that far away leaves no mark on any picture
    const int x0 = int(ox), y0 = int(oy);
    for (int j = 0; j <= sh - 3; ++j) {
        const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(j));
        const QRgb* next = reinterpret_cast<const QRgb*>(src.constScanLine(j + 1));
        const int ty = y0 + j;
        for (int i = 0; i <= sw - 3; ++i) {
            const QRgb a = row[i], b = next[i + 1];
            const int rr = embossRelief(qRed(a), qRed(b), yang);
            const int rg = embossRelief(qGreen(a), qGreen(b), yang);
            const int rb = embossRelief(qBlue(a), qBlue(b), yang);
            if (rr == 128 && rg == 128 && rb == 128)
                continue;
            const int tx = x0 + i;
            if (tx < 0 || tx >= pw || ty < 0 || ty >= ph)
                continue;
            uchar* px = tmpImage.scanLine(ty) + 4 * tx;
            float h1, s1, v1, h2, s2, v2, r, g, bl;
            Rgb2Hsv(rr, rg, rb, h1, s1, v1);
            Rgb2Hsv(px[0], px[1], px[2], h2, s2, v2);
            Hsv2Rgb(h2, s2, 0.7f * v2 + 0.3f * v1, r, g, bl);
            if (!(r >= 0 && r <= 255 && g >= 0 && g <= 255 && bl >= 0 && bl <= 255))
                continue;
            px[0] = uchar(r + 0.5f);
            px[1] = uchar(g + 0.5f);
            px[2] = uchar(bl + 0.5f);
            px[3] = 255;
        }
    }
}

void CIcon::Rgb2Hsv(float r, float g, float b, float& h, float& s, float& v)
{
    v = std::max(r, std::max(g, b));
    const float lo = std::min(r, std::min(g, b));
    const float delta = v - lo;
    if (v == 0) {
        s = 0;
        h = 0;
        return;
    }
    s = delta / v;
    if (delta == 0) {
        h = 0; // grey: no hue, and none is needed at saturation 0
        return;
    }
    if (r == v)
        h = 60 * ((g - b) / delta);
    else if (g == v)
        h = 60 * (2 + (b - r) / delta);
    else
        h = 60 * (4 + (r - g) / delta);
    if (h < 0)
        h += 360;
}

void CIcon::Hsv2Rgb(float h, float s, float v, float& r, float& g, float& b)
{
    if (std::fabs(s) < 0.0000001f) {
        r = g = b = v;
        return;
    }
    // A hue that is no number falls to the last sector instead of an undefined conversion.
    const float hh = std::isfinite(h) ? h / 60 : 5;
    const int i = std::fabs(hh) < 1e6f ? int(std::floor(hh)) : 5;
    const float f = hh - i;
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (i) {
    case 0:
        r = v;
        g = t;
        b = p;
        break;
    case 1:
        r = q;
        g = v;
        b = p;
        break;
    case 2:
        r = p;
        g = v;
        b = t;
        break;
    case 3:
        r = p;
        g = q;
        b = v;
        break;
    case 4:
        r = t;
        g = p;
        b = v;
        break;
    default:
        r = v;
        g = p;
        b = q;
        break;
    }
}
