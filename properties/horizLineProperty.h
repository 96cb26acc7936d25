#pragma once

#include "elements/CShuiPXSeal.h"
#include "properties/CentreRows.h"
#include "properties/PropertyBase.h"

// The horizontal-line page: the line's centre, width and length, then the ink-texture section.
// A stay is one undo step: the element's record puts its position back with its frame.
class horizLineProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit horizLineProperty(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
    void forgetBinding() override;

public slots:
    void OnChangeLineWidth(double dWidth);
    void OnChangeLong(double dLong);
    void OnChangeXoffset(double xoffset);
    void OnChangeYoffset(double yoffset);

private:
    void initConnect();
    void edited();

    CentreRows centre;
    PropertyTitle lineTitle;
    MyQLabel lineWidthLabel, longLabel;
    MyDoubleSpinBox lineWidthSpin, longSpin;

    CShuiPXSeal* pShuiPXSeal = nullptr;
    CShuiPXSeal oldShuiPXSeal;
    bool bLineChanged = false;
};
