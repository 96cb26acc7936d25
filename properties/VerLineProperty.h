#pragma once

#include <QPointF>

#include "elements/CShuZXSeal.h"
#include "properties/CentreRows.h"
#include "properties/PropertyBase.h"

// The vertical-line page: the line's centre, width and length, then the ink-texture section.
// A stay gives up to two undo steps, the line first, then the centre.
class VerLineProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit VerLineProperty(QWidget* parent = nullptr);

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
    void edited(bool& flag);

    CentreRows centre;
    PropertyTitle lineTitle;
    MyQLabel lineWidthLabel, longLabel;
    MyDoubleSpinBox lineWidthSpin, longSpin;

    CShuZXSeal* pShuZXSeal = nullptr;
    QPointF oldCenter;
    CShuZXSeal oldShuZXSeal;
    bool bLineChanged = false;
    bool bCenterChanged = false;
};
