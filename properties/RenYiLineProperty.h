#pragma once

#include "elements/CRenYXSeal.h"
#include "properties/MySpinBox.h"
#include "properties/ElementPage.h"

// The oblique-line page: the line's centre, width, box and inclination, then the ink-texture
// section. A new inclination refits the box around the line's length; a new width or height
// lets the inclination follow the box. A stay is one undo step, the position included.
class RenYiLineProperty : public ElementPage
{
    Q_OBJECT
public:
    explicit RenYiLineProperty(QWidget* parent = nullptr);

    void saveInitValue() override;
    void pageSheZhiFinish() override;

public slots:
    void OnChangeLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeQinJiao(int iAngle);

private:
    void initConnect();
    CSealBase* elementOf(CSealBase* seal) const override { return dynamic_cast<CRenYXSeal*>(seal); }
    void showElement() override;
    void elementEdited(bool) override { bLineChanged = true; }
    CRenYXSeal* line() const { return element<CRenYXSeal>(); }

    PropertyTitle lineTitle;
    MyQLabel lineWidthLabel, widthLabel, heightLabel, qinJiaoLabel;
    MyDoubleSpinBox lineWidthSpin, widthSpin, heightSpin;
    MySpinBox qinJiaoSpin;

    CRenYXSeal oldRenYXSeal;
    bool bLineChanged = false;
};
