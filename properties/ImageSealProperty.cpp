#include "properties/ImageSealProperty.h"

#include <QGraphicsItem>
#include <QVBoxLayout>

#include "app/SealPictureFile.h"
#include "document/CEditChangeImageSeal.h"
#include "elements/IconElement.h"
#include "model/SealPictures.h"

ImageSealProperty::ImageSealProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    centre.addTo(layout, QStringLiteral("中心定位"));
    addSection(layout, sizeTitle, "图符尺寸[mm]");
    addRow(layout, widthLabel, "宽度：", widthSpin);
    addRow(layout, heightLabel, "高度：", heightSpin);
    layout->addWidget(&pictureControls);
    loadButton.setText(QStringLiteral("装入图像..."));
    layout->addWidget(&loadButton);
    layout->addStretch();

    pictureControls.setEditor([this] { return canEdit(pImageSeal) ? icon() : nullptr; }, [this] { edited(); });
    initConnect();
}

void ImageSealProperty::initConnect()
{
    connect(&centre.xSpin, &QDoubleSpinBox::valueChanged, this, &ImageSealProperty::OnChangeXoffset);
    connect(&centre.ySpin, &QDoubleSpinBox::valueChanged, this, &ImageSealProperty::OnChangeYoffset);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &ImageSealProperty::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &ImageSealProperty::OnChangeHeight);
    connect(&loadButton, &QPushButton::clicked, this, &ImageSealProperty::OnLoadPicture);
}

void ImageSealProperty::reFresh(QGraphicsItem* item)
{
    // A group is no seal: the page then binds nothing.
    auto* seal = qgraphicsitem_cast<CSealBase*>(item);
    PropertyBase::reFresh(seal);
    pImageSeal = dynamic_cast<CImageSeal*>(seal);
    if (!pImageSeal)
        return;
    Filling guard(this);
    const QPointF c = pImageSeal->GetCenterPt();
    show(&centre.xSpin, c.x());
    show(&centre.ySpin, c.y());
    const QSizeF size = pImageSeal->getSize();
    show(&widthSpin, size.width());
    show(&heightSpin, size.height());
    pictureControls.fill(*icon());
}

void ImageSealProperty::OnSubWindowActivated(CMyMdiSubWindow* window)
{
    PropertyBase::OnSubWindowActivated(window);
    if (window)
        reFresh(window->getCurSelectSingleSeal());
}

void ImageSealProperty::forgetBinding()
{
    pImageSeal = nullptr;
    PropertyBase::forgetBinding();
}

void ImageSealProperty::saveInitValue()
{
    bImageChanged = false;
    if (pImageSeal)
        oldImageSeal = *pImageSeal;
}

void ImageSealProperty::pageSheZhiFinish()
{
    if (CImageSeal* image = pImageSeal; image && bImageChanged)
        handRecord<CEditChangeImageSeal>(image, oldImageSeal);
}

void ImageSealProperty::edited()
{
    editDone(pImageSeal);
    bImageChanged = true;
}

void ImageSealProperty::OnChangeXoffset(double xOffset)
{
    if (!canEdit(pImageSeal))
        return;
    setCentreX(pImageSeal, xOffset);
    edited();
}

void ImageSealProperty::OnChangeYoffset(double yOffset)
{
    if (!canEdit(pImageSeal))
        return;
    setCentreY(pImageSeal, yOffset);
    edited();
}

void ImageSealProperty::OnChangeWidth(double dWidth)
{
    if (!canEdit(pImageSeal))
        return;
    setIconElementSize(*pImageSeal, dWidth, pImageSeal->getSize().height());
    edited();
}

void ImageSealProperty::OnChangeHeight(double dHeight)
{
    if (!canEdit(pImageSeal))
        return;
    setIconElementSize(*pImageSeal, pImageSeal->getSize().width(), dHeight);
    edited();
}

void ImageSealProperty::OnLoadPicture()
{
    if (!canEdit(pImageSeal))
        return;
    CImageSeal* image = pImageSeal;
    const QString path = askSealPictureFile(this, QStringLiteral("装入图像..."));
    // The dialog runs its own event loop: the document or the binding may have gone meanwhile.
    if (path.isEmpty() || image != pImageSeal || !canEdit(pImageSeal))
        return;
    // Scaled down to fit; one that cannot be read leaves the element's picture as it was, and the
    // loader tells the user why.
    const QImage picture = loadUserPicture(path, this);
    if (picture.isNull())
        return;
    icon()->image = picture;
    icon()->clearTmpImg();
    edited();
}
