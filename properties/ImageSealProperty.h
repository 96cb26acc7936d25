#pragma once

#include <QPushButton>

#include "elements/CImageSeal.h"
#include "properties/IconPictureControls.h"
#include "properties/ElementPage.h"

class QGraphicsItem;

// The image-element page: the picture element's centre and size, its picture's texture lines
// and colour options (the icon page's controls), and a picture from a file. A typed size is the
// size the element gets. A stay is one undo step. The page follows the selection even while
// another page is shown.
class ImageSealProperty : public ElementPage
{
    Q_OBJECT
public:
    explicit ImageSealProperty(QWidget* parent = nullptr);

    // Binds the element when it is a picture element and fills.
    void reFresh(QGraphicsItem* item);
    using ElementPage::reFresh;
    // Also re-reads the window's single selected item.
    void OnSubWindowActivated(CMyMdiSubWindow* window) override;

    void saveInitValue() override;
    void pageSheZhiFinish() override;

    CImageSeal* boundImage() const { return element<CImageSeal>(); }

public slots:
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    // "装入图像...": asks for a picture file and shows its picture in the element.
    void OnLoadPicture();

private:
    void initConnect();
    CSealBase* elementOf(CSealBase* seal) const override { return dynamic_cast<CImageSeal*>(seal); }
    void showElement() override;
    void elementEdited(bool) override { bImageChanged = true; }

    PropertyTitle sizeTitle;
    MyQLabel widthLabel, heightLabel;
    MyDoubleSpinBox widthSpin, heightSpin;
    IconPictureControls pictureControls;
    QPushButton loadButton;

    // The picture of the bound element.
    CIcon* icon() const { return boundImage() ? &boundImage()->sealIcon : nullptr; }
    CImageSeal oldImageSeal;
    bool bImageChanged = false;
};
