#pragma once

#include <QIcon>
#include <QList>

#include <memory>

#include "app/QMyListWidgetBase.h"

class QAction;

// The system seal list: row i stands for the ready-made seal of kind 24 - i.
class QSealSysWidget : public QMyListWidgetBase
{
    Q_OBJECT
public:
    static constexpr int kRows = 24;

    explicit QSealSysWidget(QWidget* parent);

    // The kind a row stands for, or 0 for no row.
    static int sealTypeOfRow(int row) { return row >= 0 && row < kRows ? SEAL_YUANG - row : 0; }
    // One new seal of the current row's kind in its default colour; empty while the kind is
    // not built.
    QList<QGraphicsItem*> getCurItem() override;

    // The 120 x 120 preview of a kind, as an icon for a row of this list. Drawing a seal takes
    // a while, and the list shows at start: a preview is drawn only once its row is painted,
    // after that paint, one preview per turn of the event loop (or at once when someone asks
    // the icon for its pixels).
    QIcon previewIcon(int type);
    // How many previews have been drawn so far, and whether the one of a kind has.
    int previewsDrawn() const { return drawn; }
    bool previewDrawn(int type) const;

    struct Preview;

protected:
    void updateMenuState() override;

private:
    friend class SealPreviewEngine;
    // A row's preview was painted before it was drawn: draw it soon.
    void wantPreview(const std::shared_ptr<Preview>& preview);
    void drawWantedPreview();
    void draw(Preview& preview);

    QAction* insAct = nullptr;
    QAction* closeAct = nullptr;
    QList<std::shared_ptr<Preview>> previews; // one per row
    QList<std::weak_ptr<Preview>> wanted;
    bool drawScheduled = false;
    int drawn = 0;
};
