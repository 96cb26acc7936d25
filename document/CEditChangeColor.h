#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QList>

#include "document/CEditRecord.h"

class CSealBase;

// A new colour for the selection. The colours are kept per seal, a group's members each with
// their own, so undoing the change on a group of red and blue seals gives red and blue back.
class CEditChangeColor : public CEditRecord
{
public:
    CEditChangeColor(LabelGraphicsView* view, QList<QGraphicsItem*> items, QColor c);
    void Operate() override;

    QList<QColor> colorList;        // the colour each seal of sealList gets at the next Operate
    QList<QGraphicsItem*> itemList; // the items as selected, seals and groups; not owned
    QList<CSealBase*> sealList;     // the seals and the groups' members; not owned
};
