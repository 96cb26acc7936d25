/*
 * Sets up an empty, parentless toolbar's identity.
 */
#include "app/CToolBar1.h"

CToolBar1::CToolBar1() : QToolBar(nullptr)
{
    // QMainWindow::saveState() and restoreState() match toolbars by this name.
    setObjectName(QStringLiteral("CToolBar1"));
    setWindowTitle(tr("标准工具栏"));
}
