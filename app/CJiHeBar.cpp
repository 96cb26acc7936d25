#include "app/CJiHeBar.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QPixmap>
#include <QTabWidget>

#include "app/QIconListWidget.h"
#include "app/QSealSysWidget.h"
#include "app/QSealTmpListWidget.h"
#include "document/CMyMdiSubWindow.h"
#include "model/SealDialogs.h"
#include "model/SealLibraryFile.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "model/SealPlatform.h"

namespace {

QString libraryFolder(const char* name)
{
    return QDir(sealProgramDir()).filePath(QString::fromLatin1(name));
}

// The plain files of a folder beside the program that match a pattern in any letter case,
// sorted by name with letter case significant. A missing folder lists nothing.
QFileInfoList listFolder(const char* name, const QString& pattern)
{
    return QDir(libraryFolder(name)).entryInfoList({pattern}, QDir::Files, QDir::Name);
}

// Removes a file the bar listed from `folder`. Only a file directly in that folder is touched;
// one that is already gone counts as removed.
bool removeListedFile(const QString& path, const QString& folder)
{
    const QFileInfo info(path);
    if (path.isEmpty() || info.dir() != QDir(folder))
        return false;
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(path);
}

}  // namespace

CJiHeBar::CJiHeBar(QToolBar* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("CJiHeBar"));
    setWindowTitle(tr("印章库"));
    setAllowedAreas(Qt::LeftToolBarArea | Qt::RightToolBarArea);
    setFloatable(false);
    setMovable(false);
    setMinimumWidth(150);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    iconList = new QIconListWidget(this);
    tmpList = new QSealTmpListWidget(this);
    sysList = new QSealSysWidget(this);

    tabWidget = new QTabWidget(this);
    tabWidget->setMaximumWidth(185);
    tabWidget->setTabPosition(QTabWidget::East);
    tabWidget->addTab(iconList, tr("徽标库"));
    tabWidget->addTab(tmpList, tr("扩展印章集"));
    tabWidget->addTab(sysList, tr("系统印章集"));
    addWidget(tabWidget);
    tabWidget->setCurrentIndex(2);

    loadIcons();
    loadLib();
    loadSysLib();

    // Connected after choosing the first tab, so the bar starts with its construction sizes.
    connect(tabWidget, &QTabWidget::currentChanged, this, &CJiHeBar::OnTabChange);
    connect(iconList, &QListWidget::itemDoubleClicked, this, &CJiHeBar::onItemDoubleClicked);
}

void CJiHeBar::loadIcons()
{
    for (int r = 0; r < QIconListWidget::kBuiltinIcons; ++r)
        iconList->addBuiltinIcon(r);
    for (const QFileInfo& file : listFolder("SealIcons", QStringLiteral("*.gif")))
        iconList->addUserIcon(file);
}

void CJiHeBar::loadLib()
{
    for (const QFileInfo& file : listFolder("SealLibs", QStringLiteral("*.kvzl"))) {
        // The preview is read when the row is first painted or asked for.
        const QString path = file.filePath();
        auto* row = new DeferredIconRow(file.fileName(), tmpList, [path] { return getImgFromLibFile(path); });
        row->setData(QMyListWidgetBase::PathRole, path);
    }
}

void CJiHeBar::loadSysLib()
{
    for (int i = 0; i < QSealSysWidget::kRows; ++i) {
        auto* row = new QListWidgetItem(sysList);
        row->setIcon(sysList->previewIcon(QSealSysWidget::sealTypeOfRow(i)));
    }
}

QIcon CJiHeBar::getImgFromLibFile(QString path)
{
    // Only the preview, at the size the template list shows it: the items are read when the
    // user inserts or drags the library.
    const QPixmap preview = readSealLibPreview(path, QSize(QMyListWidgetBase::kShownSide, QMyListWidgetBase::kShownSide));
    return preview.isNull() ? QIcon() : QIcon(preview);
}

QList<QGraphicsItem*> CJiHeBar::getlstFromLibFile(QString path)
{
    return QSealTmpListWidget::getlstFromLibFile(path);
}

void CJiHeBar::OnSubWindowActivated(CMyMdiSubWindow* doc)
{
    disconnect(curWindowClosing);
    if (doc)
        curWindowClosing =
            connect(doc, &CMyMdiSubWindow::closing, this, [this] { OnSubWindowActivated(nullptr); });
    curWindow = doc;
    iconList->OnSubWindowActivated(doc);
    tmpList->OnSubWindowActivated(doc);
    sysList->OnSubWindowActivated(doc);
}

void CJiHeBar::showStyle(CJiHeBar::STYLE style)
{
    switch (style) {
    case STYLE_ICON:
        tabWidget->setCurrentIndex(0);
        break;
    case STYLE_LIB:
        tabWidget->setCurrentIndex(1);
        break;
    case STYLE_SYS:
        tabWidget->setCurrentIndex(2);
        break;
    }
    setVisible(true);
}

bool CJiHeBar::showsTab(int index) const
{
    // The bar's own visibility, so the answer holds while the main window is minimised.
    return !isHidden() && tabWidget->currentIndex() == index;
}

bool CJiHeBar::isShowIconBarStyle() const
{
    return showsTab(0);
}

bool CJiHeBar::isShowLibBarStyle() const
{
    return showsTab(1);
}

bool CJiHeBar::isShowSysLibBarStyle() const
{
    return showsTab(2);
}

void CJiHeBar::setVisible(bool visible)
{
    QToolBar::setVisible(visible);
    emit statusChange();
}

void CJiHeBar::OnUseIcon()
{
    if (!curWindow)
        return;
    auto* seal = dynamic_cast<CSealBase*>(curWindow->getCurSelectSingleSeal());
    const QString path = iconList->picturePath(iconList->currentRow());
    // A picture that cannot be read leaves the seal as it was (the user is told).
    if (!seal || path.isEmpty() || !seal->sealIcon.LoadIconBmp(path))
        return;
    seal->sealIcon.setColorFromPen(true);
    seal->sealIcon.bShow = true;
    seal->sealIcon.bStar = false;
    // Also drops the seal's raster, which still shows the old icon.
    curWindow->setDocModidy(true);
    curWindow->updateView();
}

bool CJiHeBar::confirmDelete(const QString& text)
{
    return SealDialogs::instance().askYesNo(nullptr, QMessageBox::Question, tr("警告"), text);
}

void CJiHeBar::deleteRows(QListWidget* list, const QString& folder, int first, bool onlyOne)
{
    QStringList kept;
    int row = first;
    for (int left = onlyOne ? 1 : list->count() - first; left > 0; --left) {
        const QString path = list->item(row)->data(QMyListWidgetBase::PathRole).toString();
        if (removeListedFile(path, folder)) {
            delete list->takeItem(row);
        } else {
            kept << path + tr("文件删除出错！");
            ++row;
        }
    }
    if (!kept.isEmpty())
        SealDialogs::instance().showMessage(nullptr, QMessageBox::Warning, tr("警告"), kept.join(QLatin1Char('\n')));
}

void CJiHeBar::deleteCurrentRow(QListWidget* list, int firstUserRow, const QString& question,
                                const QString& folder)
{
    const int row = list->currentRow();
    if (row < firstUserRow || row < 0)
        return;
    if (confirmDelete(question + list->item(row)->text() + tr("吗？")))
        deleteRows(list, folder, row, true);
}

void CJiHeBar::OnDelIcon()
{
    deleteCurrentRow(iconList, QIconListWidget::kBuiltinIcons, tr("确定要删除图符："), libraryFolder("SealIcons"));
}

void CJiHeBar::OnDelAllIcon()
{
    if (!confirmDelete(tr("确定要删除全部扩展图符吗？")))
        return;
    deleteRows(iconList, libraryFolder("SealIcons"), QIconListWidget::kBuiltinIcons, false);
}

void CJiHeBar::OnDelTmp()
{
    deleteCurrentRow(tmpList, 0, tr("确定要删除模版："), libraryFolder("SealLibs"));
}

void CJiHeBar::OnDelAllTmp()
{
    if (!confirmDelete(tr("确定要删除全部模版吗？")))
        return;
    deleteRows(tmpList, libraryFolder("SealLibs"), 0, false);
}

void CJiHeBar::OnCloseBar()
{
    setVisible(false);
    emit statusChange();
}

void CJiHeBar::OnInsTmp()
{
    if (!curWindow || tmpList->currentRow() < 0)
        return;
    const QList<QGraphicsItem*> items = tmpList->readRowItems(tmpList->currentRow());
    // A library that does not read cleanly inserts nothing, and leaves a pending placement be.
    if (!items.isEmpty())
        emit insertTempSeal(items);
}

void CJiHeBar::OnInsSysSeal()
{
    if (!curWindow)
        return;
    const int type = QSealSysWidget::sealTypeOfRow(sysList->currentRow());
    if (!type)
        return;
    QGraphicsItem* made = createSeal(type);
    auto* seal = dynamic_cast<CSealBase*>(made);
    if (!seal) {
        delete made;  // a kind not built yet
        return;
    }
    seal->SetColor(curWindow->curColor);
    emit insertTempSeal({seal});
}

void CJiHeBar::OnTabChange(int index)
{
    if (index == 0) {
        setMaximumWidth(140);
        iconList->setMaximumWidth(120);
        tmpList->setMaximumWidth(120);
        sysList->setMaximumWidth(120);
        iconList->setIconSize(QSize(80, 80));
    } else {
        setMaximumWidth(350);
        tmpList->setMaximumWidth(260);
        sysList->setMaximumWidth(260);
        tmpList->setIconSize(QSize(120, 120));
    }
    emit statusChange();
}

void CJiHeBar::onItemDoubleClicked(QListWidgetItem*)
{
    if (tabWidget->currentIndex() == 0)
        OnUseIcon();
}
