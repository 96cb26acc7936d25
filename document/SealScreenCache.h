#pragma once

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>

#include <list>

class CSealBase;
class QPainter;

// Pictures of seals as a canvas shows them, so that a repaint copies pixels instead of laying
// out and filling every glyph again. A picture is made at the device scale it is shown at (the
// zoom times the screen's pixel ratio) and kept for that seal and scale while the seal looks
// the same: any change of its look (CSealBase::lookStamp), its size or turn, or of the font
// substitutions makes it anew. All canvases share one budget of memory; the pictures used least
// recently go first, and a seal whose picture alone would take a quarter of the budget is drawn
// as vectors every time. Printing and the selection images never come here: they draw vectors.
class SealScreenCache
{
public:
    static constexpr qint64 kDefaultBudget = qint64(128) * 1024 * 1024;

    // The one cache of the program.
    static SealScreenCache& instance();

    // Draws the seal into a painter that paints a canvas on screen, exactly where and as
    // DrawObject would draw it. owner is the canvas, which drops its pictures with dropOwner.
    void draw(CSealBase* seal, QPainter* painter, const void* owner);
    // A repaint begins. A picture used since then is not given up for another one of the same
    // repaint: where one repaint needs more pictures than the budget holds, the seals beyond it
    // are drawn as vectors, instead of each picture being made and thrown away before it is
    // ever copied again.
    void beginPass() { ++pass; }
    // Forgets the pictures made for one canvas (its zoom changed, or it closes).
    void dropOwner(const void* owner);
    void clear();

    // Bytes of pixels the pictures may hold; a smaller budget drops pictures at once.
    void setBudget(qint64 bytes);
    qint64 budget() const { return maxBytes; }
    qint64 bytesUsed() const { return usedBytes; }
    int pictureCount() const { return int(pictures.size()); }

    // The part of the page (scene units) a seal's drawing may cover, with room for strokes that
    // stand out of the item rectangle; an embossed seal covers its picture from the page origin.
    static QRectF paintExtent(const CSealBase& seal);

private:
    struct Key
    {
        const CSealBase* seal;
        double scale;
        bool operator==(const Key& o) const { return seal == o.seal && scale == o.scale; }
    };
    friend size_t qHash(const Key& k, size_t seed) { return qHashMulti(seed, k.seal, k.scale); }

    struct Picture
    {
        Key key;
        const void* owner = nullptr;
        QImage image;           // premultiplied, device pixels
        QPoint offset;          // of the image's top left from the pixel holding the seal's centre
        QPointF centreFraction; // where in that pixel the centre lay, which the pixels depend on
        QRectF extent;          // paintExtent relative to the centre, scene units
        QPointF centre;         // scene units; only an embossed seal's pixels depend on it
        quint64 look = 0;
        quint64 fontGeneration = 0;
        qint64 bytes = 0;
        quint64 pass = 0; // the repaint that used it last
    };
    using Pictures = std::list<Picture>;

    void remove(Pictures::iterator it);
    void trimTo(qint64 bytes);

    Pictures pictures; // most recently used first
    QHash<Key, Pictures::iterator> index;
    qint64 maxBytes = kDefaultBudget;
    qint64 usedBytes = 0;
    quint64 pass = 1;
};
