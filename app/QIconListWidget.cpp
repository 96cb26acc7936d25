#include "app/QIconListWidget.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

#include "model/CIcon.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "model/SealPictures.h"
#include "model/SealPlatform.h"


QIconListWidget::QIconListWidget(QWidget* parent) : QMyListWidgetBase(parent)
{
    // Rows leave this list only through the library drag, which carries an image element.
    setDragEnabled(false);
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
    // The picture is decoded, scaled down to the shown size, when the row is first painted.
    const QString path = file.filePath();
    auto* row = new DeferredIconRow(file.fileName(), this, [path] {
        const QImage picture = readPictureFile(path, QSize(kShownSide, kShownSide));
        return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
    });
    row->setData(PathRole, path);
}

void QIconListWidget::addBuiltinIcon(int row)
{
    new DeferredIconRow(QString(), this, [row] { return loadSealIcon(builtinThumbnailPath(row)); });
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
