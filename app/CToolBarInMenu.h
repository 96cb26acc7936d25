#pragma once

#include <QToolBar>

class CMyMdiSubWindow;
class CSealBase;
class QGraphicsItem;

// The quick-property toolbar of the single selected seal (second toolbar row). The main
// window tells it which document is active and what is selected.
class CToolBarInMenu : public QToolBar
{
    Q_OBJECT
public:
    CToolBarInMenu();

    // Remembers the document (or none) and loads its single selected item.
    void OnSubWindowActivated(CMyMdiSubWindow* window);
    // Loads the item: a seal is shown and edited, anything else (none, a group) is not.
    void OnCurSelectedSeal(QGraphicsItem* item);

    CMyMdiSubWindow* document() const { return pWindow; }
    CSealBase* seal() const { return pSeal; }

private:
    CMyMdiSubWindow* pWindow = nullptr;
    CSealBase* pSeal = nullptr;
};
