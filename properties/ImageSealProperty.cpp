/*
 * Edits the size and picture of an image element in place, with one undo record for a stay that
 * changed something. reFresh() passes the selected item to ElementPage, and showElement() fills
 * the boxes from the bound image. saveInitValue() copies the element, elementEdited() raises
 * bImageChanged, and pageSheZhiFinish() hands the copy over if the flag is up. The copy has to
 * precede the first edit to serve as the old state.
 */
#include "properties/ImageSealProperty.h"

#include <QGraphicsItem>
#include <QVBoxLayout>

#include "document/CEditChangeImageSeal.h"
#include "elements/IconElement.h"
#include "model/SealPictureFile.h"
#include "model/SealPictures.h"

ImageSealProperty::ImageSealProperty(QWidget* parent) : ElementPage(parent, QStringLiteral("中心定位"))
{
    addSection(rows, sizeTitle, "图符尺寸[mm]");
    addRow(rows, widthLabel, "宽度：", widthSpin);
    addRow(rows, heightLabel, "高度：", heightSpin);
    rows->addWidget(&pictureControls);
    loadButton.setText(QStringLiteral("装入图像..."));
    rows->addWidget(&loadButton);
    rows->addStretch();

    // icon() is asked for again on every edit, so the controls write into whichever element is
    // bound at that moment.
    pictureControls.setEditor([this] { return canEdit(boundImage()) ? icon() : nullptr; }, [this] { edited(); });
    initConnect();
}

void ImageSealProperty::initConnect()
{
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &ImageSealProperty::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &ImageSealProperty::OnChangeHeight);
    connect(&loadButton, &QPushButton::clicked, this, &ImageSealProperty::OnLoadPicture);
}

void ImageSealProperty::reFresh(QGraphicsItem* item)
{
    // A group is no seal: the page then binds nothing.
    ElementPage::reFresh(qgraphicsitem_cast<CSealBase*>(item));
}

void ImageSealProperty::showElement()
{
    // Needs a bound image: neither boundImage() nor icon() is tested for null here.
    const QSizeF size = boundImage()->getSize();
    show(&widthSpin, size.width());
    show(&heightSpin, size.height());
    pictureControls.fill(*icon());
}

void ImageSealProperty::OnSubWindowActivated(CMyMdiSubWindow* window)
{
    // The window is stored before the selection is read from it; a null window leaves the present
    // binding alone.
    PropertyBase::OnSubWindowActivated(window);
    if (window)
        reFresh(window->getCurSelectSingleSeal());
}

void ImageSealProperty::saveInitValue()
{
    bImageChanged = false;
    if (boundImage())
        oldImageSeal = *boundImage();
}

void ImageSealProperty::pageSheZhiFinish()
{
    if (CImageSeal* image = boundImage(); image && bImageChanged)
        handRecord<CEditChangeImageSeal>(image, oldImageSeal);
}

void ImageSealProperty::OnChangeWidth(double dWidth)
{
    if (!canEdit(boundImage()))
        return;
    // The other dimension is read back from the element, not from its box, which may show a
    // rounded value. Typing width 40 for a 30 x 20 element asks for 40 x 20.
    setIconElementSize(*boundImage(), dWidth, boundImage()->getSize().height());
    edited();
}

void ImageSealProperty::OnChangeHeight(double dHeight)
{
    if (!canEdit(boundImage()))
        return;
    setIconElementSize(*boundImage(), boundImage()->getSize().width(), dHeight);
    edited();
}

void ImageSealProperty::OnLoadPicture()
{
    if (!canEdit(boundImage()))
        return;
    // Remembered so that the choice is dropped if another element is bound when the dialog closes.
    CImageSeal* image = boundImage();
    const QString path = askSealPictureFile(this, QStringLiteral("装入图像..."));
    // The dialog runs its own event loop: the document or the binding may have gone meanwhile.
    if (path.isEmpty() || image != boundImage() || !canEdit(boundImage()))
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
