#include "app/QMyListWidgetBase.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDataStream>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include "model/SealItemList.h"
#include "model/SealDialogs.h"
#include "model/SealPlatform.h"

namespace {

class RowDelegate;
// The delegate measuring a row, which needs only the size of the row's icon; null otherwise.
const RowDelegate* g_measuring = nullptr;

// Laying the list out measures rows; rows whose icon is made on demand answer with a blank icon
// of the same size meanwhile.
class RowDelegate : public QStyledItemDelegate
{
public:
    explicit RowDelegate(QObject* parent) : QStyledItemDelegate(parent)
    {
        QPixmap pixmap(QMyListWidgetBase::kShownSide, QMyListWidgetBase::kShownSide);
        pixmap.fill(Qt::transparent);
        blank = QIcon(pixmap);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QScopedValueRollback<const RowDelegate*> measuring(g_measuring, this);
        return QStyledItemDelegate::sizeHint(option, index);
    }

    QIcon blank;
};

}  // namespace

DeferredIconRow::DeferredIconRow(const QString& text, QListWidget* list, std::function<QIcon()> makeIcon)
    : QListWidgetItem(text, list), make(std::move(makeIcon))
{
}

QVariant DeferredIconRow::data(int role) const
{
    if (role != Qt::DecorationRole)
        return QListWidgetItem::data(role);
    if (make) {
        if (g_measuring)
            return g_measuring->blank;
        const std::function<QIcon()> once = std::move(make);
        make = nullptr;
        icon = once();
    }
    return icon;
}

void DeferredIconRow::setData(int role, const QVariant& value)
{
    if (role == Qt::DecorationRole) {
        // An icon set from outside replaces the one still to be made.
        make = nullptr;
        icon = qvariant_cast<QIcon>(value);
    }
    QListWidgetItem::setData(role, value);
}

QMyListWidgetBase::QMyListWidgetBase(QWidget* parent) : QListWidget(parent), popMenu(new QMenu(this))
{
    setItemDelegate(new RowDelegate(this));
    setDragDropMode(QAbstractItemView::DragOnly);
    setDragEnabled(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setSpacing(4);
    setViewMode(QListView::IconMode);
    setMaximumWidth(220);
    setIconSize(QSize(kShownSide, kShownSide));
    setUniformItemSizes(true);
    setStyleSheet(QStringLiteral(
        "QListWidget::item:hover{border:1px solid;border-color:rgb(0,0,255);}"
        "QListWidget::item:selected{margin-top:3px;border:2px solid rgb(0,0,255);}"
        "QListWidget::item{border:1px solid;border-color:rgb(181,164,11);}"));
    // The selected row has a frame but no fill: its name keeps the text colour, which the
    // selection's white would make unreadable on the list's white.
    QPalette shown = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        shown.setBrush(group, QPalette::HighlightedText, shown.brush(group, QPalette::Text));
    setPalette(shown);
    connect(this, &QListWidget::currentRowChanged, this, [this] { updateMenuState(); });
}

QMyListWidgetBase::~QMyListWidgetBase()
{
    // The subclass's entries are gone by now; the view's own teardown may still move the row.
    disconnect(this, &QListWidget::currentRowChanged, this, nullptr);
}

QString QMyListWidgetBase::rowPath(int row) const
{
    const QListWidgetItem* it = item(row);
    return it ? it->data(PathRole).toString() : QString();
}

QAction* QMyListWidgetBase::addMenuAction(const QString& text, const char* barSlot, const QKeySequence& key)
{
    auto* action = new QAction(text, this);
    popMenu->addAction(action);
    if (!key.isEmpty()) {
        // The list's own key, not the window's: two lists share Ctrl+Ins.
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        addAction(action);
    }
    // The entries are the bar's commands; a list standing alone (tests) has nothing to run.
    QWidget* bar = parentWidget();
    const QByteArray slot = QMetaObject::normalizedSignature(barSlot);
    if (bar && bar->metaObject()->indexOfSlot(slot.constData()) >= 0)
        connect(action, SIGNAL(triggered()), bar, QByteArray("1" + slot).constData());
    return action;
}

void QMyListWidgetBase::runContextMenu(QMouseEvent* event)
{
    setCurrentItem(itemAt(event->position().toPoint()));
    updateMenuState();
    SealDialogs::instance().execMenu(popMenu, event->globalPosition().toPoint());
}

QList<QGraphicsItem*> QMyListWidgetBase::getCurItem()
{
    return {};
}

void QMyListWidgetBase::performDrag()
{
    const QList<QGraphicsItem*> items = getCurItem();
    if (items.isEmpty())
        return;
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s.setVersion(kSealStreamVersion);
        s << items;
    }
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("LibItem"), bytes);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    execDrag(drag);
    drag->deleteLater();
    // The drop target built its own items from the bytes.
    qDeleteAll(items);
}

void QMyListWidgetBase::execDrag(QDrag* drag)
{
    drag->exec(Qt::CopyAction);
}

void QMyListWidgetBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        runContextMenu(event);
    if (event->button() == Qt::LeftButton) {
        const QPoint pos = event->position().toPoint();
        if (itemAt(pos))
            startPos = pos;
    }
    QAbstractItemView::mousePressEvent(event);
}

void QMyListWidgetBase::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint pos = event->position().toPoint();
        if ((pos - startPos).manhattanLength() >= QApplication::startDragDistance())
            performDrag();
    }
    QListView::mouseMoveEvent(event);
}

void QMyListWidgetBase::startDrag(Qt::DropActions)
{
}
