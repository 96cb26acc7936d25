#pragma once

#include <QToolBar>

// The standard toolbar; the main window fills it with its own shared actions.
class CToolBar1 : public QToolBar
{
    Q_OBJECT
public:
    CToolBar1();
};
