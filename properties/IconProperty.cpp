/*
 * Edits a seal's icon in place and turns one stay on the page into at most one undo record.
 * reFresh() binds the icon and fills the boxes; saveInitValue() then copies the whole icon, and
 * later edits write straight into the bound one and raise bIconChanged through iconEdited().
 * pageSheZhiFinish() hands the copy over when that flag is up. The copy must therefore be taken
 * after binding and before the first edit, or the record would hold the wrong old state.
 */
#include "properties/IconProperty.h"

#include <QVBoxLayout>

#include "model/SealPictures.h"
#include "document/CEditSingleIcon.h"
#include "model/CSealBase.h"
#include "model/SealPictureFile.h"
#include "model/SealPlatform.h"

IconProperty::IconProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    addSection(layout, sizeTitle, "图符尺寸[mm]");
    addRow(layout, lineWidthLabel, "线宽:", lineWidthSpin);
    addRow(layout, widthLabel, "宽度：", widthSpin);
    addRow(layout, heightLabel, "高度：", heightSpin);
    addSection(layout, offsetTitle, "偏离中心[mm]");
    addRow(layout, xLabel, "水平偏移：", xSpin);
    addRow(layout, yLabel, "垂直偏移：", ySpin);
    layout->addWidget(&pictureControls);
    loadButton.setText(QStringLiteral("装入图像..."));
    layout->addWidget(&loadButton);
    layout->addStretch();

    widthSpin.setMinimum(0);
    heightSpin.setMinimum(0);
    pictureControls.setNonNegative();
    // The first lambda reads pIcon on each call, so the shared controls follow a new binding
    // without another setEditor().
    pictureControls.setEditor([this] { return canEdit(pIcon) ? pIcon : nullptr; }, [this] { iconEdited(); });
    // Hidden until reFresh() binds an icon with bStar set.
    showRow(lineWidthLabel, lineWidthSpin, false);
    initConnect();
}

void IconProperty::initConnect()
{
    connect(&lineWidthSpin, &QDoubleSpinBox::valueChanged, this, &IconProperty::OnChangeLineWidth);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &IconProperty::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &IconProperty::OnChangeHeight);
    connect(&xSpin, &QDoubleSpinBox::valueChanged, this, &IconProperty::OnChangeXoffset);
    connect(&ySpin, &QDoubleSpinBox::valueChanged, this, &IconProperty::OnChangeYoffset);
    connect(&loadButton, &QPushButton::clicked, this, &IconProperty::OnLoadPicture);
}

void IconProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    if (!seal) {
        // The boxes keep their last values here; with pIcon null the slots refuse to write them
        // anywhere.
        pIcon = nullptr;
        return;
    }
    pIcon = &seal->sealIcon;
    // Filling the boxes emits valueChanged, which is wired to the slots below. The guard makes
    // canEdit() refuse, so showing an icon does not count as editing it.
    Filling guard(this);
    showRow(lineWidthLabel, lineWidthSpin, pIcon->bStar);
    show(&lineWidthSpin, pIcon->dLineWidth);
    show(&widthSpin, pIcon->dWidth);
    show(&heightSpin, pIcon->dHeight);
    show(&xSpin, pIcon->dXoffset);
    show(&ySpin, pIcon->dYoffset);
    pictureControls.fill(*pIcon);
}

void IconProperty::forgetBinding()
{
    pIcon = nullptr;
    PropertyBase::forgetBinding();
}

void IconProperty::saveInitValue()
{
    // Cleared even when nothing is bound, so a flag from an earlier stay cannot produce a record.
    bIconChanged = false;
    if (pIcon)
        oldIcon = *pIcon;
}

void IconProperty::pageSheZhiFinish()
{
    CIcon* icon = pIcon;
    if (icon && bIconChanged)
        handRecord<CEditSingleIcon>(icon, oldIcon);
}

void IconProperty::iconEdited()
{
    editDone(pSeal);
    bIconChanged = true;
}

// Shared path of the five number slots; the member pointer selects which double of the icon is
// written.
void IconProperty::editIcon(double CIcon::*field, double value)
{
    if (!canEdit(pIcon))
        return;
    // Written straight in: the texture lines keep the extent they were drawn for until the
    // count or their kind changes.
    pIcon->*field = value;
    iconEdited();
}

void IconProperty::OnChangeLineWidth(double dWidth)
{
    editIcon(&CIcon::dLineWidth, dWidth);
}

void IconProperty::OnChangeWidth(double dWidth)
{
    editIcon(&CIcon::dWidth, dWidth);
}

void IconProperty::OnChangeHeight(double dHeight)
{
    editIcon(&CIcon::dHeight, dHeight);
}

void IconProperty::OnChangeXoffset(double xOffset)
{
    editIcon(&CIcon::dXoffset, xOffset);
}

void IconProperty::OnChangeYoffset(double yOffset)
{
    editIcon(&CIcon::dYoffset, yOffset);
}

void IconProperty::OnLoadPicture()
{
    if (!canEdit(pIcon))
        return;
    // Kept to detect a rebinding during the dialog, so that a picture chosen for one icon does not
    // land in another.
    CIcon* icon = pIcon;
    const QString path = askSealPictureFile(this, QStringLiteral("装入图像..."));
    // The dialog runs its own event loop: the document or the binding may have gone meanwhile.
    if (path.isEmpty() || icon != pIcon || !canEdit(pIcon))
        return;
    // Scaled down to fit; one that cannot be read keeps the icon's picture, and the loader has
    // told the user why.
    const QImage picture = loadUserPicture(path, this);
    if (picture.isNull())
        return;
    icon->image = picture;
    icon->clearTmpImg();
    // The user asked for this picture: a star or a hidden icon would not show it.
    icon->bStar = false;
    icon->bShow = true;
    iconEdited();
}
