/*
 * Finds an element's seal by walking the page's items from layer 0 down, looking inside groups,
 * and stopping at the first match.
 */
#include "document/ElementOwner.h"

#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"

namespace {

bool holds(const CSealBase* seal, const QObject* element)
{
    // Compares addresses, not contents, so a copy of an element matches no seal.
    return seal->getDiYiWenZi() == element || seal->getDiErWenZi() == element
           || seal->getDiSanWenZi() == element || seal->getDiSiWenZi() == element
           || seal->getZhuanLunXian() == element || &seal->sealIcon == element;
}

}  // namespace

CSealBase* sealHoldingElement(const LabelGraphicsView* view, const QObject* element)
{
    // A null element must stop here, since it would equal any getter result that is null.
    if (!view || !element)
        return nullptr;
    const QList<QGraphicsItem*> items = view->getLayerItems();
    for (QGraphicsItem* item : items) {
        if (auto* seal = qgraphicsitem_cast<CSealBase*>(item)) {
            if (holds(seal, element))
                return seal;
        } else if (auto* group = qgraphicsitem_cast<CZhuHeSeal*>(item)) {
            // The layer list leaves out group members, so they are reached through their group.
            const QList<CSealBase*> members = group->members();
            for (CSealBase* member : members)
                if (holds(member, element))
                    return member;
        }
    }
    return nullptr;
}
