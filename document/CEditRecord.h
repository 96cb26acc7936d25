#pragma once

#include <QObject>

class CSealBase;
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

protected:
    // A record whose target is only an element (a text, rotary lines, an icon) finds the seal
    // that holds it, so every exchange drops that seal's raster: the document's own drop reaches
    // only a single selected seal, not a blurred seal elsewhere on the page nor a group member.
    void holdSealOf(const QObject* element);
    CSealBase* holder = nullptr;  // not owned
};
