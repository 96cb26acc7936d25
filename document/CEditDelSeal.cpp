#include "document/CEditDelSeal.h"

#include <utility>

#include "document/LabelGraphicsView.h"

CEditDelSeal::CEditDelSeal(LabelGraphicsView* v, QList<QGraphicsItem*> deleted)
    : CEditRecord(v), itemList(std::move(deleted))
{
    Operate();
}

CEditDelSeal::~CEditDelSeal()
{
    if (!bRemoved)
        return;
    for (QGraphicsItem* item : std::as_const(itemList)) {
        if (!item->scene())
            delete item;
    }
}

void CEditDelSeal::Operate()
{
    if (view) {
        if (!bRemoved) {
            // Only what is on the page now is taken, so the record never claims an item that
            // another record or the page holds.
            layerList = view->takeOutItems(itemList);
            if (view->getSelectedItems().isEmpty())
                view->getScene()->setSelectRcKuang(QRectF());
        } else {
            view->putBackItems(itemList, layerList);
        }
        bRemoved = !bRemoved;
    }
    CEditRecord::Operate();
}
