#pragma once

#include <QComboBox>
#include <QPointF>

#include "model/CChenLine.h"
#include "model/CKuang.h"
#include "properties/MyDoubleSpinBox.h"
#include "properties/PropertyBase.h"

// The frame page: the seal's centre, its main frame, its liner and its inner frame. Each of the
// four groups changed during a stay becomes one undo step when the page is left.
class KuangProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit KuangProperty(QWidget* parent = nullptr);

    // The load operation (from the tree) and the dialog's refresh: binds and fills.
    void reFresh(CSealBase* seal) override;

    void saveInitValue() override;
    void pageSheZhiFinish() override;

    // Whether the corner-size row is shown (frame styles with a corner only).
    bool cornerRowShown() const { return !qieJiaoSpin.isHidden(); }

public slots:
    void OnChangeXPos(double x);
    void OnChangeYPos(double y);
    void OnChangeMainKuangLineWidth(double dWidth);
    void OnChangeMainKuangWidth(double dWidth);
    void OnChangeMainKuangHeight(double dHeight);
    void OnChangeKuangStyle(int iStyle);
    void OnChangeQieJiaoSize(double dQieJiao);
    void OnChangeChenXianLineWidth(double dWidth);
    void OnChangeChenXianJianJu(double dJianJu);
    void OnChangeNeiKuangLineWidth(double dWidth);
    void OnChangeNeiKuangJianJu(double dJianJu);

private:
    void initConnect();
    void showCornerRow(int style);
    // Common tail of every edit: the document calls, then the group's flag.
    void edited(bool& flag);

    PropertyTitle centerTitle, kuangTitle, chenXianTitle, neiKuangTitle;
    MyQLabel xLabel, yLabel, kuangLineLabel, kuangWidthLabel, kuangHeightLabel, styleLabel, qieJiaoLabel,
        chenLineLabel, chenGapLabel, neiLineLabel, neiGapLabel;
    MyDoubleSpinBox xSpin, ySpin, kuangLineSpin, kuangWidthSpin, kuangHeightSpin, qieJiaoSpin, chenLineSpin,
        chenGapSpin, neiLineSpin, neiGapSpin;
    QComboBox styleCombo;

    QPointF oldCenter;
    CKuang oldKuang = CKuang(20, 20, 1, KUANG_RECT, 0);
    CChenLine oldChenXian = CChenLine(0, 0);
    CChenLine oldNeiKuang = CChenLine(0, 0);
    bool bCenterChanged = false;
    bool bKuangChanged = false;
    bool bChenXianChanged = false;
    bool bNeiKuangChanged = false;
};
