#pragma once

#include <QColor>
#include <QCursor>
#include <QGraphicsView>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "document/CMyScene.h"
#include "model/SealTypes.h"

class CEditRecord;
class CRecordCtrl;
class CSealBase;
class CZhuHeSeal;
class QGraphicsItem;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMenu;
class QMouseEvent;
class QRegion;

// The canvas of one document. It owns the scene with the document's items, the undo history and
// the items waiting to be placed, keeps the layer order of the items, and offers the edits that
// the document window, the main window's commands and the undo records make on them.
//
// Layer order: the top-level items (seals and groups, not group members), the item added last
// first, at layer 0. Layer 0 lies on top: it is painted last and hit first. Files store this
// order, and the selection is always taken in it.
class LabelGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    // The tool in use and the state of a drag.
    enum ProcessMode
    {
        PM_SELECT = 0,
        PM_PLACE = 1,
        PM_PAN = 2,
        PM_ZOOM_IN = 3,
        PM_ZOOM_OUT = 4,
        PM_MOVE = 5,
        PM_RUBBER_BAND = 6,
        PM_SIZE_LU = 7,
        PM_SIZE_UM = 8,
        PM_SIZE_RU = 9,
        PM_SIZE_RM = 10,
        PM_SIZE_RB = 11,
        PM_SIZE_BM = 12,
        PM_SIZE_LB = 13,
        PM_SIZE_LM = 14
    };

    explicit LabelGraphicsView(QWidget* parent = nullptr);
    ~LabelGraphicsView() override;

    // --- page and zoom ---
    void setContextMenu(QMenu* item, QMenu* page);
    // The one zoom setter: kept within kMinScale..kMaxScale, then ScaleChanged.
    void setScale(float f);
    float getScale() const { return scale; }
    void setPageSize(QSizeF s);
    QSizeF getPageSize() const { return pageSize; }
    void setPageViewMode(bool b);
    CMyScene* getScene() { return &scene; }
    const CMyScene* getScene() const { return &scene; }

    // --- selection ---
    // The selected items in layer order, so that "the first selected item" is the same in every
    // run. Taken from the scene's selected set, so it costs what the selection holds, not the page.
    QList<QGraphicsItem*> getSelectedItems() const;
    // Union of the selected items' bounding rectangles; (0, 0, 0, 0) when nothing is selected.
    // Kept while the selection, the layers and every seal's look and place stay as they were:
    // the rulers and the mouse ask for it on every move.
    QRectF getSelectedBround() const;
    // The selected seal or group when exactly one item is selected, else null.
    QGraphicsItem* getCurSelectSingleSeal() const;
    void clearSelectSealFlag();
    // Refreshes the selection frame (none for one seal, so its handles show) and repaints
    // what changed on the page.
    void update();
    using QGraphicsView::update;

    // --- modified flag and undo ---
    void setDocModify(bool b);
    bool docIsModify() const;
    void reflashMainMenu();
    // For records whose change is already made (the property editor's): takes ownership.
    void recordOperate(CEditRecord* r);
    bool EnableUndo() const;
    bool EnableRedo() const;
    bool Undo();
    bool Redo();
    CRecordCtrl* getRecordCtrl() const { return recordCtrl; }

    // --- items and layers ---
    // The top-level items in layer order (CMyScene::layerItems). Painting, hit testing and
    // saving take this order; the scene's item lists follow no stacking order.
    QList<QGraphicsItem*> getLayerItems() const;
    int getItemLayer(QGraphicsItem* item) const;
    // Exchanges the item with the one at layer n; returns n, or -1 when nothing changed.
    int setItemLayer(QGraphicsItem* item, int n);
    int getGraphicsItemNum() const;
    // Adds the items, movable and selectable, in list order: the list's last item ends at layer 0.
    void addSealItems(QList<QGraphicsItem*>& list);
    void removeAllItems();
    void removeSelectedItems();
    void removeItem(QGraphicsItem* item);
    void addZuHeSeal(CZhuHeSeal* group);
    // Takes those of the items that are top-level items of the page out of it, without deleting
    // them. On return items holds the ones taken, in their former layer order, and the result
    // their former layers. No signal.
    QList<int> takeOutItems(QList<QGraphicsItem*>& items);
    // Puts items that are out of the page back at the given layers (ascending), the others
    // keeping their order around them. No signal.
    void putBackItems(const QList<QGraphicsItem*>& items, const QList<int>& layers);
    // An item that has left the page for good but that undo records may still name (an emptied
    // group): the view deletes it when it closes, after the undo history.
    void retireItem(QGraphicsItem* item);

    // --- undoable edits of the selection ---
    void selectedItemOffset(QPointF& offset);
    void setSelectedSameXY();
    void setSelectedSameLeft();
    void setSelectedSameRight();
    void setSelectedSameTop();
    void setSelectedSameBottom();
    void setSelectedSameX();
    void setSelectedSameY();
    void setSelectedSamePageLeft();
    void setSelectedSamePageRight();
    void setSelectedSamePageTop();
    void setSelectedSamePageBottom();
    void setSelectedItemColor(QColor c);
    void selectedItemToTop();
    void selectedToBottom();
    // frame: a handle frame, the item's bounding rectangle dragged (scene units).
    void setSelectedItemSize(QRectF& frame);
    void delSelectedSeal();
    void delAllSeal();

    // --- mouse tools, hit testing and placement: added with the canvas tools ---
    // Zoom factors the canvas keeps to, whoever asks: the tool, the zoom box or the menu.
    static constexpr float kMinScale = 0.25f;
    static constexpr float kMaxScale = 10.0f;
    // Step of one click of the zoom tools.
    static constexpr float kScaleStep = 0.25f;

    void setViewOp(ProcessMode m);
    ProcessMode getViewOp() const { return processMode; }
    // Whether the viewport point p lies over the page (anywhere when the page view is off).
    bool bPosAtPageRect(QPoint p) const;
    void visibleHorizScrollBar(bool visible);
    void visibleVerizScrollBar(bool visible);
    // Clears the selection and selects the top-level item under pt (scene units), taking
    // layer 0 first; returns it, or null when there is none.
    QGraphicsItem* selectedItem(QPointF pt);
    // Selects every item the band holds whole or that holds a band corner (a member selects its
    // group); returns the selected items.
    QList<QGraphicsItem*> setSelectedItems(QRectF band);
    // The resize mode of the handle of a single selection under pt, else PM_SELECT.
    ProcessMode processAnchorSize(QPointF pt) const;
    // The hover cursor of the handle of a single selection under pt, else the arrow.
    Qt::CursorShape getMouseShape(QPointF pt) const;
    // Opens the item menu for a right click inside the selection, else the page menu.
    void processContextMenu(QMouseEvent* e);

    // Placement: producers fill the placement list (the view owns its items until they are
    // placed); the next left click puts them on the page centred on the click point.
    // Kinds 1 to 40 only: a group is never made empty.
    void CreateSeal(SEAL_TYPE type, QColor color);
    void InsertTemSeal(QList<QGraphicsItem*> items);
    // Independent copies of the seals and groups of the list; the list is left as it is.
    void pasteSeals(QList<QGraphicsItem*>& list);
    void clearCreatObjLst();
    const QList<QGraphicsItem*>& getCreatObjLst() const { return creatObjLst; }
    // Moves the items so the mean of their centres lies on pt (mm).
    void setCenterPoint(QList<QGraphicsItem*> list, QPointF& pt);
    // Puts the items on the page centred on pt (scene units), movable and selectable.
    void createSealObj(QList<QGraphicsItem*> list, QPointF pt);

signals:
    void MouseAtPageMove(QPointF pt);
    void selectionChanged();
    void OperateFinish(OPerateOb opOject);
    // A record is about to join the undo list (an applied one has made its change already).
    // Edits that an open property page has not handed over yet must come before it.
    void recordComing();
    // Every zoom change, from any caller, with the factor the view now has.
    void ScaleChanged(float f);

protected:
    // The canvas and the seals where the viewport is exposed, then the selection marking over
    // them. Qt's own pass over the items is left out: they paint nothing.
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // Paints the canvas and the seals meeting the region onto a painter set up for the viewport.
    void paintPage(QPainter* painter, const QRegion& region);
    // Repaints what the viewport shows of rect (scene units; all of it for a null rectangle).
    void repaintScenePart(const QRectF& rect);
    void leftPress(const QPointF& pt, const QPoint& viewportPos);
    // Shows the placement list's frame centred on pt (scene units).
    void followPointer(const QPointF& pt);
    void setViewportCursor(const QCursor& c);
    void initScene();
    void applyScale();
    // Adds a record whose constructor has made its change, and reports the change.
    void addAppliedRecord(CEditRecord* r);
    // Builds Record(this, selection) when at least `minimum` items are selected.
    template <class Record> void applyToSelection(int minimum);

    CRecordCtrl* recordCtrl; // owned
    QCursor zoomOutCursor;
    QCursor zoomInCursor;
    QMenu* itemMenu = nullptr;              // right click inside the selection; not owned
    QMenu* pageMenu = nullptr;              // right click elsewhere; not owned
    QSizeF pageSize = QSizeF(21000, 29700); // scene units
    QRectF frameRect;                       // the rectangle the current tool drags
    QPointF lastPt;                         // scene position at the press
    QPoint pressPos;                        // viewport position at the press
    bool bPressed = false;
    float scale = 1.0f; // zoom factor
    CMyScene scene;
    ProcessMode processMode = PM_SELECT;
    QList<QGraphicsItem*> creatObjLst;  // items waiting to be placed; owned
    QList<QGraphicsItem*> retiredItems; // owned; see retireItem
    // The selection as last taken, and what it was taken from (see getSelectedBround).
    struct SelectionMemo
    {
        quint64 selection = 0;  // CMyScene::selectionGeneration
        quint64 layers = 0;     // CMyScene::layerGeneration
        quint64 look = 0;       // sealLookGeneration
        quint64 place = 0;      // sealPlaceGeneration
        quint64 edit = 0;       // CMyScene::editGeneration
        bool itemsKept = false;
        bool boundKept = false;
        QList<QGraphicsItem*> items;
        QRectF bound;
    };
    mutable SelectionMemo selectionMemo;
};
