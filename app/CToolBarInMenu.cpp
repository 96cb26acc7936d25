#include "app/CToolBarInMenu.h"

#include <QGraphicsItem>

#include "document/CMyMdiSubWindow.h"
#include "model/CSealBase.h"
#include "model/SealTypes.h"

CToolBarInMenu::CToolBarInMenu() : QToolBar(nullptr)
{
    setObjectName(QStringLiteral("CToolBarInMenu"));
    setWindowTitle(tr("修改工具条"));
}

void CToolBarInMenu::OnSubWindowActivated(CMyMdiSubWindow* window)
{
    pWindow = window;
    OnCurSelectedSeal(window ? window->getCurSelectSingleSeal() : nullptr);
}

void CToolBarInMenu::OnCurSelectedSeal(QGraphicsItem* item)
{
    pSeal = item && item->type() == kSealItemType ? static_cast<CSealBase*>(item) : nullptr;
}
