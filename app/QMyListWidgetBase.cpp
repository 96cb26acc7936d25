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
#include <QPainter>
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
    static constexpr int kFrame = 1;
    static constexpr int kSelectedFrame = 2;
    static constexpr int kSelectedDrop = 3;

    explicit RowDelegate(QObject* parent) : QStyledItemDelegate(parent)
    {
        QPixmap pixmap(QMyListWidgetBase::kShownSide, QMyListWidgetBase::kShownSide);
        pixmap.fill(Qt::transparent);
        blank = QIcon(pixmap);
    }

    // Room for the one-pixel frame every row has.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QScopedValueRollback<const RowDelegate*> measuring(g_measuring, this);
        return QStyledItemDelegate::sizeHint(option, index) + QSize(2 * kFrame, 2 * kFrame);
    }

    // Each row is framed: olive, blue under the pointer, and the current selection in a thicker
    // blue frame set a little lower. The row's icon and name are laid out inside the frame.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const bool selected = opt.state & QStyle::State_Selected;
        const int width = selected ? kSelectedFrame : kFrame;
        QRect box = opt.rect;
        if (selected)
            box.setTop(box.top() + kSelectedDrop);
        const QColor colour = selected || (opt.state & QStyle::State_MouseOver) ? QColor(0, 0, 255) : QColor(181, 164, 11);
        painter->fillRect(QRect(box.left(), box.top(), box.width(), width), colour);
        painter->fillRect(QRect(box.left(), box.bottom() - width + 1, box.width(), width), colour);
        painter->fillRect(QRect(box.left(), box.top() + width, width, box.height() - 2 * width), colour);
        painter->fillRect(QRect(box.right() - width + 1, box.top() + width, width, box.height() - 2 * width), colour);

        opt.rect = box.adjusted(width, width, -width, -width);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // The frame is the row's only background: the style's selection fill is left out, so a
        // selected row's name keeps the colour of the others. The focus frame is drawn below in
        // the row's own colours.
        QStyleOptionViewItem content = opt;
        content.palette.setBrush(QPalette::Highlight, Qt::transparent);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            content.palette.setBrush(group, QPalette::HighlightedText, opt.palette.brush(group, QPalette::Text));
        content.state &= ~QStyle::State_HasFocus;
        style->drawControl(QStyle::CE_ItemViewItem, &content, painter, widget);
        if (opt.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(opt);
            focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            const QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
            focus.backgroundColor = opt.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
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
    // The delegate frames the rows as they are hovered and selected; the rows lie on the viewport,
    // which is the widget under the pointer.
    viewport()->setAttribute(Qt::WA_Hover);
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
