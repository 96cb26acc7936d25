#pragma once

#include <QByteArray>
#include <QRectF>

#include "document/CEditRecord.h"

class CSealBase;

// A seal resized with the handles. A resize goes through the kind's SetSize, which solves the
// frame from the wanted rectangle only approximately and re-lays some texts out; asking for the
// old rectangle again would not give the old seal back. So the record keeps the seal's whole
// state before the edit and exchanges it on every Operate, which makes undo and redo exact.
class CEditChangeSize : public CEditRecord
{
public:
    // Resizes the seal to the item rectangle r (scene units) and reports the change.
    CEditChangeSize(LabelGraphicsView* view, CSealBase* seal, QRectF r);
    void Operate() override;

    QRectF sealRect; // the item rectangle the seal gets at the next Operate
    CSealBase* seal; // not owned

private:
    QByteArray otherState; // the seal's record as it is after the next Operate
};
