#include "app/QSealSysWidget.h"

#include <QAction>
#include <QMenu>

#include "model/CSealBase.h"
#include "model/SealFactory.h"

QSealSysWidget::QSealSysWidget(QWidget* parent) : QMyListWidgetBase(parent)
{
    insAct = addMenuAction(tr("插入该模版\tCtrl+Ins"), "OnInsSysSeal()", QKeySequence(Qt::CTRL | Qt::Key_Insert));
    popMenu->addSeparator();
    closeAct = addMenuAction(tr("关闭印章库(&s)"), "OnCloseBar()");
    updateMenuState();
}

QList<QGraphicsItem*> QSealSysWidget::getCurItem()
{
    const int type = sealTypeOfRow(currentRow());
    if (!type)
        return {};
    QGraphicsItem* made = createSeal(type);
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
