#pragma once

#include <QCheckBox>
#include <QPointF>

#include "elements/CStarXSeal.h"
#include "properties/MySpinBox.h"
#include "properties/CentreRows.h"
#include "properties/PropertyBase.h"

// The star page: the star's centre and size, the star's outline and its texture lines, then the
// ink-texture section. The star is the element's icon, so the outline and texture-line controls
// edit the icon (the element's frame is never drawn). A typed size is the size the star gets. A
// stay gives up to two undo steps, the star first, then the centre.
class StarPropertye : public PropertyBase
{
    Q_OBJECT
public:
    explicit StarPropertye(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
    void forgetBinding() override;

public slots:
    void OnChangeXoffset(double xOffset);
    void OnChangeYoffset(double yOffset);
    void OnChangeIconLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeWenXianLineWidth(double dWidth);
    void OnChangeWenXianNum(int iNum);
    void OnZhiXian(bool bZhiXian);

private:
    void initConnect();
    void edited(bool& flag);

    CentreRows centre;
    PropertyTitle sizeTitle, wenXianTitle;
    MyQLabel lineWidthLabel, widthLabel, heightLabel, wenXianWidthLabel, wenXianNumLabel;
    MyDoubleSpinBox lineWidthSpin, widthSpin, heightSpin, wenXianWidthSpin;
    MySpinBox wenXianNumSpin;
    QCheckBox zhiXianCheck;

    CStarXSeal* pStarXSeal = nullptr;
    QPointF oldCenter;
    CStarXSeal oldStarXSeal;
    bool bStarChanged = false;
    bool bCenterChanged = false;
};
