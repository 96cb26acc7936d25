/*
 * Shows the template libraries and reads a row's items from disk only when they are asked for.
 * getCurItem hands the current row to readRowItems, which finds the row's path, reads the file and
 * reports a failure to the user.
 */
#include "app/QSealTmpListWidget.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include "model/SealDialogs.h"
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
    // The outcome is not reported here, unlike in readRowItems.
    readSealLibFile(path, nullptr, &items);
    return items;
}

QList<QGraphicsItem*> QSealTmpListWidget::readRowItems(int row)
{
    const QString path = rowPath(row);
    // A row without a path ends quietly, with no message.
    if (path.isEmpty())
        return {};
    QList<QGraphicsItem*> items;
    if (!readSealLibFile(path, nullptr, &items)) {
        // Opened again only to choose the message: a file that opens is blamed on its format,
        // otherwise on opening.
        QFile file(path);
        const QString reason = file.open(QIODevice::ReadOnly) ? tr("文件格式不正确！") : tr("文件打开出错！");
        SealDialogs::instance().showMessage(this, QMessageBox::Critical, tr("警告"), path + reason);
    }
    return items;
}

QList<QGraphicsItem*> QSealTmpListWidget::getCurItem()
{
    return readRowItems(currentRow());
}

void QSealTmpListWidget::updateMenuState()
{
    // With no current row, only closing stays enabled.
    const bool onRow = currentRow() >= 0;
    insAct->setEnabled(curWindow && onRow);
    delAct->setEnabled(onRow);
    delAllAct->setEnabled(onRow);
    closeAct->setEnabled(true);
}
