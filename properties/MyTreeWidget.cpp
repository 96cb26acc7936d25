/*
 * Sets up the element tree's single headerless column, its icon size and the style sheet that
 * draws its branches from resource pictures.
 */
#include "properties/MyTreeWidget.h"

#include <QHeaderView>

MyTreeWidget::MyTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setIconSize(QSize(16, 16));
    header()->setVisible(false);
    // The first three rules draw connecting lines by a row's siblings. The next two are for rows
    // with children: they set border-image to none so that the line picture does not show behind
    // the open or close sign.
    setStyleSheet(QStringLiteral(
        "QTreeView::branch:has-siblings:!adjoins-item {"
        " border-image: url(:/propertyWin/rc/propertyWin/vline.png) 0; }"
        "QTreeView::branch:has-siblings:adjoins-item {"
        " border-image: url(:/propertyWin/rc/propertyWin/more.png) 0; }"
        "QTreeView::branch:!has-children:!has-siblings:adjoins-item {"
        " border-image: url(:/propertyWin/rc/propertyWin/end.png) 0; }"
        "QTreeView::branch:has-children:!has-siblings:closed,"
        " QTreeView::branch:closed:has-children:has-siblings {"
        " border-image: none; image: url(:/propertyWin/rc/propertyWin/close.png); }"
        "QTreeView::branch:open:has-children:!has-siblings,"
        " QTreeView::branch:open:has-children:has-siblings {"
        " border-image: none; image: url(:/propertyWin/rc/propertyWin/open.png); }"
        "QTreeView::item:!selected, hover { background-color: rgb(255, 255, 255); }"));
}
