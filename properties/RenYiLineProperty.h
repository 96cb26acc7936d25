#pragma once

#include "elements/CRenYXSeal.h"
#include "properties/MySpinBox.h"
#include "properties/CentreRows.h"
#include "properties/PropertyBase.h"

// The oblique-line page: the line's centre, width, box and inclination, then the ink-texture
// section. A new inclination refits the box around the line's length; a new width or height
// lets the inclination follow the box. A stay is one undo step, the position included.
class RenYiLineProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit RenYiLineProperty(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
    void forgetBinding() override;

public slots:
    void OnChangeXoffset(double xOffset);
    void OnChangeYoffset(double yOffset);
    void OnChangeLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeQinJiao(int iAngle);

private:
    void initConnect();
    void edited();

    CentreRows centre;
    PropertyTitle lineTitle;
    MyQLabel lineWidthLabel, widthLabel, heightLabel, qinJiaoLabel;
    MyDoubleSpinBox lineWidthSpin, widthSpin, heightSpin;
    MySpinBox qinJiaoSpin;

    CRenYXSeal* pRenYXSeal = nullptr;
    CRenYXSeal oldRenYXSeal;
    bool bLineChanged = false;
};
