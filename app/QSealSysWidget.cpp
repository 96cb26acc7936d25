/*
 * Lists the ready-made seals and puts off drawing their preview pictures until they are needed.
 * previewIcon hands out an icon whose engine shares one Preview record with the list. Painting an
 * undrawn icon queues that record through wantPreview; drawWantedPreview later draws it and
 * repaints the viewport, and this time the engine finds the picture. A request for pixels through
 * pixmap skips the queue and draws at once.
 */
#include "app/QSealSysWidget.h"

#include <QAction>
#include <QIconEngine>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "model/CSealBase.h"
#include "model/SealFactory.h"

namespace {
constexpr int kPreviewSide = 120;
} // namespace

// One row's preview: the kind, and its picture once drawn. Shared by every copy of the icon.
struct QSealSysWidget::Preview
{
    int type = 0;
    QIcon picture; // null until drawn
    // Becomes null when the list is destroyed, so an icon copy that outlives the list does not
    // call into it.
    QPointer<QSealSysWidget> list;
};

// An icon whose pixels are drawn when they are first needed: painting it before then paints
// nothing and asks the list to draw it after this paint.
class SealPreviewEngine : public QIconEngine
{
public:
    explicit SealPreviewEngine(std::shared_ptr<QSealSysWidget::Preview> p) : preview(std::move(p)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (!preview->picture.isNull()) {
            preview->picture.paint(painter, rect, Qt::AlignCenter, mode, state);
            return;
        }
        if (preview->list)
            preview->list->wantPreview(preview);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Scaled down to fit, never up, as a picture's icon would be.
        const int side = std::min({kPreviewSide, size.width(), size.height()});
        // A 200 x 64 request gives 64 x 64; an empty size gives the full 120 x 120.
        return side > 0 ? QSize(side, side) : QSize(kPreviewSide, kPreviewSide);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The caller needs pixels now, so this cannot wait for the queue. Going through the list
        // keeps its count of drawn previews right; without a list the engine draws the picture
        // itself.
        if (preview->picture.isNull()) {
            if (preview->list)
                preview->list->draw(*preview);
            else
                preview->picture = createSealIcon(kPreviewSide, kPreviewSide, preview->type);
        }
        return preview->picture.pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(kPreviewSide, kPreviewSide)};
    }
    QString key() const override { return QStringLiteral("SealPreviewEngine"); }
    QIconEngine* clone() const override { return new SealPreviewEngine(preview); }
    bool isNull() override { return false; }

private:
    std::shared_ptr<QSealSysWidget::Preview> preview;
};

QSealSysWidget::QSealSysWidget(QWidget* parent) : QMyListWidgetBase(parent)
{
    insAct = addMenuAction(tr("插入该模版\tCtrl+Ins"), "OnInsSysSeal()", QKeySequence(Qt::CTRL | Qt::Key_Insert));
    popMenu->addSeparator();
    closeAct = addMenuAction(tr("关闭印章库(&s)"), "OnCloseBar()");
    // Must come after both actions are made, since it uses their pointers.
    updateMenuState();
}

QList<QGraphicsItem*> QSealSysWidget::getCurItem()
{
    const int type = sealTypeOfRow(currentRow());
    if (!type)
        return {};
    QGraphicsItem* made = createSeal(type);
    // The cast gives null both for no item and for an item of another class; deleting null does
    // nothing, so both cases end in the empty list.
    if (auto* seal = dynamic_cast<CSealBase*>(made))
        return {seal};
    delete made;
    return {};
}

void QSealSysWidget::updateMenuState()
{
    insAct->setEnabled(currentRow() >= 0 && curWindow);
    closeAct->setEnabled(true);
}

QIcon QSealSysWidget::previewIcon(int type)
{
    auto preview = std::make_shared<Preview>();
    preview->type = type;
    preview->list = this;
    previews.append(preview);
    return QIcon(new SealPreviewEngine(preview));
}

bool QSealSysWidget::previewDrawn(int type) const
{
    // The first record of the kind decides; a kind that never got an icon counts as not drawn.
    for (const std::shared_ptr<Preview>& p : previews) {
        if (p->type == type)
            return !p->picture.isNull();
    }
    return false;
}

void QSealSysWidget::wantPreview(const std::shared_ptr<Preview>& preview)
{
    // A row may be painted several times before its turn comes; its record is queued once.
    for (const std::weak_ptr<Preview>& w : std::as_const(wanted)) {
        if (w.lock() == preview)
            return;
    }
    wanted.append(preview);
    if (!drawScheduled) {
        drawScheduled = true;
        // A zero timer started during a paint runs once the painted frame is shown.
        QTimer::singleShot(0, this, &QSealSysWidget::drawWantedPreview);
    }
}

void QSealSysWidget::drawWantedPreview()
{
    drawScheduled = false;
    while (!wanted.isEmpty()) {
        const std::shared_ptr<Preview> preview = wanted.takeFirst().lock();
        // Records that are gone, or that pixmap has drawn meanwhile, are dropped without using up
        // this turn.
        if (!preview || !preview->picture.isNull())
            continue;
        draw(*preview);
        viewport()->update();
        break;
    }
    // One picture per turn lets other events run in between: three undrawn records take three
    // turns.
    if (!wanted.isEmpty()) {
        drawScheduled = true;
        QTimer::singleShot(0, this, &QSealSysWidget::drawWantedPreview);
    }
}

void QSealSysWidget::draw(Preview& preview)
{
    preview.picture = createSealIcon(kPreviewSide, kPreviewSide, preview.type);
    ++drawn;
}
