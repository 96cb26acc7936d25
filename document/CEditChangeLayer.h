#pragma once

#include <QGraphicsItem>

#include "document/CEditRecord.h"

// "置于顶层" / "置于底层": the item exchanges places with the item at the wanted layer.
class CEditChangeLayer : public CEditRecord
{
public:
    CEditChangeLayer(LabelGraphicsView* view, QGraphicsItem* item, int layer);
    void Operate() override;

    int layer;           // the layer the item gets at the next Operate
    QGraphicsItem* item; // not owned
};
