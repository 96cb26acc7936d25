#pragma once

#include <QColor>
#include <QFile>
#include <QGraphicsItem>
#include <QImage>
#include <QList>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "model/SealTypes.h"

class CustomRulerWidget;
class LabelGraphicsView;
class QMenu;
class QPrinter;

// One open document: the canvas view between a horizontal and a vertical ruler, the
// document's file and current colour. The rest of the program acts on a document through
// this window, which relays the view's notifications as its own signals.
class CMyMdiSubWindow : public QMdiSubWindow
{
    Q_OBJECT
public:
    CMyMdiSubWindow();
    ~CMyMdiSubWindow() override;

    // Forwarders to the view.
    void pasteSeals(QList<QGraphicsItem*>& items);
    bool EnableUndo();
    bool EnableRedo();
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
    void delSelectedSeal();
    void delAllSeal();
    void selectedItemToTop();
    void selectedToBottom();
    bool bItemAtLayerTop(QGraphicsItem* item);
    bool bItemAtLayerBottom(QGraphicsItem* item);
    int getSealNum();
    void setContextMenu(QMenu* itemMenu, QMenu* pageMenu);
    void setPageSize(QSizeF size);
    QSizeF getPageSize();
    QGraphicsItem* getCurSelectSingleSeal();
    QRectF getSelectedBround();
    void setDocModidy(bool modified);
    bool docIsModify();
    void updateView();
    void reFreshRuler();
    void setPageViewMode(bool b);
    void setViewScale(float f);
    float getViewScale();
    void setRulerVisible(bool visible);
    bool isRulerShow();
    void setHorizScrollBarVisible(bool visible);
    bool horizScrollBarVisible();
    void setVerizScrollBarVisible(bool visible);
    bool verizScrollBarVisible();

    // Items.
    QList<QGraphicsItem*> getAllSeals();
    QList<QGraphicsItem*> getSelectedItems();

    // Files. Each returns whether it did what was asked (false when cancelled or failed),
    // so a caller can discard an empty window after a failed open.
    bool save();
    bool saveAs();
    bool openFile();
    bool saveAsTemp();
    bool openTemFile();

    // Printing and selection images.
    void print(QPrinter* printer);
    QImage selectedItemsToImg(int resolution, bool antialias, bool transparent);
    QPixmap selectedItemsToImg(int w, int h, bool antialias, bool transparent);

    QString documentPath() const { return docFile.fileName(); }
    // The name a print carries (the job in the printer queue, a PDF's title and file): the
    // document's file name, or its title ("文件1.kvz") before it has a file.
    QString printName() const;
    LabelGraphicsView* getView() const { return view; }
    CustomRulerWidget* horizontalRuler() const { return horizRuler; }
    CustomRulerWidget* verticalRuler() const { return vertRuler; }

    QColor curColor;  // colour for new ready-made seals and image elements

signals:
    void docModied(CMyMdiSubWindow* pMyMdiSubWindow);
    void selectionChanged();
    void MouseAtPageMove(QPointF ptF);
    void ViewOperateFinish(CMyMdiSubWindow* pMyMdiSubWindow);
    // The window is going; sent once, while it and every item on its page are still whole: as
    // it is closed when closing deletes it, else as it is destroyed. Whoever holds the window or
    // one of its items drops it here: afterwards the area brings another page to the front, and
    // Qt's own destructors still send signals; nothing may reach this window or its items then.
    void closing(CMyMdiSubWindow* pMyMdiSubWindow);

public slots:
    void OnUnDo();
    void OnReDo();
    void OnZuHeSeal();
    void OnMouseMove(QPointF ptF);
    void OnViewOperatedFinish(OPerateOb opOject);
    void OnCreateObject(SEAL_TYPE sealType, QColor clr);
    void OnPressViewCmd(ViewOPCommand viewCmd);
    void OnInsertTemSeal(QList<QGraphicsItem*> lst);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Writes the page to path; on success it becomes the document's file and the document is
    // saved, on failure the user is told and the document stays modified without a file.
    bool writeDocumentTo(const QString& path);
    // Asks for a file and adds its items; false when cancelled or the file does not read.
    bool openInto(const QString& caption, const QString& filter, bool templateLibrary);
    // Sends closing, the first time only.
    void announceEnd();

    QFile docFile;
    QWidget* pageWidget = nullptr;
    CustomRulerWidget* horizRuler = nullptr;
    CustomRulerWidget* vertRuler = nullptr;
    LabelGraphicsView* view = nullptr;
    bool endAnnounced = false;
};
