#pragma once

#include <QRectF>

#include "document/CEditRecord.h"

class CSealBase;

// A seal resized with the handles: its item rectangle (scene units) is exchanged with the stored
// one by moving its centre and asking its kind for that size.
class CEditChangeSize : public CEditRecord
{
public:
    CEditChangeSize(LabelGraphicsView* view, CSealBase* seal, QRectF r);
    void Operate() override;

    QRectF sealRect; // the item rectangle the seal gets at the next Operate
    CSealBase* seal; // not owned
};
