/*
 * Recolours seals by swapping each stored colour with the live one, so running Operate again
 * reverses the change. The constructor flattens the selection into seals and applies the colour at
 * once.
 */
#include "document/CEditChangeColor.h"

#include <utility>

#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"

CEditChangeColor::CEditChangeColor(LabelGraphicsView* v, QList<QGraphicsItem*> items, QColor c)
    : CEditRecord(v), itemList(std::move(items))
{
    // The members are taken now: a group dissolved later still has its seals recoloured back.
    for (QGraphicsItem* item : std::as_const(itemList)) {
        if (auto* seal = dynamic_cast<CSealBase*>(item))
            sealList.append(seal);
        else if (auto* group = dynamic_cast<CZhuHeSeal*>(item))
            sealList.append(group->members());
    }
    for (int i = 0; i < sealList.size(); ++i)
        colorList.append(c);
    Operate();
}

void CEditChangeColor::Operate()
{
    for (int i = 0; i < sealList.size(); ++i) {
        // Saved before SetColor overwrites it; a red seal given blue leaves red in the list.
        const QColor live = sealList.at(i)->color;
        sealList.at(i)->SetColor(colorList.at(i));
        colorList[i] = live;
    }
    CEditRecord::Operate();
}
