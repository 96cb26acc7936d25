#include "app/CJiHeBar.h"

#include <QTabWidget>

CJiHeBar::CJiHeBar(QToolBar* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("CJiHeBar"));
    setWindowTitle(tr("印章库"));
    setAllowedAreas(Qt::LeftToolBarArea | Qt::RightToolBarArea);
    setFloatable(false);
    setMovable(false);
    setMinimumWidth(150);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    tabWidget = new QTabWidget(this);
    tabWidget->setMaximumWidth(185);
    tabWidget->setTabPosition(QTabWidget::East);
    tabWidget->addTab(new QWidget(tabWidget), tr("徽标库"));
    tabWidget->addTab(new QWidget(tabWidget), tr("扩展印章集"));
    tabWidget->addTab(new QWidget(tabWidget), tr("系统印章集"));
    addWidget(tabWidget);
    tabWidget->setCurrentIndex(2);
    // Connected after choosing the first tab, so the bar starts with its construction sizes.
    connect(tabWidget, &QTabWidget::currentChanged, this, &CJiHeBar::OnTabChange);
}

void CJiHeBar::OnSubWindowActivated(CMyMdiSubWindow* doc)
{
    curWindow = doc;
}

void CJiHeBar::showStyle(CJiHeBar::STYLE style)
{
    switch (style) {
    case STYLE_ICON:
        tabWidget->setCurrentIndex(0);
        break;
    case STYLE_LIB:
        tabWidget->setCurrentIndex(1);
        break;
    case STYLE_SYS:
        tabWidget->setCurrentIndex(2);
        break;
    }
    setVisible(true);
}

bool CJiHeBar::showsTab(int index) const
{
    // The bar's own visibility, so the answer holds while the main window is minimised.
    return !isHidden() && tabWidget->currentIndex() == index;
}

bool CJiHeBar::isShowIconBarStyle() const
{
    return showsTab(0);
}

bool CJiHeBar::isShowLibBarStyle() const
{
    return showsTab(1);
}

bool CJiHeBar::isShowSysLibBarStyle() const
{
    return showsTab(2);
}

void CJiHeBar::setVisible(bool visible)
{
    QToolBar::setVisible(visible);
    emit statusChange();
}

void CJiHeBar::OnCloseBar()
{
    setVisible(false);
    emit statusChange();
}

void CJiHeBar::OnTabChange(int index)
{
    setMaximumWidth(index == 0 ? 140 : 350);
    emit statusChange();
}
