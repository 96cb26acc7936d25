#pragma once

#include <QObject>

class LabelGraphicsView;

// One undoable edit. A record holds its target and one saved state; Operate() exchanges the
// saved and the live state, so the same call undoes and redoes. Records never own their
// targets (the delete record alone owns the items it has taken out of the page).
class CEditRecord : public QObject
{
public:
    explicit CEditRecord(LabelGraphicsView* view);
    ~CEditRecord() override = default;

    // Subclasses exchange their state and then call this, which marks the document modified,
    // refreshes the selection frame and reports a content change through the view.
    virtual void Operate();

    // Each refuses (false, nothing happens) when the record is already in the wanted state.
    bool Undo();
    bool Redo();

    LabelGraphicsView* view; // not owned; may be null
    bool bDone = true;       // the record's change is in effect
};
