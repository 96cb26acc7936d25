#include "properties/CSealPropertyDlg.h"

#include <QCloseEvent>
#include <QGraphicsItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "model/SealTypes.h"

CSealPropertyDlg::CSealPropertyDlg(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("印章属性"));
    setFixedWidth(200);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stack = new QStackedWidget(this);
    treePage = new QWidget(stack);
    stack->addWidget(treePage);
    layout->addWidget(stack);
}

void CSealPropertyDlg::OnSubWindowActivated(CMyMdiSubWindow* window)
{
    curWindow = window;
    stack->setCurrentWidget(treePage);
}

void CSealPropertyDlg::reFresh(QGraphicsItem* item)
{
    const int type = item ? item->type() : 0;
    if (type != kSealItemType && type != kGroupItemType)
        stack->setCurrentWidget(treePage);
    // The pages that read a seal's values join the stack with the element editors.
}

void CSealPropertyDlg::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    emit PropertyDlgClose();
}
