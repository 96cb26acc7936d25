#pragma once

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

protected:
    void updateMenuState() override;

private:
    QAction* insAct = nullptr;
    QAction* closeAct = nullptr;
};
