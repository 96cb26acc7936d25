#pragma once

#include <QTreeWidget>

// The element tree's widget: one column without a header, small pictures, and branch lines
// drawn from the property window's own pictures.
class MyTreeWidget : public QTreeWidget
{
public:
    explicit MyTreeWidget(QWidget* parent = nullptr);
};
