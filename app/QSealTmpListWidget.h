#pragma once

#include "app/QMyListWidgetBase.h"

class QAction;

// The template list: one row per library file of "SealLibs".
class QSealTmpListWidget : public QMyListWidgetBase
{
    Q_OBJECT
public:
    explicit QSealTmpListWidget(QWidget* parent);

    // Every item of the current row's library, read anew from disk.
    QList<QGraphicsItem*> getCurItem() override;
    // The items of a row's library, read now (the list shows only previews until then); a
    // library that does not read cleanly gives none, and the user is told.
    QList<QGraphicsItem*> readRowItems(int row);
    // The items of a library file; empty when it does not read cleanly. The caller owns them.
    static QList<QGraphicsItem*> getlstFromLibFile(QString path);

protected:
    void updateMenuState() override;

private:
    QAction* insAct = nullptr;
    QAction* delAct = nullptr;
    QAction* delAllAct = nullptr;
    QAction* closeAct = nullptr;
};
