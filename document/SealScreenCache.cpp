#include "document/SealScreenCache.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "model/CSealBase.h"
#include "model/SealInkEffects.h"
#include "model/SealPlatform.h"

namespace {

// A drawing surface is a pure scale and translation of the page; anything else (a turned
// painter) is drawn as vectors.
bool plainScale(const QTransform& t)
{
    return t.type() <= QTransform::TxScale && t.m11() > 0 && std::fabs(t.m11() - t.m22()) <= 1e-9 * t.m11();
}

QPointF floorOf(const QPointF& p)
{
    return QPointF(std::floor(p.x()), std::floor(p.y()));
}

// A picture is shown again only where it lies as it was made, to within the rounding of the
// mapping: the screen then holds exactly what painting the seal afresh would give, and a
// repaint of part of a seal meets the rest of it.
constexpr double kSamePlace = 1e-6;

// The smallest rectangle holding every pixel of a premultiplied image that is not fully
// transparent; a single pixel at the origin for an empty image.
QRect inkedRect(const QImage& image)
{
    const int w = image.width(), h = image.height();
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < w && qAlpha(line[first]) == 0)
            ++first;
        if (first == w)
            continue;
        int last = w - 1;
        while (qAlpha(line[last]) == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0)
        return QRect(0, 0, 1, 1);
    return QRect(left, top, right - left + 1, bottom - top + 1);
}

} // namespace

SealScreenCache& SealScreenCache::instance()
{
    static SealScreenCache cache;
    return cache;
}

QRectF SealScreenCache::paintExtent(const CSealBase& seal)
{
    const QRectF r = seal.GetSealRect();
    // Frame lines are stroked on the frame's edge and texts may lean out of it: a margin of 1 mm
    // and a tenth of the seal holds what the kinds draw.
    const double margin = 100 + 0.1 * std::max(r.width(), r.height());
    QRectF extent = r.adjusted(-margin, -margin, margin, margin);
    if (seal.bEmboss && seal.sealIcon.bShow && !seal.sealIcon.image.isNull()) {
        const QSize s = seal.sealIcon.image.size();
        extent |= QRectF(0, 0, s.width() * 2540.0 / kSealRasterDpi, s.height() * 2540.0 / kSealRasterDpi);
    }
    return extent;
}

void SealScreenCache::draw(CSealBase* seal, QPainter* painter, const void* owner)
{
    if (!seal || !painter)
        return;
    const QTransform toDevice = painter->deviceTransform();
    if (!plainScale(toDevice)) {
        seal->DrawObject(painter);
        return;
    }

    const QPointF centre = seal->pos() * 100;
    const QRectF extent = paintExtent(*seal).translated(-centre);
    const QPointF centreDevice = toDevice.map(centre);
    const QPointF centrePixel = floorOf(centreDevice);
    const QPointF fraction = centreDevice - centrePixel;
    const Key key{seal, toDevice.m11()};

    auto found = index.find(key);
    Pictures::iterator it = found == index.end() ? pictures.end() : found.value();
    const bool current = it != pictures.end() && it->look == seal->lookStamp() &&
                         it->fontGeneration == sealFontGeneration() && it->extent == extent &&
                         std::fabs(it->centreFraction.x() - fraction.x()) < kSamePlace &&
                         std::fabs(it->centreFraction.y() - fraction.y()) < kSamePlace &&
                         (!seal->bEmboss || it->centre == centre);

    if (!current) {
        if (it != pictures.end())
            remove(it);
        it = pictures.end();
        // The picture covers the extent in whole device pixels, lying as the seal lies now.
        const QRectF device = toDevice.mapRect(extent.translated(centre));
        const QPointF topLeft = floorOf(device.topLeft());
        const double w = std::ceil(device.right()) - topLeft.x();
        const double h = std::ceil(device.bottom()) - topLeft.y();
        const double bytes = w * h * 4;
        // Room only by giving up a picture this repaint has used: the repaint needs more than
        // the budget holds.
        const bool full = usedBytes + bytes > maxBytes && !pictures.empty() && pictures.back().pass == pass;
        if (full || !(bytes > 0) || bytes > maxBytes / 4) {
            seal->DrawObject(painter);
            return;
        }
        QImage image(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            seal->DrawObject(painter);
            return;
        }
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHints(painter->renderHints());
            p.setTransform(toDevice * QTransform::fromTranslate(-topLeft.x(), -topLeft.y()));
            seal->DrawObject(&p);
        }
        // The margin of the extent is mostly empty: keep the inked part, which every repaint copies.
        const QRect ink = inkedRect(image);
        if (ink.width() * ink.height() < image.width() * image.height() * 9 / 10)
            image = image.copy(ink);
        Picture picture;
        picture.key = key;
        picture.owner = owner;
        picture.image = image;
        picture.offset = (topLeft - centrePixel).toPoint() + ink.topLeft();
        picture.centreFraction = fraction;
        picture.extent = extent;
        picture.centre = centre;
        // Read after drawing: an embossed seal changes and restores its colour while it draws.
        picture.look = seal->lookStamp();
        picture.fontGeneration = sealFontGeneration();
        picture.bytes = image.sizeInBytes();
        pictures.push_front(std::move(picture));
        index.insert(key, pictures.begin());
        usedBytes += pictures.front().bytes;
        it = pictures.begin();
        trimTo(maxBytes);
    } else if (it != pictures.begin()) {
        pictures.splice(pictures.begin(), pictures, it);
    }
    it->pass = pass;

    // Copy the pixels one to one: the painter maps the picture's pixels onto device pixels.
    const QPointF at = centrePixel + QPointF(it->offset);
    painter->save();
    painter->setWorldTransform(QTransform::fromTranslate(at.x(), at.y()) * toDevice.inverted() *
                               painter->worldTransform());
    painter->drawImage(QPointF(0, 0), it->image);
    painter->restore();
}

void SealScreenCache::dropOwner(const void* owner)
{
    for (auto it = pictures.begin(); it != pictures.end();) {
        auto next = std::next(it);
        if (it->owner == owner)
            remove(it);
        it = next;
    }
}

void SealScreenCache::clear()
{
    pictures.clear();
    index.clear();
    usedBytes = 0;
}

void SealScreenCache::setBudget(qint64 bytes)
{
    maxBytes = std::max<qint64>(0, bytes);
    trimTo(maxBytes);
}

void SealScreenCache::remove(Pictures::iterator it)
{
    usedBytes -= it->bytes;
    index.remove(it->key);
    pictures.erase(it);
}

void SealScreenCache::trimTo(qint64 bytes)
{
    while (usedBytes > bytes && !pictures.empty())
        remove(std::prev(pictures.end()));
}
