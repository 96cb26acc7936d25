#pragma once

#include <QCheckBox>

#include "elements/CHuXSeal.h"
#include "properties/MySpinBox.h"
#include "properties/CentreRows.h"
#include "properties/PropertyBase.h"

// The arc page: the arc's centre, line width, box, start and end angles and whether it is closed
// into a sector, then the ink-texture section. A stay is one undo step.
class HuLinePropertye : public PropertyBase
{
    Q_OBJECT
public:
    explicit HuLinePropertye(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
    void forgetBinding() override;

public slots:
    void OnChangeCentX(double x);
    void OnChangeCentY(double y);
    void OnChangeLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeStartJiao(int iAngle);
    void OnChangeEndJiao(int iAngle);
    void OnSector(bool bSector);

private:
    void initConnect();
    void edited();

    CentreRows centre;
    PropertyTitle arcTitle, extraTitle;
    MyQLabel lineWidthLabel, widthLabel, heightLabel, startLabel, endLabel;
    MyDoubleSpinBox lineWidthSpin, widthSpin, heightSpin;
    MySpinBox startSpin, endSpin;
    QCheckBox sectorCheck;

    CHuXSeal* pHuXSeal = nullptr;
    CHuXSeal oldHuXSeal;
    bool bHuLineChanged = false;
};
