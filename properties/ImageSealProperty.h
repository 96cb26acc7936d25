#pragma once

#include <QPushButton>

#include "elements/CImageSeal.h"
#include "properties/CentreRows.h"
#include "properties/IconPictureControls.h"
#include "properties/PropertyBase.h"

class QGraphicsItem;

// The image-element page: the picture element's centre and size, its picture's texture lines
// and colour options (the icon page's controls), and a picture from a file. A typed size is the
// size the element gets. A stay is one undo step. The page follows the selection even while
// another page is shown.
class ImageSealProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit ImageSealProperty(QWidget* parent = nullptr);

    // Binds the element when it is a picture element and fills.
    void reFresh(QGraphicsItem* item);
    void reFresh(CSealBase* seal) override { reFresh(static_cast<QGraphicsItem*>(seal)); }
    // Also re-reads the window's single selected item.
    void OnSubWindowActivated(CMyMdiSubWindow* window) override;

    void saveInitValue() override;
    void pageSheZhiFinish() override;
    void forgetBinding() override;

    CImageSeal* boundImage() const { return pImageSeal; }

public slots:
    void OnChangeXoffset(double xOffset);
    void OnChangeYoffset(double yOffset);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    // "装入图像...": asks for a picture file and shows its picture in the element.
    void OnLoadPicture();

private:
    void initConnect();
    void edited();

    CentreRows centre;
    PropertyTitle sizeTitle;
    MyQLabel widthLabel, heightLabel;
    MyDoubleSpinBox widthSpin, heightSpin;
    IconPictureControls pictureControls;
    QPushButton loadButton;

    CImageSeal* pImageSeal = nullptr;
    // The picture of the bound element.
    CIcon* icon() const { return pImageSeal ? &pImageSeal->sealIcon : nullptr; }
    CImageSeal oldImageSeal;
    bool bImageChanged = false;
};
