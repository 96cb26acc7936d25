/*
 * Keeps one table entry per kind number and makes, clones and previews items through it. The table
 * fills itself on the first registration or in-range lookup, so callers need no set-up call. A
 * preview makes a temporary item, maps its bounding rectangle into a viewport and lets the item
 * draw itself.
 */
#include "model/SealFactory.h"

#include <QPainter>
#include <QPixmap>

#include <array>
#include <memory>

namespace {
std::array<SealKind, kSealTypeMax + 1>& registry()
{
    static std::array<SealKind, kSealTypeMax + 1> kinds;
    static bool filled = false;
    if (!filled) {
        // Raised before the lists run, so that a registerSealKind call made from them finds the
        // flag set and goes straight to the table instead of starting the registration again.
        filled = true;
        registerBuiltinElementKinds();
        registerBuiltinSealKinds();
    }
    return kinds;
}
}  // namespace

SealKind registerSealKind(int kind, SealKind entry)
{
    if (kind < 0 || kind > kSealTypeMax)
        return SealKind();
    auto& kinds = registry();
    const SealKind old = kinds[kind];
    kinds[kind] = entry;
    return old;
}

SealKind sealKind(int kind)
{
    if (kind < 0 || kind > kSealTypeMax)
        return SealKind();
    return registry()[kind];
}

QGraphicsItem* createSeal(int type)
{
    const SealKind k = sealKind(type);
    return k.make ? k.make() : nullptr;
}

CSealBase* CSealBase::Copy(CSealBase* s)
{
    if (!s || s->sealType <= 0 || s->sealType > kSealTypeMax)
        return nullptr;
    const SealKind k = sealKind(s->sealType);
    return k.clone ? k.clone(s) : nullptr;
}

QRect sealIconViewport(int w, int h, const QRectF& r)
{
    if (r.width() <= 0 || r.height() <= 0)
        return QRect(2, 2, qMax(0, w - 4), qMax(0, h - 4));
    if (r.width() > r.height()) {
        // The wider side fills the width and the other follows in proportion, centred: with w = h
        // = 100 and a 200 x 100 rectangle, ph is 50 and the viewport is 96 x 50 at (2, 25).
        const double ph = w * r.height() / r.width();
        return QRect(2, int((h - 4 - ph) / 2 + 2), int(w - 4), int(ph));
    }
    const double pw = h * r.width() / r.height();
    return QRect(int((w - 4 - pw) / 2 + 2), 2, int(pw), int(h - 4));
}

QPixmap createSealPixmap(int w, int h, int type)
{
    QPixmap pixmap(qMax(1, w), qMax(1, h));
    pixmap.fill(Qt::white);
    std::unique_ptr<QGraphicsItem> item(createSeal(type));
    auto* seal = dynamic_cast<CSealBase*>(item.get());
    if (!seal)
        return pixmap;
    const QRectF r = seal->boundingRect();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(int(r.x()), int(r.y()), int(r.width()), int(r.height()));
    painter.setViewport(sealIconViewport(w, h, r));
    seal->DrawObject(&painter);
    painter.end();
    return pixmap;
}

QIcon createSealIcon(int w, int h, int type)
{
    return QIcon(createSealPixmap(w, h, type));
}
