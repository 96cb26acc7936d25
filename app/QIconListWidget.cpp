#include "app/QIconListWidget.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include "model/CIcon.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "model/SealPictures.h"

namespace {

// The largest icon the bar's lists show.
constexpr int kShownSide = 120;

class RowDelegate;
// The delegate measuring a row, which needs only the size of the row's icon; null otherwise.
const RowDelegate* g_measuring = nullptr;

// Laying the list out measures every row; the user's rows answer with a blank icon of the same
// size meanwhile.
class RowDelegate : public QStyledItemDelegate
{
public:
    explicit RowDelegate(QObject* parent) : QStyledItemDelegate(parent)
    {
        QPixmap pixmap(kShownSide, kShownSide);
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

// A user's picture row: the picture is decoded, scaled down to the shown size, the first time
// its icon is asked for other than to measure the row, that is when the list paints the row.
class UserIconRow : public QListWidgetItem
{
public:
    UserIconRow(const QFileInfo& file, QListWidget* list) : QListWidgetItem(file.fileName(), list)
    {
        setData(QMyListWidgetBase::PathRole, file.filePath());
    }

    QVariant data(int role) const override
    {
        if (role != Qt::DecorationRole)
            return QListWidgetItem::data(role);
        if (!decoded) {
            if (g_measuring)
                return g_measuring->blank;
            decoded = true;
            const QString path = QListWidgetItem::data(QMyListWidgetBase::PathRole).toString();
            const QImage picture = readPictureFile(path, QSize(kShownSide, kShownSide));
            if (!picture.isNull())
                icon = QIcon(QPixmap::fromImage(picture));
        }
        return icon;
    }

private:
    mutable bool decoded = false;
    mutable QIcon icon;
};

}  // namespace

QIconListWidget::QIconListWidget(QWidget* parent) : QMyListWidgetBase(parent)
{
    // Rows leave this list only through the library drag, which carries an image element.
    setDragEnabled(false);
    setItemDelegate(new RowDelegate(this));
    useAct = addMenuAction(tr("使用该徽标\tCtrl+U"), "OnUseIcon()", QKeySequence(Qt::CTRL | Qt::Key_U));
    // The key the entry shows.
    delAct = addMenuAction(tr("删除选定扩展徽标\tCtrl+E"), "OnDelIcon()", QKeySequence(Qt::CTRL | Qt::Key_E));
    delAllAct = addMenuAction(tr("删除所有扩展徽标"), "OnDelAllIcon()");
    closeAct = addMenuAction(tr("关闭徽标集(&I)"), "OnCloseBar()");
    updateMenuState();
}

QString QIconListWidget::builtinThumbnailPath(int row)
{
    return QStringLiteral(":/icon/rc/icon/%1.gif").arg(2000 + row);
}

QString QIconListWidget::builtinPicturePath(int row)
{
    return QStringLiteral(":/icon/rc/icon/%1.gif").arg(3000 + row);
}

void QIconListWidget::addUserIcon(const QFileInfo& file)
{
    new UserIconRow(file, this);
}

QString QIconListWidget::picturePath(int row) const
{
    if (row < 0 || row >= count())
        return QString();
    return row < kBuiltinIcons ? builtinPicturePath(row) : rowPath(row);
}

QList<QGraphicsItem*> QIconListWidget::getCurItem()
{
    const QString path = picturePath(currentRow());
    if (path.isEmpty())
        return {};
    CIcon icon{QString()};
    // An element without its picture would erase the icon of the seal it is dropped on.
    if (!icon.LoadIconBmp(path))
        return {};
    icon.setColorFromPen(true);
    icon.bShow = true;
    icon.bStar = false;
    QGraphicsItem* made = createSeal(SEAL_IMAGE);
    auto* element = dynamic_cast<CSealBase*>(made);
    if (!element) {
        delete made;
        return {};
    }
    element->SetSealIcon(icon);
    return {element};
}

void QIconListWidget::updateMenuState()
{
    const int row = currentRow();
    const bool userRow = row >= kBuiltinIcons;
    useAct->setEnabled(curWindow && row >= 0);
    delAct->setEnabled(userRow);
    delAllAct->setEnabled(userRow);
    closeAct->setEnabled(true);
}
