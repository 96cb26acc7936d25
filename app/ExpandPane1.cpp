#include "app/ExpandPane1.h"

ExpandPane1::ExpandPane1() : QToolBar(nullptr)
{
    setObjectName(QStringLiteral("ExpandPane1"));
    setWindowTitle(tr("绘图工具"));
    setFloatable(true);
    setMovable(true);
}
