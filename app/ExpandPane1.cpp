/*
 * Builds the drawing toolbar from one table and turns button presses into signals. The constructor
 * ties each action to its picture, tip and slot; a slot then emits CreateObject with the seal type
 * it stands for, and the import slot emits loadImgForSeal instead. Nothing is created here: the
 * receiver of the signals, such as the main window, makes the element.
 */
#include "app/ExpandPane1.h"

#include <QIcon>

#include "model/SealPlatform.h"

ExpandPane1::ExpandPane1() : QToolBar(nullptr)
{
    setObjectName(QStringLiteral("ExpandPane1"));
    setWindowTitle(tr("绘图工具"));
    setFloatable(true);
    setMovable(true);

    // A row points at a member action, so the table itself can go when the constructor returns.
    struct Button
    {
        QAction* action;
        const char* picture; // under :/toolpane/rc/toolpane/
        QString tip;
        void (ExpandPane1::*slot)();
    };
    // A new button needs a member action, a slot and a row here; the row's place is its place on
    // the toolbar.
    const Button buttons[] = {
        {&shuiPXianAct, "shuipingxianA.png", tr("水平线"), &ExpandPane1::OnShuiPXian},
        {&chuiZXianAct, "chuizhixianA.png", tr("垂直线"), &ExpandPane1::OnChuiZXian},
        {&xieXianAct, "xiexianAct.png", tr("斜线"), &ExpandPane1::OnXieXian},
        {&huXianAct, "huxianAct.png", tr("弧线"), &ExpandPane1::OnHuXian},
        {&yuanAct, "yuanXAct.png", tr("圆"), &ExpandPane1::OnYuan},
        {&juXingAct, "juXAct.png", tr("矩形"), &ExpandPane1::OnJuXingXian},
        {&yuanJiaoJXAct, "yuanJXAct.png", tr("圆角矩形"), &ExpandPane1::OnYuanJiaoJX},
        {&qieJiaoJXAct, "qieJXAct.png", tr("切角矩形"), &ExpandPane1::OnQieJiaoJX},
        {&sanJiaoXingAct, "sanJXAct.png", tr("三角形"), &ExpandPane1::OnSanJiaoXing},
        {&lengXingAct, "lengXXAct.png", tr("棱形"), &ExpandPane1::OnLengXing},
        {&shuiPWenZiAct, "shuiPWenZiAct.png", tr("水平文字"), &ExpandPane1::OnShuiPWenZi},
        {&huanPWenZiAct, "huanPaiWZAct.png", tr("环排文字"), &ExpandPane1::OnHuanPWenZi},
        {&renYiWenZiAct, "renYiWZAct.png", tr("任意文字"), &ExpandPane1::OnRenYiWenZi},
        {&wuStarAct, "wuStarAct.png", tr("五星"), &ExpandPane1::OnWuStar},
        {&tableAct, "tableAct.png", tr("表格"), &ExpandPane1::OnTable},
        {&importImgAct, "importImgAct.png", tr("从文件导入图像"), &ExpandPane1::OnImportImg},
    };
    for (const Button& b : buttons) {
        // The picture name is joined to the resource folder: "tableAct.png" loads
        // :/toolpane/rc/toolpane/tableAct.png.
        b.action->setIcon(loadSealIcon(QStringLiteral(":/toolpane/rc/toolpane/") + QLatin1String(b.picture)));
        b.action->setToolTip(b.tip);
        connect(b.action, &QAction::triggered, this, b.slot);
        // Adding an action this way does not pass its ownership to the toolbar; it stays a plain
        // member.
        addAction(b.action);
    }
}

void ExpandPane1::OnShuiPXian()
{
    emit CreateObject(SEAL_SHUIPX);
}

void ExpandPane1::OnChuiZXian()
{
    emit CreateObject(SEAL_SHUZX);
}

void ExpandPane1::OnXieXian()
{
    emit CreateObject(SEAL_RENYX);
}

void ExpandPane1::OnHuXian()
{
    emit CreateObject(SEAL_HUX);
}

void ExpandPane1::OnYuan()
{
    emit CreateObject(SEAL_ELLIPSEX);
}

void ExpandPane1::OnJuXingXian()
{
    emit CreateObject(SEAL_JUXINX);
}

void ExpandPane1::OnYuanJiaoJX()
{
    emit CreateObject(SEAL_YUANJX);
}

void ExpandPane1::OnQieJiaoJX()
{
    emit CreateObject(SEAL_QIEJX);
}

void ExpandPane1::OnSanJiaoXing()
{
    emit CreateObject(SEAL_SANJX);
}

void ExpandPane1::OnLengXing()
{
    emit CreateObject(SEAL_LINGXX);
}

void ExpandPane1::OnShuiPWenZi()
{
    emit CreateObject(SEAL_SHUPWENZI);
}

void ExpandPane1::OnHuanPWenZi()
{
    emit CreateObject(SEAL_HUANPWENZI);
}

void ExpandPane1::OnRenYiWenZi()
{
    emit CreateObject(SEAL_RENYWENZI);
}

void ExpandPane1::OnWuStar()
{
    emit CreateObject(SEAL_STARX);
}

void ExpandPane1::OnTable()
{
    emit CreateObject(SEAL_TABLE);
}

void ExpandPane1::OnImportImg()
{
    // No type goes along: the main window asks for the picture file itself.
    emit loadImgForSeal();
}
