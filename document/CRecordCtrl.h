#pragma once

#include <QList>
#include <QObject>

class CEditRecord;

// The undo history of one document. Records before and at curIndex are applied, those after
// it are undone. A new record goes in right after the current one: undone records are kept
// behind it and can still be redone one by one on top of the new state.
class CRecordCtrl : public QObject
{
public:
    CRecordCtrl() = default;
    ~CRecordCtrl() override;

    // Takes ownership of r; null is ignored.
    void Add(CEditRecord* r);
    bool Undo();
    bool Redo();
    bool EnableUndo() const;
    bool EnableRedo() const;
    // Deletes every record, the newest first.
    void Reset();

    QList<CEditRecord*> recordList; // oldest first; owned
    int curIndex = -1;              // last applied record; -1 when there is nothing to undo
};
