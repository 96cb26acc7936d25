#pragma once

#include <QCheckBox>
#include <QPointF>

#include "elements/CStarXSeal.h"
#include "properties/MySpinBox.h"
#include "properties/ElementPage.h"

// The star page: the star's centre and size, the star's outline and its texture lines, then the
// ink-texture section. The star is the element's icon, so the outline and texture-line controls
// edit the icon (the element's frame is never drawn). A typed size is the size the star gets. A
// stay gives up to two undo steps, the star first, then the centre.
class StarPropertye : public ElementPage
{
    Q_OBJECT
public:
    explicit StarPropertye(QWidget* parent = nullptr);

    void saveInitValue() override;
    void pageSheZhiFinish() override;

public slots:
    void OnChangeIconLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeWenXianLineWidth(double dWidth);
    void OnChangeWenXianNum(int iNum);
    void OnZhiXian(bool bZhiXian);

private:
    void initConnect();
    CSealBase* elementOf(CSealBase* seal) const override { return dynamic_cast<CStarXSeal*>(seal); }
    void showElement() override;
    void elementEdited(bool centreMoved) override { (centreMoved ? bCenterChanged : bStarChanged) = true; }
    CStarXSeal* star() const { return element<CStarXSeal>(); }

    PropertyTitle sizeTitle, wenXianTitle;
    MyQLabel lineWidthLabel, widthLabel, heightLabel, wenXianWidthLabel, wenXianNumLabel;
    MyDoubleSpinBox lineWidthSpin, widthSpin, heightSpin, wenXianWidthSpin;
    MySpinBox wenXianNumSpin;
    QCheckBox zhiXianCheck;

    QPointF oldCenter;
    CStarXSeal oldStarXSeal;
    bool bStarChanged = false;
    bool bCenterChanged = false;
};
