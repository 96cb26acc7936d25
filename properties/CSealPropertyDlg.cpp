#include "properties/CSealPropertyDlg.h"

#include <QCloseEvent>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"

namespace {
constexpr int kPageWidth = 200;
}  // namespace

CSealPropertyDlg::CSealPropertyDlg(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    qRegisterMetaType<Property_Page>();
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    setWindowTitle(QStringLiteral("印章属性"));
    setFixedWidth(kPageWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Several pages are taller than a laptop's screen: they scroll, so every control can be
    // reached whatever the window's height.
    layout->addWidget(&scroller);
    scroller.setFrameShape(QFrame::NoFrame);
    scroller.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller.setWidgetResizable(true);
    pageStack.setFixedWidth(kPageWidth);
    scroller.setWidget(&pageStack);
    scroller.verticalScrollBar()->installEventFilter(this);

    pageStack.addWidget(&treePage);
    for (PropertyBase* page : std::initializer_list<PropertyBase*>{
             &kuangPage, &wenZiPage, &zhuanlunPage, &iconPage, &wenXianPage, &bianMaPage, &horizLinePage,
             &verLinePage, &renYiLinePage, &huLinePage, &tablePage, &starPage, &weiTiaoPage, &singleWenZiPage,
             &imageSealPage})
        pageStack.addWidget(page);
    for (int i = 0; i < pageStack.count(); ++i)
        pagePolicies.push_back(pageStack.widget(i)->sizePolicy());
    sizeStackToCurrentPage();

    connect(&treePage, &mainPage::ShowPropertyPage, this, &CSealPropertyDlg::OnShowPropertyPage);
    // After the pages are in, so building the stack enters no page.
    connect(&pageStack, &QStackedWidget::currentChanged, this, &CSealPropertyDlg::onPropertyPageChange);
}

CSealPropertyDlg::~CSealPropertyDlg()
{
    // The pages go before the stack; leaving them on the way out would reach dead pages.
    disconnect(&pageStack, nullptr, this, nullptr);
    // The scroll bar hides while the scroll area is taken down after this body.
    scroller.verticalScrollBar()->removeEventFilter(this);
}

int CSealPropertyDlg::stackIndex(int page)
{
    switch (page) {
    case StarPage:
        return 12;
    case TablePage:
        return 11;
    default:
        return page >= 0 && page < kPropertyPageCount ? page + 1 : -1;
    }
}

PropertyBase* CSealPropertyDlg::pageAt(int index)
{
    return qobject_cast<PropertyBase*>(pageStack.widget(index));
}

void CSealPropertyDlg::OnSubWindowActivated(CMyMdiSubWindow* window)
{
    curWindow = window;
    if (window)
        connect(window, &CMyMdiSubWindow::closing, this, &CSealPropertyDlg::onDocumentClosing,
                Qt::UniqueConnection);
    pageStack.setCurrentIndex(0);
    for (int i = 0; i < pageStack.count(); ++i)
        pageAt(i)->OnSubWindowActivated(window);
}

bool CSealPropertyDlg::hasOpenEdits(const CMyMdiSubWindow* window)
{
    PropertyBase* open = iCurPage > 0 ? pageAt(iCurPage) : nullptr;
    return window && open && open->hasEdits() && open->documentWindow() == window;
}

void CSealPropertyDlg::leaveOpenPage()
{
    pageStack.setCurrentIndex(0);
}

void CSealPropertyDlg::refreshPages(CSealBase* seal)
{
    for (int i = 1; i < pageStack.count(); ++i)
        pageAt(i)->reFresh(seal);
}

void CSealPropertyDlg::reFresh(QGraphicsItem* item)
{
    if (auto* seal = qgraphicsitem_cast<CSealBase*>(item)) {
        refreshPages(seal);
    } else if (auto* group = qgraphicsitem_cast<CZhuHeSeal*>(item)) {
        // A group refreshes the pages only for the member last opened from the tree.
        CSealBase* member = treePage.getCurSeal();
        if (member && group->bContain(member))
            refreshPages(member);
    } else {
        pageStack.setCurrentIndex(0);
    }
}

void CSealPropertyDlg::onPropertyPageChange(int)
{
    sizeStackToCurrentPage();
    disconnect(openPageRecords);
    if (iCurPage > 0) {
        PropertyBase* left = pageAt(iCurPage);
        // The records handed over refresh the dialog, which may switch the stack again; nothing
        // may be left twice.
        iCurPage = 0;
        if (left)
            left->pageSheZhiFinish();
    }
    const int now = pageStack.currentIndex();
    if (now == iCurPage)
        return;
    if (PropertyBase* entered = pageAt(now)) {
        entered->clearEdits();
        entered->saveInitValue();
        CMyMdiSubWindow* document = entered->documentWindow();
        if (now > 0 && document && document->getView())
            openPageRecords = connect(document->getView(), &LabelGraphicsView::recordComing, this,
                                      &CSealPropertyDlg::onRecordComing);
    }
    iCurPage = now;
}

void CSealPropertyDlg::onRecordComing()
{
    PropertyBase* open = iCurPage > 0 ? pageAt(iCurPage) : nullptr;
    if (!open || open->handingRecord())
        return;
    const int index = iCurPage;
    // As when the page is left: a refresh while its records go over must not leave it again.
    iCurPage = 0;
    if (open->hasEdits())
        open->pageSheZhiFinish();
    if (pageStack.currentIndex() != index)
        return;  // that refresh showed the element tree: the page is left already
    open->clearEdits();
    open->beginNewStep();
    iCurPage = index;
}

void CSealPropertyDlg::OnShowPropertyPage(Property_Page page, QVariant qv)
{
    const int index = stackIndex(page);
    if (index < 0)
        return;
    switch (page) {
    case WenZiPage:
        // The seal decides which rows the page shows (a personal-name seal has no ring); a
        // refresh would tell it only after the first edit.
        wenZiPage.reFresh(treePage.getCurSeal());
        wenZiPage.OnSelected(pageElement<CWenZi*>(qv));
        break;
    case ZhuanlunPage:
        zhuanlunPage.OnSelected(pageElement<CZhuanLun*>(qv));
        break;
    case WenZiWeiTiaoPage:
        weiTiaoPage.OnSelected(pageElement<CWenZi*>(qv));
        break;
    default:
        // Every other page binds the seal or element the row carries.
        pageAt(index)->reFresh(pageElement<CSealBase*>(qv));
        break;
    }
    pageStack.setCurrentIndex(index);
}

void CSealPropertyDlg::onDocumentClosing(CMyMdiSubWindow* document)
{
    // The document's items die with it. Every page whose document this is forgets it and what it
    // bound before the open page is left, so leaving records nothing into the dying view.
    PropertyBase* open = pageAt(pageStack.currentIndex());
    bool openAffected = false;
    for (int i = 0; i < pageStack.count(); ++i) {
        PropertyBase* page = pageAt(i);
        if (page->documentWindow() != document)
            continue;
        page->forgetDocument();
        openAffected = openAffected || page == open;
    }
    if (openAffected)
        pageStack.setCurrentIndex(0);
    if (curWindow == document)
        curWindow = nullptr;
}

void CSealPropertyDlg::sizeStackToCurrentPage()
{
    // A stack sizes itself for its largest page; pages it is told to ignore do not count.
    const int current = pageStack.currentIndex();
    for (int i = 0; i < pageStack.count(); ++i)
        pageStack.widget(i)->setSizePolicy(i == current ? pagePolicies.at(size_t(i))
                                                        : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
    pageStack.updateGeometry();
    scroller.verticalScrollBar()->setValue(0);
}

void CSealPropertyDlg::fitWidthToScrollBar()
{
    QScrollBar* bar = scroller.verticalScrollBar();
    const int wanted = kPageWidth + (bar->isVisibleTo(this) ? bar->sizeHint().width() : 0);
    if (width() == wanted)
        return;
    setFixedWidth(wanted);
    if (isVisible())
        keepOnScreen();
}

bool CSealPropertyDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroller.verticalScrollBar() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        fitWidthToScrollBar();
    return QDialog::eventFilter(watched, event);
}

QRect CSealPropertyDlg::frameWithin(const QRect& frame, const QRect& area)
{
    const QSize size = frame.size().boundedTo(area.size());
    const int x = std::clamp(frame.x(), area.left(), area.left() + area.width() - size.width());
    const int y = std::clamp(frame.y(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(x, y), size);
}

void CSealPropertyDlg::keepOnScreen()
{
    QMargins margins(frameGeometry().left() - geometry().left(), frameGeometry().top() - geometry().top(),
                     frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    if (margins.isNull() && !isVisible()) {
        // Before the window is first shown its frame is not known yet: allow for a title bar.
        const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        margins = QMargins(4, title + 8, 4, 4);
    }
    const QRect frame = geometry().marginsAdded(margins);
    QScreen* on = QGuiApplication::screenAt(frame.center());
    if (!on)
        on = screen();
    if (!on)
        return;
    const QRect fitted = frameWithin(frame, on->availableGeometry());
    if (fitted == frame)
        return;
    const QRect client = fitted.marginsRemoved(margins);
    resize(width(), std::max(client.height(), minimumHeight()));
    move(fitted.topLeft());
}

void CSealPropertyDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    keepOnScreen();
}

void CSealPropertyDlg::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    emit PropertyDlgClose();
}

void CSealPropertyDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
