#pragma once

#include <QCheckBox>

#include "elements/CHuXSeal.h"
#include "properties/MySpinBox.h"
#include "properties/ElementPage.h"

// The arc page: the arc's centre, line width, box, start and end angles and whether it is closed
// into a sector, then the ink-texture section. A stay is one undo step.
class HuLinePropertye : public ElementPage
{
    Q_OBJECT
public:
    explicit HuLinePropertye(QWidget* parent = nullptr);

    void saveInitValue() override;
    void pageSheZhiFinish() override;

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
    CSealBase* elementOf(CSealBase* seal) const override { return dynamic_cast<CHuXSeal*>(seal); }
    void showElement() override;
    void elementEdited(bool) override { bHuLineChanged = true; }
    CHuXSeal* arc() const { return element<CHuXSeal>(); }

    PropertyTitle arcTitle, extraTitle;
    MyQLabel lineWidthLabel, widthLabel, heightLabel, startLabel, endLabel;
    MyDoubleSpinBox lineWidthSpin, widthSpin, heightSpin;
    MySpinBox startSpin, endSpin;
    QCheckBox sectorCheck;

    CHuXSeal oldHuXSeal;
    bool bHuLineChanged = false;
};
