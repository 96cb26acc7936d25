#pragma once

#include <QGraphicsItem>
#include <QList>

#include "document/CEditRecord.h"

// Deleting the selection or every item. The record keeps only the deleted items and the layers
// they stood at, and puts exactly those back: items placed, pasted, grouped or ungrouped since
// the delete stay where they are. While the delete is in effect the record alone holds the
// deleted items and deletes them when it is destroyed; a group goes with its members.
class CEditDelSeal : public CEditRecord
{
public:
    CEditDelSeal(LabelGraphicsView* view, QList<QGraphicsItem*> deleted);
    ~CEditDelSeal() override;
    void Operate() override;

    QList<QGraphicsItem*> itemList; // the deleted top-level items, in their layer order
    QList<int> layerList;           // the layer each stood at when it was taken out
    bool bRemoved = false;          // the items are out of the page and owned by this record
};
