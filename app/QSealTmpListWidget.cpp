#include "app/QSealTmpListWidget.h"

#include <QAction>
#include <QMenu>

#include "model/SealLibraryFile.h"

QSealTmpListWidget::QSealTmpListWidget(QWidget* parent) : QMyListWidgetBase(parent)
{
    insAct = addMenuAction(tr("插入该模版\tCtrl+Ins"), "OnInsTmp()", QKeySequence(Qt::CTRL | Qt::Key_Insert));
    popMenu->addSeparator();
    // The key the entry shows.
    delAct = addMenuAction(tr("删除选定模版\tShift+Del"), "OnDelTmp()", QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    delAllAct = addMenuAction(tr("删除所有模版"), "OnDelAllTmp()");
    popMenu->addSeparator();
    closeAct = addMenuAction(tr("关闭印章库(&s)"), "OnCloseBar()");
    updateMenuState();
}

QList<QGraphicsItem*> QSealTmpListWidget::getlstFromLibFile(QString path)
{
    QList<QGraphicsItem*> items;
    readSealLibFile(path, nullptr, &items);
    return items;
}

QList<QGraphicsItem*> QSealTmpListWidget::getCurItem()
{
    const QString path = rowPath(currentRow());
    return path.isEmpty() ? QList<QGraphicsItem*>() : getlstFromLibFile(path);
}

void QSealTmpListWidget::updateMenuState()
{
    const bool onRow = currentRow() >= 0;
    insAct->setEnabled(curWindow && onRow);
    delAct->setEnabled(onRow);
    delAllAct->setEnabled(onRow);
    closeAct->setEnabled(true);
}
