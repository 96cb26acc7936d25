#pragma once

#include "app/QMyListWidgetBase.h"

class QAction;
class QFileInfo;

// The icon list: rows 0 to 47 the built-in icons, then one row per picture in "SealIcons".
class QIconListWidget : public QMyListWidgetBase
{
    Q_OBJECT
public:
    static constexpr int kBuiltinIcons = 48;

    explicit QIconListWidget(QWidget* parent);

    // A row for a picture file of "SealIcons". Its icon is read, scaled to the list's icon size,
    // when the list first shows the row, so start-up decodes none of the user's pictures.
    void addUserIcon(const QFileInfo& file);
    // Adds the row of built-in icon `row` (0 .. kBuiltinIcons - 1).
    void addBuiltinIcon(int row);

    // One image element carrying the current row's full picture as its icon; none when the
    // picture cannot be read (the user is told).
    QList<QGraphicsItem*> getCurItem() override;
    // The full picture a row puts on a seal: a built-in one from the resources, or the
    // user's file itself; empty for no row.
    QString picturePath(int row) const;
    static QString builtinThumbnailPath(int row);
    static QString builtinPicturePath(int row);

protected:
    void updateMenuState() override;

private:
    QAction* useAct = nullptr;
    QAction* delAct = nullptr;
    QAction* delAllAct = nullptr;
    QAction* closeAct = nullptr;
};
