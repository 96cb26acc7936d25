#include "app/CToolBarInMenu.h"

#include <QCheckBox>
#include <QGraphicsItem>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>

#include "document/CMyMdiSubWindow.h"
#include "model/CSealBase.h"
#include "model/SealPictureFile.h"
#include "model/SealTypes.h"

namespace {

// The rotation as the box shows it: truncated toward zero and within the box's range. A value
// read from a damaged file may be anything, so nothing non-finite reaches the conversion.
int rotationShown(double degrees, const QSpinBox* box)
{
    if (!std::isfinite(degrees))
        return 0;
    return int(std::trunc(qBound(double(box->minimum()), degrees, double(box->maximum()))));
}

}  // namespace

CToolBarInMenu::CToolBarInMenu() : QToolBar(nullptr)
{
    setObjectName(QStringLiteral("CToolBarInMenu"));
    setWindowTitle(tr("修改工具条"));

    rotateLabel = new QLabel(tr("旋转角:"), this);
    rotateBox = new QSpinBox(this);
    rotateBox->setRange(-999, 999);
    rotateBox->setMinimumWidth(40);
    moHuLabel = new QLabel(tr("模糊度:"), this);
    // The box keeps its own 0..99 although the seal takes up to 100.
    moHuBox = new QSpinBox(this);
    moHuBox->setMinimumWidth(40);
    yangCheck = new QCheckBox(tr("阳章"), this);
    starCheck = new QCheckBox(tr("五星"), this);
    iconCheck = new QCheckBox(tr("图符"), this);
    mirrorCheck = new QCheckBox(tr("镜像"), this);
    embossCheck = new QCheckBox(tr("浮雕"), this);

    addWidget(rotateLabel);
    addWidget(rotateBox);
    addSeparator();
    addWidget(moHuLabel);
    addWidget(moHuBox);
    addSeparator();
    for (QCheckBox* box : {yangCheck, starCheck, iconCheck, mirrorCheck, embossCheck})
        addWidget(box);
    for (QWidget* control : controls())
        control->setEnabled(false);
    initSignalSlot();
}

void CToolBarInMenu::initSignalSlot()
{
    // The spin boxes answer every change of value (typing "45" applies 4, then 45); the check
    // boxes answer only the user's clicks.
    connect(rotateBox, &QSpinBox::valueChanged, this, &CToolBarInMenu::OnChangeRotate);
    connect(moHuBox, &QSpinBox::valueChanged, this, &CToolBarInMenu::OnChangeMoHu);
    connect(yangCheck, &QCheckBox::clicked, this, &CToolBarInMenu::OnChangeYang);
    connect(starCheck, &QCheckBox::clicked, this, &CToolBarInMenu::OnIconStar);
    connect(iconCheck, &QCheckBox::clicked, this, &CToolBarInMenu::OnHasIcon);
    connect(mirrorCheck, &QCheckBox::clicked, this, &CToolBarInMenu::OnChangeMirror);
    connect(embossCheck, &QCheckBox::clicked, this, &CToolBarInMenu::OnEmboss);
}

QList<QWidget*> CToolBarInMenu::controls() const
{
    return {rotateBox, moHuBox, yangCheck, starCheck, iconCheck, mirrorCheck, embossCheck};
}

void CToolBarInMenu::OnSubWindowActivated(CMyMdiSubWindow* window)
{
    if (window != pWindow) {
        disconnect(windowGone);
        pWindow = window;
        // The seal belongs to the document's scene: once the document goes, so does the seal.
        if (window)
            windowGone = connect(window, &CMyMdiSubWindow::closing, this, [this] {
                disconnect(windowGone);
                pWindow = nullptr;
                OnCurSelectedSeal(nullptr);
            });
    }
    OnCurSelectedSeal(window ? window->getCurSelectSingleSeal() : nullptr);
}

void CToolBarInMenu::OnCurSelectedSeal(QGraphicsItem* item)
{
    pSeal = item && item->type() == kSealItemType ? static_cast<CSealBase*>(item) : nullptr;
    const bool on = pSeal != nullptr;
    for (QWidget* control : controls())
        control->setEnabled(on);
    // An embossed seal draws its emboss picture, so showing or hiding its icon means nothing.
    iconCheck->setEnabled(on && !pSeal->bEmboss);
    if (!on)
        return;

    // Showing the seal's values is no edit: the spin boxes must not write them back.
    const QSignalBlocker blockRotate(rotateBox);
    const QSignalBlocker blockMoHu(moHuBox);
    rotateBox->setValue(rotationShown(pSeal->rotation, rotateBox));
    moHuBox->setValue(pSeal->noice);  // a level of 100 shows as 99; the seal keeps 100
    yangCheck->setChecked(pSeal->bYangSeal);
    starCheck->setChecked(pSeal->sealIcon.bShow && pSeal->sealIcon.bStar);
    iconCheck->setChecked(pSeal->sealIcon.bShow);
    mirrorCheck->setChecked(pSeal->bMirror);
    embossCheck->setChecked(pSeal->bEmboss);
}

void CToolBarInMenu::finishEdit()
{
    if (pWindow) {
        pWindow->setDocModidy(true);
        pWindow->updateView();
    }
}

void CToolBarInMenu::OnChangeRotate(int iNewVal)
{
    if (!pSeal)
        return;
    // Straight into the field: marking the document modified drops the seal's raster.
    pSeal->rotation = iNewVal;
    finishEdit();
}

template <typename T>
void CToolBarInMenu::applyToSeal(void (CSealBase::*setter)(T), T value)
{
    if (!pSeal)
        return;
    (pSeal->*setter)(value);
    finishEdit();
}

void CToolBarInMenu::OnChangeMoHu(int iMoHu)
{
    applyToSeal(&CSealBase::SetNoice, iMoHu);
}

void CToolBarInMenu::OnChangeYang(bool checked)
{
    applyToSeal(&CSealBase::SetYangSeal, checked);
}

void CToolBarInMenu::OnIconStar(bool checked)
{
    applyToSeal(&CSealBase::SetStarIcon, checked);  // a hidden icon stays as it is
}

void CToolBarInMenu::OnHasIcon(bool checked)
{
    applyToSeal(&CSealBase::SetHasIcon, checked);
}

void CToolBarInMenu::OnChangeMirror(bool checked)
{
    applyToSeal(&CSealBase::SetMirror, checked);
}

void CToolBarInMenu::OnEmboss(bool)
{
    // The seal's flag decides, not the box: the box may still show a cancelled attempt.
    CSealBase* seal = pSeal;
    if (!seal)
        return;
    if (seal->bEmboss) {
        seal->bEmboss = false;
        seal->sealIcon.Clear();
        finishEdit();
        return;
    }
    const QString path = askSealPictureFile(this, tr("装入图像..."));
    // The dialog runs its own event loop; the seal may have gone with its document meanwhile.
    if (seal != pSeal)
        return;
    if (path.isEmpty()) {
        embossCheck->setChecked(false);
        return;
    }
    if (!seal->sealIcon.LoadIconBmp(path)) {
        // No picture, no emboss: the seal stays as it was, and the loader told the user why.
        embossCheck->setChecked(false);
        return;
    }
    seal->bEmboss = true;
    seal->sealIcon.setColorFromPen(false);
    finishEdit();
}
