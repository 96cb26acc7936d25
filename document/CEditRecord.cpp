/*
 * Drives undo and redo for the edit records: both run the same Operate, and bDone tells which
 * state is live.
 */
#include "document/CEditRecord.h"

#include "document/ElementOwner.h"
#include "document/LabelGraphicsView.h"
#include "model/CSealBase.h"

CEditRecord::CEditRecord(LabelGraphicsView* v) : view(v) {}

void CEditRecord::holdSealOf(const QObject* element)
{
    holder = sealHoldingElement(view, element);
}

void CEditRecord::Operate()
{
    // Comes before the view check, so the raster is dropped even without a view.
    if (holder)
        holder->ResetImg();
    if (!view)
        return;
    view->setDocModify(true);
    view->update();
    view->reflashMainMenu();
}

bool CEditRecord::Undo()
{
    // Records start out done, so Undo must come first.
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
