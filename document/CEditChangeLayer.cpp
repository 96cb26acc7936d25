#include "document/CEditChangeLayer.h"

#include "document/LabelGraphicsView.h"

CEditChangeLayer::CEditChangeLayer(LabelGraphicsView* v, QGraphicsItem* i, int l)
    : CEditRecord(v), layer(l), item(i)
{
    Operate();
}

void CEditChangeLayer::Operate()
{
    if (view) {
        const int live = view->getItemLayer(item);
        // An item that has left the page keeps its stored layer and changes nothing.
        if (view->setItemLayer(item, layer) >= 0)
            layer = live;
    }
    CEditRecord::Operate();
}
