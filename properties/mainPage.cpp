/*
 * Shows the selected elements as a tree and turns clicks into requests for a property page.
 * OnSubWindowActivated passes the selected item, or each member of a selected group, to
 * addSealtoTreeWidget, which finds the row by the element's kind and hangs the child rows below
 * it. A row carries its seal, a page id and the pointer that page works on; open reads them back
 * and emits ShowPropertyPage. These are raw pointers into the document, so the tree has to be
 * emptied before the elements go away, which forgetBinding does.
 */
#include "properties/mainPage.h"

#include <QIcon>
#include <QVBoxLayout>

#include "document/ElementSnapshot.h"
#include "elements/CZhuHeSeal.h"
#include "model/CSealBase.h"
#include "model/SealPlatform.h"
#include "properties/MyTreeWidget.h"
#include "properties/MyTreeWidgetItem.h"

namespace {

// What a top row shows and opens. Several kinds can share one entry, as all the name seals do.
struct TopLevel
{
    const char* label;  // null: the element's own text
    const char* picture;
    Property_Page page;
    bool carriesFirstText;  // seals open their first text; drawing elements open themselves
};

// The row of an item on its own, by kind; null for kinds the tree does not list.
const TopLevel* topLevelFor(int kind)
{
    // Static, because the function returns the address of an entry and callers use it after the
    // call.
    static const TopLevel nameSeal{"人名印章", "nameSeal.png", WenZiPage, true};
    static const TopLevel triangle{"三角形印章", "TrianglSeal.png", WenZiPage, true};
    static const TopLevel diamond{"棱形印章", "lengSeal.png", WenZiPage, true};
    static const TopLevel square{"方形印章", "FangSeal.png", WenZiPage, true};
    static const TopLevel round{"圆形印章", "yuanSeal.png", WenZiPage, true};
    static const TopLevel horizontal{"水平线", "shuiPingXian.png", HorizLinePage, false};
    static const TopLevel vertical{"垂直线", "chuixian.png", VerLinePage, false};
    static const TopLevel oblique{"斜  线", "xiexian.png", RenYiLinePage, false};
    static const TopLevel arc{"弧  线", "arc.png", HuLinePage, false};
    static const TopLevel text{nullptr, "WenZi.png", SingleWenZiPage, false};
    static const TopLevel star{"五  星", "image.png", StarPage, false};
    static const TopLevel table{"表  格", "table.png", TablePage, false};
    static const TopLevel image{"图  符", "image.png", ImageSealPage, false};
    switch (kind) {
    case SEAL_LIANGZI: case SEAL_SANZI: case SEAL_SIZIB: case SEAL_SHULIANGZIF: case SEAL_SHANGYIXERF:
    case SEAL_SHANGERXYIF: case SEAL_HENGLIANGZIF: case SEAL_ZUOERYYIF: case SEAL_ZUOYIYERF: case SEAL_SIZIF:
        return &nameSeal;
    case SEAL_SANJIAO: case SEAL_SANJX:
        return &triangle;
    case SEAL_LINXING: case SEAL_LINGXX:
        return &diamond;
    case SEAL_FZHUANLUN2: case SEAL_FZHUANLUN1: case SEAL_ZZTAX: case SEAL_FCW:
    case SEAL_JUXINX: case SEAL_YUANJX: case SEAL_QIEJX:
        return &square;
    case SEAL_ELLIPSEZL: case SEAL_ELLIPSEZL1: case SEAL_FAPZY: case SEAL_ELLIPSE: case SEAL_YUANZL2:
    case SEAL_YUANZL1: case SEAL_YUANCW: case SEAL_YUANG: case SEAL_ELLIPSEX:
        return &round;
    case SEAL_SHUIPX: return &horizontal;
    case SEAL_SHUZX: return &vertical;
    case SEAL_RENYX: return &oblique;
    case SEAL_HUX: return &arc;
    case SEAL_SHUPWENZI: case SEAL_HUANPWENZI: case SEAL_RENYWENZI: return &text;
    case SEAL_STARX: return &star;
    case SEAL_TABLE: return &table;
    case SEAL_IMAGE: return &image;
    default: return nullptr;
    }
}

// Relies on the order of the enum: a kind inserted between these two values would count as a name
// seal and lose the rows for texts two to four and the rotary lines.
bool isNameSeal(int kind)
{
    return kind >= SEAL_LIANGZI && kind <= SEAL_SIZIF;
}

// Also tied to the enum order. Kinds outside both ranges, such as those whose row is the whole
// element, get a top row without children.
bool hasChildren(int kind)
{
    return (kind >= SEAL_LIANGZI && kind <= SEAL_YUANG) || (kind >= SEAL_ELLIPSEX && kind <= SEAL_LINGXX);
}

QString labelOrNone(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("无") : text;
}

}  // namespace

mainPage::mainPage(QWidget* parent) : PropertyBase(parent)
{
    titleWidget = new PropertyTitle(this);
    titleWidget->setTitle(QStringLiteral("印章元素"));
    titleWidget->setColor(QColor(255, 0, 0));
    treeWidget = new MyTreeWidget(this);
    // Without this policy Qt does not emit customContextMenuRequested, and right clicks would
    // never reach processTreeRightClick.
    treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    treeWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleWidget);
    layout->addWidget(treeWidget);

    connect(treeWidget, &QTreeWidget::itemDoubleClicked, this, &mainPage::OnItemDoubleClicked);
    connect(treeWidget, &QWidget::customContextMenuRequested, this, &mainPage::processTreeRightClick);
}

// The old rows go first, so a null window leaves an empty tree. A group is unfolded one level
// only: its members are listed as top rows, the group itself gets none.
void mainPage::OnSubWindowActivated(CMyMdiSubWindow* window)
{
    treeWidget->clear();
    PropertyBase::OnSubWindowActivated(window);
    if (!window)
        return;
    // The remembered seal came from a row that has just been deleted.
    pCurSeal = nullptr;
    QGraphicsItem* item = window->getCurSelectSingleSeal();
    if (auto* group = qgraphicsitem_cast<CZhuHeSeal*>(item)) {
        const QList<QGraphicsItem*> members = group->childItems();
        for (QGraphicsItem* member : members)
            addSealtoTreeWidget(member);
    } else if (item) {
        addSealtoTreeWidget(item);
    }
    treeWidget->expandAll();
}

void mainPage::forgetBinding()
{
    treeWidget->clear();
    pCurSeal = nullptr;
    PropertyBase::forgetBinding();
}

// The new row has no parent yet; the tree or parent row it is added to takes ownership. The type
// inside value must match the page: a CWenZi pointer for WenZiPage, the seal itself for KuangPage.
MyTreeWidgetItem* mainPage::createItem(CSealBase* seal, QString label, Property_Page page, QVariant value,
                                       const char* picture)
{
    auto* item = new MyTreeWidgetItem(seal, {label});
    item->setProperty(QVariant::fromValue(page), value);
    item->setIcon(0, loadSealIcon(QStringLiteral(":/propertyWin/rc/propertyWin/") + QLatin1String(picture)));
    return item;
}

// Items that are no seal, or whose kind has no entry, are skipped silently. Only the entry without
// a fixed label takes the element's own string, and that label stays empty if there is no text.
void mainPage::addSealtoTreeWidget(QGraphicsItem* item)
{
    auto* seal = qgraphicsitem_cast<CSealBase*>(item);
    const TopLevel* row = seal ? topLevelFor(seal->sealType) : nullptr;
    if (!row)
        return;
    QString label;
    QVariant value;
    if (row->label) {
        label = QString::fromUtf8(row->label);
    } else if (CWenZi* text = seal->getDiYiWenZi()) {
        label = text->text;
    }
    // The two branches store different pointer types in the QVariant, so this flag has to agree
    // with the entry's page.
    if (row->carriesFirstText)
        value = QVariant::fromValue(seal->getDiYiWenZi());
    else
        value = QVariant::fromValue(seal);
    MyTreeWidgetItem* top = createItem(seal, label, row->page, value, row->picture);
    treeWidget->addTopLevelItem(top);
    if (!hasChildren(seal->sealType))
        return;
    addKuangChildItem(top, seal);
    addDiYiWenZiItem(top, seal);
    // A name seal ends up with five child rows (frame, first text, icon, texture, code), other
    // seals with nine.
    if (!isNameSeal(seal->sealType)) {
        addDiErWenZiItem(top, seal);
        addDiSanWenZiItem(top, seal);
        addDiSiWenZiItem(top, seal);
        addZhuanLunItem(top, seal);
    }
    addIconItem(top, seal);
    addWenXianItem(top, seal);
    addBianMaItem(top, seal);
}

void mainPage::addKuangChildItem(MyTreeWidgetItem* parent, CSealBase* seal)
{
    parent->addChild(createItem(seal, QStringLiteral("边框"), KuangPage, QVariant::fromValue(seal), "kuang.png"));
}

// A missing text and an empty one both read "无". The missing one still gets a row, whose value is
// a null CWenZi pointer, so a receiver of the signal has to cope with null.
void mainPage::addTextItem(MyTreeWidgetItem* parent, CSealBase* seal, CWenZi* text, const char* picture)
{
    const QString label = labelOrNone(text ? text->text : QString());
    parent->addChild(createItem(seal, label, WenZiPage, QVariant::fromValue(text), picture));
}

void mainPage::addDiYiWenZiItem(MyTreeWidgetItem* parent, CSealBase* seal)
{
    addTextItem(parent, seal, seal->getDiYiWenZi(), "T1.png");
}

void mainPage::addDiErWenZiItem(MyTreeWidgetItem* parent, CSealBase* seal)
{
    addTextItem(parent, seal, seal->getDiErWenZi(), "T2.png");
}

void mainPage::addDiSanWenZiItem(MyTreeWidgetItem* parent, CSealBase* seal)
{
    addTextItem(parent, seal, seal->getDiSanWenZi(), "T3.png");
}

void mainPage::addDiSiWenZiItem(MyTreeWidgetItem* parent, CSealBase* seal)
{
    addTextItem(parent, seal, seal->getDiSiWenZi(), "T4.png");
}

// The value is what getZhuanLunXian returns, not the seal, unlike the icon, texture and code rows.
void mainPage::addZhuanLunItem(MyTreeWidgetItem* parent, CSealBase* seal)
{
    parent->addChild(createItem(seal, QStringLiteral("转    轮"), ZhuanlunPage,
                                QVariant::fromValue(seal->getZhuanLunXian()), "zhuanlun.png"));
}

void mainPage::addIconItem(MyTreeWidgetItem* parent, CSealBase* seal)
{
    parent->addChild(createItem(seal, QStringLiteral("图    符"), IconPage, QVariant::fromValue(seal), "image.png"));
}

void mainPage::addWenXianItem(MyTreeWidgetItem* parent, CSealBase* seal)
{
    parent->addChild(createItem(seal, QStringLiteral("纹    线"), WenXianPage, QVariant::fromValue(seal), "wenxian.png"));
}

// The code is copied into a local object just to read its text for the label. The row stores the
// seal, since the copy ends with this call.
void mainPage::addBianMaItem(MyTreeWidgetItem* parent, CSealBase* seal)
{
    CBianMa code = elementPlaceholder<CBianMa>();
    seal->GetSealBianMa(code);
    parent->addChild(createItem(seal, labelOrNone(code.text), BianMaPage, QVariant::fromValue(seal), "bianma.png"));
}

// A click on empty space arrives as a null item; dynamic_cast passes the null on and nothing is
// emitted.
void mainPage::open(QTreeWidgetItem* item, bool glyphsForTexts)
{
    auto* row = dynamic_cast<MyTreeWidgetItem*>(item);
    if (!row)
        return;
    // Set before the signal, so a directly connected slot that asks getCurSeal already gets the
    // clicked row's seal.
    pCurSeal = row->getSeal();
    auto page = Property_Page(row->page().toInt());
    // Only WenZiPage is exchanged, and the value stays the same text pointer. A free-standing text
    // uses SingleWenZiPage, so both buttons open the same page for it.
    if (glyphsForTexts && page == WenZiPage)
        page = WenZiWeiTiaoPage;
    emit ShowPropertyPage(page, row->value());
}

void mainPage::OnItemDoubleClicked(QTreeWidgetItem* pItem, int)
{
    open(pItem, false);
}

// For a tree widget the signal gives the position in viewport coordinates, which is what itemAt
// expects, so no mapping is needed.
void mainPage::processTreeRightClick(QPoint pos)
{
    open(treeWidget->itemAt(pos), true);
}
