#pragma once

#include <QPushButton>

#include "model/CIcon.h"
#include "properties/IconPictureControls.h"
#include "properties/MyDoubleSpinBox.h"
#include "properties/PropertyBase.h"

// The icon page: the picture or star in the middle of a seal, its size and place, the star's
// outline, the texture lines over the icon and the picture's colour options; a picture file can
// be loaded into the icon. All changes of a stay become one undo step when it is left.
class IconProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit IconProperty(QWidget* parent = nullptr);

    // The load operation (from the tree) and the dialog's refresh: binds the seal's icon (null
    // binds nothing) and fills.
    void reFresh(CSealBase* seal) override;
    void forgetBinding() override;

    void saveInitValue() override;
    void pageSheZhiFinish() override;

    CIcon* boundIcon() const { return pIcon; }
    // Whether the star outline row is shown (a star icon only).
    bool starRowShown() const { return !lineWidthSpin.isHidden(); }

public slots:
    void OnChangeLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeXoffset(double xOffset);
    void OnChangeYoffset(double yOffset);
    // "装入图像...": asks for a picture file and puts its picture into the icon.
    void OnLoadPicture();

private:
    void initConnect();
    // Writes one value of the bound icon, then the editing tail.
    void editIcon(double CIcon::*field, double value);
    // The editing tail: the seal drops its raster, the document calls, then the flag.
    void iconEdited();

    PropertyTitle sizeTitle, offsetTitle;
    MyQLabel lineWidthLabel, widthLabel, heightLabel, xLabel, yLabel;
    MyDoubleSpinBox lineWidthSpin, widthSpin, heightSpin, xSpin, ySpin;
    IconPictureControls pictureControls;
    QPushButton loadButton;

    CIcon* pIcon = nullptr;  // the bound seal's icon; not owned
    CIcon oldIcon = CIcon(QString());
    bool bIconChanged = false;
};
