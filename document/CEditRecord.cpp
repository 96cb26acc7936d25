#include "document/CEditRecord.h"

#include "document/LabelGraphicsView.h"

CEditRecord::CEditRecord(LabelGraphicsView* v) : view(v) {}

void CEditRecord::Operate()
{
    if (!view)
        return;
    view->setDocModify(true);
    view->update();
    view->reflashMainMenu();
}

bool CEditRecord::Undo()
{
    if (!bDone)
        return false;
    Operate();
    bDone = false;
    return true;
}

bool CEditRecord::Redo()
{
    if (bDone)
        return false;
    Operate();
    bDone = true;
    return true;
}
