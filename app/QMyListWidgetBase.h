#pragma once

#include <QGraphicsItem>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QListWidget>
#include <QPoint>
#include <QPointer>

#include <functional>

#include "document/CMyMdiSubWindow.h"

class QDrag;
class QMenu;

// A row whose icon is made the first time it is wanted other than to measure the row, that is
// when the list paints the row or someone asks for the icon: a list on a tab not shown reads
// none of its pictures. Measuring sees a blank icon of the largest shown size.
class DeferredIconRow : public QListWidgetItem
{
public:
    DeferredIconRow(const QString& text, QListWidget* list, std::function<QIcon()> make);

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;

private:
    mutable std::function<QIcon()> make;  // empty once the icon is made
    mutable QIcon icon;
};

// Base of the library bar's three lists: rows shown as large icons, a context menu that the
// subclass fills, and a drag that carries fresh items for the current row as "LibItem" data,
// which a document view turns into items of its own.
class QMyListWidgetBase : public QListWidget
{
    Q_OBJECT
public:
    // Each row keeps the exact path of the file it lists under this role.
    static constexpr int PathRole = Qt::UserRole;
    // The side of the largest icon the lists show; their pictures are read at most this large.
    static constexpr int kShownSide = 120;

    explicit QMyListWidgetBase(QWidget* parent);
    ~QMyListWidgetBase() override;

    // The active document as the bar last handed it over; null for none.
    void OnSubWindowActivated(CMyMdiSubWindow* doc)
    {
        curWindow = doc;
        updateMenuState();
    }
    CMyMdiSubWindow* currentDocument() const { return curWindow; }
    // The file a row lists (empty for a row without one).
    QString rowPath(int row) const;

    // Fresh items for the current row; the caller owns them. Empty when the row gives nothing.
    virtual QList<QGraphicsItem*> getCurItem();
    // Drags the current row's items out of the list; returns when the drag is over.
    void performDrag();

    QMenu* contextMenu() const { return popMenu; }
    QPoint dragStartPos() const { return startPos; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The list's own drag is the only one: the view's standard drag would follow it at once with
    // row data no document accepts.
    void startDrag(Qt::DropActions supportedActions) override;
    // Runs the drag (tests replace it, since a real drag waits for the pointer).
    virtual void execDrag(QDrag* drag);
    // A right press runs the context menu first: the row under the pointer (or none) becomes current, the menu entries are
    // enabled for it and the menu runs; a chosen entry's command has run when this returns.
    void runContextMenu(QMouseEvent* event);
    // Enables the menu entries for the current row and the active document. The entries' keys
    // work while the list has focus, so the state follows every change of either.
    virtual void updateMenuState() {}
    // Adds an entry whose trigger runs the bar's command of that name (the list's parent); its
    // key, if any, works while the list has focus.
    QAction* addMenuAction(const QString& text, const char* barSlot, const QKeySequence& key = {});

    QPoint startPos;  // viewport pixels of the last left press that hit a row
    QMenu* popMenu = nullptr;
    // A document may close before the bar hears of the next activation.
    QPointer<CMyMdiSubWindow> curWindow;
};
