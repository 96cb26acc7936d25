#include "document/CMyMdiSubWindow.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDataStream>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QIcon>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

#include "model/SealDialogs.h"
#include "model/SealLibraryFile.h"
#include "document/CustomRulerWidget.h"
#include "document/LabelGraphicsView.h"
#include "document/SelectionImageGeometry.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealItemList.h"
#include "model/SealPictures.h"
#include "model/SealPlatform.h"
#include "model/SealSaveFile.h"

namespace {

const char* const kDocumentSuffix = ".kvz";
const char* const kTemplateSuffix = ".kvzl";

// The zoom the canvas, the rulers and the zoom box all keep to.
constexpr float kMinZoom = 0.25f;
constexpr float kMaxZoom = 10.0f;

enum class ReadResult { Read, CannotOpen, BadFormat };

void showFileError(QWidget* parent, const QString& path, const QString& text)
{
    SealDialogs::instance().showMessage(parent, QMessageBox::Critical, QStringLiteral("警告"), path + text);
}

// Writes a file the program's reader was asked about first: one it would refuse is not written
// at all, so the file that was there keeps every byte and the user learns why.
bool writeReadableFile(QWidget* parent, const QString& path, const QByteArray& bytes, SealFileVerdict verdict)
{
    switch (verdict) {
    case SealFileVerdict::Readable:
        break;
    case SealFileVerdict::PicturesTooLarge:
        showFileError(
            parent, path,
            QStringLiteral("中的图像合计超过 %1 像素，超出了一个文件能打开的上限，保存后将无法再打开，"
                           "所以没有保存。请删去或缩小一些图像后再保存。")
                .arg(kMaxReadPicturePixels));
        return false;
    case SealFileVerdict::Unreadable:
        showFileError(parent, path,
                      QStringLiteral("中有超出程序读取范围的内容，保存后将无法再打开，所以没有保存。"));
        return false;
    }
    if (!writeFileSafely(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); })) {
        showFileError(parent, path, QStringLiteral("文件打开出错！"));
        return false;
    }
    return true;
}

// The file dialogs of this platform hand back the name as typed, so the kind's suffix is added
// here; otherwise the file would not show up in the open dialogs and the library bar.
QString withSuffix(const QString& path, const QString& suffix)
{
    if (path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    return path + suffix;
}

// Asks where to save, starting in folder (beside the program) with the proposed name; the
// answer carries the suffix, or is empty when the user cancelled.
QString askSavePath(QWidget* parent, const QString& folder, const QString& proposal, const QString& filter,
                    const QString& suffix)
{
    const QString path = SealDialogs::instance().getSaveFileName(
        parent, QStringLiteral("另存为"), sealProgramDir() + QLatin1Char('/') + folder + QLatin1Char('/') + proposal,
        filter);
    return path.isEmpty() ? QString() : withSuffix(path, suffix);
}

// The proposal of Save as and Save as template: the document's name without its extension.
QString baseNameOf(const QFile& file)
{
    return file.fileName().isEmpty() ? QString() : QFileInfo(file.fileName()).baseName();
}

// Reads a document (an item list and nothing else) or a template library (with the reader the
// library bar uses). Anything that does not read cleanly to its end is refused whole: the file
// comes from outside and a half-read page would look like the real one.
ReadResult readItemFile(const QString& path, bool templateLibrary, QList<QGraphicsItem*>& items)
{
    items.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::CannotOpen;
    if (templateLibrary)
        return readSealLibFile(path, nullptr, &items) ? ReadResult::Read : ReadResult::BadFormat;
    QDataStream s(&file);
    s.setVersion(kSealStreamVersion);
    s >> items;
    if (s.status() != QDataStream::Ok || !s.atEnd()) {
        qDeleteAll(items);
        items.clear();
        return ReadResult::BadFormat;
    }
    return ReadResult::Read;
}

// Draws items given in layer order so that layer 0 ends on top: on paper and in images just as
// on the canvas. A group draws its members.
void drawItems(QPainter* painter, const QList<QGraphicsItem*>& layerOrder)
{
    for (auto it = layerOrder.crbegin(); it != layerOrder.crend(); ++it) {
        if (auto* seal = dynamic_cast<CSealBase*>(*it))
            seal->DrawObject(painter);
        else if (auto* group = dynamic_cast<CZhuHeSeal*>(*it))
            group->drawObject(painter);
    }
}

}  // namespace

CMyMdiSubWindow::CMyMdiSubWindow() : curColor(Qt::red)
{
    setWindowIcon(loadSealIcon(QStringLiteral(":/mainBng/rc/mainImg/doc.png")));

    pageWidget = new QWidget(this);
    setWidget(pageWidget);

    view = new LabelGraphicsView;
    view->setFrameShape(QFrame::NoFrame);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view->setDragMode(QGraphicsView::RubberBandDrag);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);

    // The vertical ruler runs down the left edge, beside both the horizontal ruler and the view.
    vertRuler = new CustomRulerWidget(view, pageWidget, Qt::Vertical);
    horizRuler = new CustomRulerWidget(view, pageWidget, Qt::Horizontal);
    auto* rows = new QHBoxLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(vertRuler);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(horizRuler);
    column->addWidget(view);
    rows->addLayout(column);
    pageWidget->setLayout(rows);

    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, vertRuler, &CustomRulerWidget::changeVerZero);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, horizRuler,
            &CustomRulerWidget::changeHoriZero);
    connect(view, &LabelGraphicsView::MouseAtPageMove, this, &CMyMdiSubWindow::OnMouseMove);
    connect(view, &LabelGraphicsView::OperateFinish, this, &CMyMdiSubWindow::OnViewOperatedFinish);
    connect(view, &LabelGraphicsView::selectionChanged, this, &CMyMdiSubWindow::selectionChanged);
}

CMyMdiSubWindow::~CMyMdiSubWindow()
{
    announceEnd();
    // The view's items go with it and their removal changes the selection; the base classes'
    // destructors change the window's state. Nothing of that may reach this window's own code
    // once it is half destroyed.
    disconnect(this, nullptr, this, nullptr);
    if (view)
        disconnect(view, nullptr, this, nullptr);
    delete pageWidget;
    pageWidget = nullptr;
    view = nullptr;
    horizRuler = nullptr;
    vertRuler = nullptr;
    docFile.close();
}

// --- forwarders ---------------------------------------------------------------------------

void CMyMdiSubWindow::pasteSeals(QList<QGraphicsItem*>& items)
{
    view->pasteSeals(items);
}

bool CMyMdiSubWindow::EnableUndo()
{
    return view->EnableUndo();
}

bool CMyMdiSubWindow::EnableRedo()
{
    return view->EnableRedo();
}

void CMyMdiSubWindow::setSelectedSameXY() { view->setSelectedSameXY(); }
void CMyMdiSubWindow::setSelectedSameLeft() { view->setSelectedSameLeft(); }
void CMyMdiSubWindow::setSelectedSameRight() { view->setSelectedSameRight(); }
void CMyMdiSubWindow::setSelectedSameTop() { view->setSelectedSameTop(); }
void CMyMdiSubWindow::setSelectedSameBottom() { view->setSelectedSameBottom(); }
void CMyMdiSubWindow::setSelectedSameX() { view->setSelectedSameX(); }
void CMyMdiSubWindow::setSelectedSameY() { view->setSelectedSameY(); }
void CMyMdiSubWindow::setSelectedSamePageLeft() { view->setSelectedSamePageLeft(); }
void CMyMdiSubWindow::setSelectedSamePageRight() { view->setSelectedSamePageRight(); }
void CMyMdiSubWindow::setSelectedSamePageTop() { view->setSelectedSamePageTop(); }
void CMyMdiSubWindow::setSelectedSamePageBottom() { view->setSelectedSamePageBottom(); }

void CMyMdiSubWindow::setSelectedItemColor(QColor c)
{
    view->setSelectedItemColor(c);
    curColor = c;
}

void CMyMdiSubWindow::delSelectedSeal()
{
    view->delSelectedSeal();
    reFreshRuler();
    emit selectionChanged();
}

void CMyMdiSubWindow::delAllSeal()
{
    view->delAllSeal();
    reFreshRuler();
    emit selectionChanged();
}

void CMyMdiSubWindow::selectedItemToTop() { view->selectedItemToTop(); }
void CMyMdiSubWindow::selectedToBottom() { view->selectedToBottom(); }

bool CMyMdiSubWindow::bItemAtLayerTop(QGraphicsItem* item)
{
    return view->getItemLayer(item) == 0;
}

bool CMyMdiSubWindow::bItemAtLayerBottom(QGraphicsItem* item)
{
    const int layer = view->getItemLayer(item);
    return layer >= 0 && layer + 1 == getSealNum();
}

int CMyMdiSubWindow::getSealNum()
{
    return view->getGraphicsItemNum();
}

void CMyMdiSubWindow::setContextMenu(QMenu* itemMenu, QMenu* pageMenu)
{
    view->setContextMenu(itemMenu, pageMenu);
}

void CMyMdiSubWindow::setPageSize(QSizeF size)
{
    view->setPageSize(size);
    reFreshRuler();
}

QSizeF CMyMdiSubWindow::getPageSize()
{
    return view->getPageSize();
}

QGraphicsItem* CMyMdiSubWindow::getCurSelectSingleSeal()
{
    return view->getCurSelectSingleSeal();
}

QRectF CMyMdiSubWindow::getSelectedBround()
{
    return view->getSelectedBround();
}

void CMyMdiSubWindow::setDocModidy(bool modified)
{
    view->setDocModify(modified);
    emit docModied(this);
}

bool CMyMdiSubWindow::docIsModify()
{
    return view ? view->docIsModify() : false;
}

void CMyMdiSubWindow::updateView()
{
    view->update();
    reFreshRuler();
}

void CMyMdiSubWindow::reFreshRuler()
{
    horizRuler->update();
    vertRuler->update();
}

void CMyMdiSubWindow::setPageViewMode(bool b)
{
    if (view->getScene()->isPageViewMode() == b)
        return;
    view->setPageViewMode(b);
    horizRuler->setPageView(b);
    vertRuler->setPageView(b);
}

void CMyMdiSubWindow::setViewScale(float f)
{
    // Every zoom change of the document ends here, so the canvas and the rulers keep to the
    // same bounds whatever the caller asked for.
    if (!(f >= kMinZoom))
        f = kMinZoom;
    if (f > kMaxZoom)
        f = kMaxZoom;
    horizRuler->setScale(f);
    vertRuler->setScale(f);
    view->setScale(f);
    emit ViewOperateFinish(this);
}

float CMyMdiSubWindow::getViewScale()
{
    return horizRuler->getScale();
}

void CMyMdiSubWindow::setRulerVisible(bool visible)
{
    horizRuler->setVisible(visible);
    vertRuler->setVisible(visible);
    update();
}

bool CMyMdiSubWindow::isRulerShow()
{
    // Hidden, not invisible: a window that is not shown yet still has its rulers switched on.
    return !horizRuler->isHidden();
}

void CMyMdiSubWindow::setHorizScrollBarVisible(bool visible)
{
    view->visibleHorizScrollBar(visible);
}

bool CMyMdiSubWindow::horizScrollBarVisible()
{
    return view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void CMyMdiSubWindow::setVerizScrollBarVisible(bool visible)
{
    view->visibleVerizScrollBar(visible);
}

bool CMyMdiSubWindow::verizScrollBarVisible()
{
    return view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

// --- item lists ---------------------------------------------------------------------------

QList<QGraphicsItem*> CMyMdiSubWindow::getAllSeals()
{
    return view->getLayerItems();
}

QList<QGraphicsItem*> CMyMdiSubWindow::getSelectedItems()
{
    return view->getSelectedItems();
}

// --- files --------------------------------------------------------------------------------

bool CMyMdiSubWindow::writeDocumentTo(const QString& path)
{
    const QByteArray bytes = sealItemListBytes(getAllSeals());
    QDataStream written(bytes);
    written.setVersion(kSealStreamVersion);
    const SealFileVerdict verdict = checkSealFileList(written);
    if (!writeReadableFile(this, path, bytes, verdict)) {
        // The document stays modified and the old file untouched. A path that could not be
        // written is forgotten, so the next Save asks again; a page that cannot be saved keeps it.
        if (verdict == SealFileVerdict::Readable)
            docFile.setFileName(QString());
        return false;
    }
    docFile.setFileName(path);
    setWindowTitle(path);
    view->setDocModify(false);
    emit docModied(this);
    return true;
}

bool CMyMdiSubWindow::save()
{
    QString path = docFile.fileName();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        const QString proposal = path.isEmpty() ? QString() : QFileInfo(path).fileName();
        path = askSavePath(this, QStringLiteral("My Seals"), proposal, QStringLiteral("印章文件(*.kvz)"),
                           QLatin1String(kDocumentSuffix));
        if (path.isEmpty())
            return false;
    }
    return writeDocumentTo(path);
}

bool CMyMdiSubWindow::saveAs()
{
    const QString path = askSavePath(this, QStringLiteral("My Seals"), baseNameOf(docFile),
                                     QStringLiteral("印章文件(*.kvz)"), QLatin1String(kDocumentSuffix));
    return !path.isEmpty() && writeDocumentTo(path);
}

bool CMyMdiSubWindow::openFile()
{
    return openInto(QStringLiteral("打开文件"), QStringLiteral("印章文件(*.kvz)"), false);
}

bool CMyMdiSubWindow::saveAsTemp()
{
    const QString path = askSavePath(this, QStringLiteral("SealLibs"), baseNameOf(docFile),
                                     QStringLiteral("印章文件(*.kvzl)"), QLatin1String(kTemplateSuffix));
    if (path.isEmpty())
        return false;

    const QByteArray bytes = sealLibFileBytes(selectedItemsToImg(120, 120, true, false), getSelectedItems());
    return writeReadableFile(this, path, bytes, checkSealLibFile(bytes));
}

bool CMyMdiSubWindow::openTemFile()
{
    return openInto(QStringLiteral("打开模版文件"), QStringLiteral("模版文件(*.kvzl)"), true);
}

bool CMyMdiSubWindow::openInto(const QString& caption, const QString& filter, bool templateLibrary)
{
    const QString path = SealDialogs::instance().getOpenFileName(this, caption, sealProgramDir(), filter);
    if (path.isEmpty())
        return false;
    QList<QGraphicsItem*> items;
    switch (readItemFile(path, templateLibrary, items)) {
    case ReadResult::CannotOpen:
        showFileError(this, path, QStringLiteral("文件打开出错！"));
        return false;
    case ReadResult::BadFormat:
        showFileError(this, path, QStringLiteral("文件格式不正确！"));
        return false;
    case ReadResult::Read:
        break;
    }
    setWindowTitle(path);
    // A template library is not the document's file: a later Save asks where to store the page.
    if (!templateLibrary)
        docFile.setFileName(path);
    // Both files hold the layer order. Each added item enters at layer 0, so the last goes first
    // and the page stacks as it did when the file was written.
    QList<QGraphicsItem*> reversed(items.crbegin(), items.crend());
    view->addSealItems(reversed);
    return true;
}

// --- printing and selection images --------------------------------------------------------

QString CMyMdiSubWindow::printName() const
{
    return QFileInfo(windowTitle()).fileName();
}

void CMyMdiSubWindow::print(QPrinter* printer)
{
    if (!printer)
        return;
    printer->setDocName(printName());
    QPainter painter;
    if (!painter.begin(printer))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // True size: the page's origin is the corner of the printable area (the document's page is
    // the printable area) and 0.01 mm of the page is 0.01 mm on paper, whatever the printer's
    // resolution or the system's default paper.
    painter.scale(printer->logicalDpiX() / 2540.0, printer->logicalDpiY() / 2540.0);
    drawItems(&painter, getAllSeals());
    painter.end();
}

QImage CMyMdiSubWindow::selectedItemsToImg(int resolution, bool antialias, bool transparent)
{
    const QRectF b = getSelectedBround();
    const QSize size = resolutionImageSize(b, resolution);
    if (!size.isValid())
        return QImage();
    QImage image = whiteSelectionImage(size.width(), size.height());
    if (image.isNull())
        return QImage();
    setImageResolution(image, resolution);

    const QList<QGraphicsItem*> items = getSelectedItems();
    const QRect viewport = resolutionImageViewport(b, resolution);
    if (!items.isEmpty() && b.width() > 0 && b.height() > 0 && !viewport.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, antialias);
        painter.setViewport(viewport);
        painter.setWindow(int(b.x()), int(b.y()), int(b.width()), int(b.height()));
        drawItems(&painter, items);
        painter.end();
    }
    finishSelectionImage(image);
    if (transparent)
        applyNearWhiteTransparency(image);
    return image;
}

QPixmap CMyMdiSubWindow::selectedItemsToImg(int w, int h, bool antialias, bool transparent)
{
    const QList<QGraphicsItem*> items = getSelectedItems();
    if (items.isEmpty())
        return QPixmap();
    QImage image = whiteSelectionImage(w, h);
    if (image.isNull())
        return QPixmap();

    auto* first = dynamic_cast<CSealBase*>(items.first());
    if (first && first->bEmboss) {
        // An embossed seal is shown by its emboss picture, at the picture's own size.
        const QImage* picture = first->sealIcon.getImage(nullptr);
        image = picture ? *picture : QImage();
    } else {
        const QRectF b = getSelectedBround();
        const QRect viewport = fittedImageViewport(b, w, h);
        // A selection with no area (only empty groups) cannot be fitted: the white picture stays.
        if (!viewport.isEmpty()) {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, antialias);
            painter.setWindow(int(b.x()), int(b.y()), int(b.width()), int(b.height()));
            painter.setViewport(viewport);
            drawItems(&painter, items);
            painter.end();
        }
    }
    // A pixmap takes the premultiplied pixels as they are; only the transparency works on ARGB32.
    if (transparent) {
        finishSelectionImage(image);
        applyNearWhiteTransparency(image);
    }
    return QPixmap::fromImage(image);
}

// --- slots --------------------------------------------------------------------------------

void CMyMdiSubWindow::OnUnDo()
{
    view->Undo();
}

void CMyMdiSubWindow::OnReDo()
{
    view->Redo();
}

void CMyMdiSubWindow::OnZuHeSeal()
{
    const QList<QGraphicsItem*> selected = getSelectedItems();
    if (selected.size() > 1) {
        // Groups never nest: the members of selected groups join the new group with the
        // selected seals, in layer order.
        QList<QGraphicsItem*> seals;
        QList<CZhuHeSeal*> dissolved;
        for (QGraphicsItem* item : selected) {
            if (auto* group = dynamic_cast<CZhuHeSeal*>(item)) {
                dissolved.append(group);
                for (CSealBase* member : group->members())
                    seals.append(member);
            } else if (dynamic_cast<CSealBase*>(item)) {
                seals.append(item);
            }
        }
        if (seals.isEmpty())
            return;
        view->removeSelectedItems();
        // Undo records made earlier may still name the dissolved groups; the view keeps them.
        for (CZhuHeSeal* group : dissolved)
            view->retireItem(group);
        // An item keeps its selection flag off the page; the members must not carry it into
        // the group, which alone is the selection afterwards.
        for (QGraphicsItem* seal : seals) {
            seal->setSelected(false);
            if (seal->scene())
                seal->scene()->removeItem(seal);
        }
        auto* group = new CZhuHeSeal(nullptr);
        group->addToGroup(seals);
        view->addZuHeSeal(group);
    } else if (selected.size() == 1 && dynamic_cast<CZhuHeSeal*>(selected.first())) {
        auto* group = static_cast<CZhuHeSeal*>(selected.first());
        QList<QGraphicsItem*> members = group->childItems();
        view->removeItem(group);
        group->clearContain();
        view->addSealItems(members);
        view->retireItem(group);
    } else {
        return;
    }
    setDocModidy(true);
    updateView();
}

void CMyMdiSubWindow::OnMouseMove(QPointF ptF)
{
    horizRuler->setMousePos(ptF);
    vertRuler->setMousePos(ptF);
    emit MouseAtPageMove(ptF);
}

void CMyMdiSubWindow::OnViewOperatedFinish(OPerateOb opOject)
{
    if (opOject == OP_DOC_CHANGED)
        emit docModied(this);
    else
        emit ViewOperateFinish(this);
    reFreshRuler();
}

void CMyMdiSubWindow::OnCreateObject(SEAL_TYPE sealType, QColor clr)
{
    view->CreateSeal(sealType, clr);
}

void CMyMdiSubWindow::OnPressViewCmd(ViewOPCommand viewCmd)
{
    // True size goes through the one zoom setter so the rulers follow; the click-zoom tools
    // report each click as a view change, on which the rulers repaint from the view's zoom.
    switch (viewCmd) {
    case VC_PAN:
        view->setViewOp(LabelGraphicsView::PM_PAN);
        break;
    case VC_ZOOM_IN:
        view->setViewOp(LabelGraphicsView::PM_ZOOM_IN);
        break;
    case VC_ZOOM_OUT:
        view->setViewOp(LabelGraphicsView::PM_ZOOM_OUT);
        break;
    case VC_NORMAL:
        setViewScale(1.0f);
        break;
    }
}

void CMyMdiSubWindow::OnInsertTemSeal(QList<QGraphicsItem*> lst)
{
    // The view owns them from here until they are placed or replaced.
    view->InsertTemSeal(lst);
}

void CMyMdiSubWindow::closeEvent(QCloseEvent* event)
{
    if (view && docIsModify()) {
        const SealDialogs::Answer answer = SealDialogs::instance().askYesNoCancel(
            this, QMessageBox::Question, QStringLiteral("询问"), QStringLiteral("文件尚未保存，是否要保存文件?"));
        // Only "否" lets the changes go: Escape or the box's close button keeps the page, and so
        // does "是" followed by a cancelled or failed save.
        if (answer == SealDialogs::Cancel || (answer == SealDialogs::Yes && !save())) {
            event->ignore();
            return;
        }
    }
    // The page is going. Those who hold it let go before another page comes to the front, so an
    // open property page records nothing into it as it is left for the next one.
    if (testAttribute(Qt::WA_DeleteOnClose))
        announceEnd();
    // The base takes the page's buttons out of the menu bar and tells the area at once, so the
    // page that comes to the front is shown maximised as this one was, with its name in the
    // main window's title, rather than when this page is finally deleted.
    QMdiSubWindow::closeEvent(event);
}

void CMyMdiSubWindow::announceEnd()
{
    if (endAnnounced)
        return;
    endAnnounced = true;
    emit closing(this);
}
