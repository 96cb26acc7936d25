/*
 * Builds a tree row with blue text and stores the page number and value that setProperty() gives
 * it.
 */
#include "properties/MyTreeWidgetItem.h"

#include <QBrush>
#include <QColor>

MyTreeWidgetItem::MyTreeWidgetItem(CSealBase* s, const QList<QString>& strings, int type)
    : QTreeWidgetItem(QStringList(strings), type), seal(s)
{
    setForeground(0, QBrush(QColor(0, 128, 255)));
}

void MyTreeWidgetItem::setProperty(QVariant page, QVariant value)
{
    pageNumber = page;
    pageValue = value;
}
