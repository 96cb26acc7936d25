#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTreeWidgetItem>
#include <QVariant>

class CSealBase;

// One row of the element tree: the seal it belongs to, the page that edits it and the value that
// page loads (see PropertyPage.h).
class MyTreeWidgetItem : public QObject, public QTreeWidgetItem
{
public:
    MyTreeWidgetItem(CSealBase* seal, const QList<QString>& strings, int type = QTreeWidgetItem::Type);

    void setProperty(QVariant page, QVariant value);
    CSealBase* getSeal() const { return seal; }
    QVariant page() const { return pageNumber; }
    QVariant value() const { return pageValue; }

private:
    CSealBase* seal;  // not owned; the tree is rebuilt whenever the selection changes
    QVariant pageNumber;
    QVariant pageValue;
};
