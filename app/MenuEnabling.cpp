/*
 * Decides which document-dependent menu entries are enabled or checked, in two steps.
 * MenuFacts::of queries the document window and gathers plain values; MenuEnabling::from turns
 * those values into flags without touching the window, so the rule depends on nothing but its
 * argument.
 */
#include "app/MenuEnabling.h"

#include <QGraphicsItem>

#include "document/CMyMdiSubWindow.h"
#include "document/CMyScene.h"
#include "document/LabelGraphicsView.h"
#include "model/CSealBase.h"
#include "model/SealTypes.h"

MenuFacts MenuFacts::of(CMyMdiSubWindow* window, bool pasteHasItems)
{
    // The member defaults are the answer for a null window: only pasteHasItems can then be true.
    MenuFacts f;
    f.pasteHasItems = pasteHasItems;
    if (!window)
        return f;
    f.hasDocument = true;
    f.modified = window->docIsModify();
    f.canUndo = window->EnableUndo();
    f.canRedo = window->EnableRedo();
    const QList<QGraphicsItem*> selected = window->getSelectedItems();
    f.selected = int(selected.size());
    f.items = window->getSealNum();
    if (!selected.isEmpty()) {
        QGraphicsItem* first = selected.first();
        f.firstIsGroup = first->type() == kGroupItemType;
        // The type test must precede the cast, because a group is not a CSealBase; a group in
        // first place leaves firstEmbossed false.
        if (first->type() == kSealItemType)
            f.firstEmbossed = static_cast<CSealBase*>(first)->bEmboss;
    }
    if (QGraphicsItem* single = window->getCurSelectSingleSeal()) {
        f.singleAtTop = window->bItemAtLayerTop(single);
        f.singleAtBottom = window->bItemAtLayerBottom(single);
    }
    f.pageView = window->getView()->getScene()->isPageViewMode();
    f.rulerShown = window->isRulerShow();
    return f;
}

MenuEnabling MenuEnabling::from(const MenuFacts& f)
{
    const int n = f.selected;
    const bool e = f.firstEmbossed;
    // Moving in the layer order needs one selected item and another to pass: with n = 1 and items
    // = 1 both moves stay off.
    const bool layerMove = f.hasDocument && n == 1 && f.items >= 2;
    MenuEnabling m;
    m.documentOnly = f.hasDocument;
    m.save = f.hasDocument && f.modified;
    m.saveAsTemp = n > 0 && !e;
    m.undo = f.canUndo;
    m.redo = f.canRedo;
    m.cutCopyDelete = n > 0;
    m.paste = f.pasteHasItems;
    m.deleteAllSelectAll = f.hasDocument && f.items > 0;
    m.toTop = layerMove && !f.singleAtTop;
    m.toBottom = layerMove && !f.singleAtBottom;
    m.setColor = n > 0 && !e;
    m.iconFromFile = n == 1 && !f.firstIsGroup;
    m.clearIcon = n == 1 && !e;
    m.alignSelection = n > 1;
    m.alignPage = n > 0;
    m.viewEntries = f.hasDocument;
    // Two selected items give an enabled, unchecked entry; one selected group gives an enabled,
    // checked one; one plain seal disables it.
    m.group = n >= 2 || (n == 1 && f.firstIsGroup);
    m.groupChecked = n == 1 && f.firstIsGroup;
    m.exportImage = n > 0;
    m.exportOffice = n > 0 && !e;
    return m;
}
