/*
 * Steps an index through one list of edit records, calling the record it passes to undo or redo
 * itself.
 */
#include "document/CRecordCtrl.h"

#include "document/CEditRecord.h"

CRecordCtrl::~CRecordCtrl()
{
    Reset();
}

void CRecordCtrl::Add(CEditRecord* r)
{
    if (!r)
        return;
    ++curIndex;
    recordList.insert(curIndex, r);
}

bool CRecordCtrl::Undo()
{
    if (curIndex < 0)
        return false;
    CEditRecord* r = recordList.at(curIndex);
    // The index moves before the record runs, so it stays moved even when the record's Undo
    // returns false.
    --curIndex;
    return r->Undo();
}

bool CRecordCtrl::Redo()
{
    if (curIndex >= recordList.size() - 1)
        return false;
    ++curIndex;
    return recordList.at(curIndex)->Redo();
}

bool CRecordCtrl::EnableUndo() const
{
    return curIndex >= 0;
}

bool CRecordCtrl::EnableRedo() const
{
    return curIndex < recordList.size() - 1;
}

void CRecordCtrl::Reset()
{
    while (!recordList.isEmpty())
        delete recordList.takeLast();
    curIndex = -1;
}
