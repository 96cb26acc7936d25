#pragma once

#include <QPointF>

#include "document/CEditRecord.h"

class CSealBase;

// A seal or drawing element moved on a property page; exchanges its centre with the saved one.
class CEditChangeSingleCenter : public CEditRecord
{
public:
    CEditChangeSingleCenter(LabelGraphicsView* view, CSealBase* seal, QPointF center);
    void Operate() override;

    QPointF center; // mm
    CSealBase* seal;
};
