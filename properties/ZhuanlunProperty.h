#pragma once

#include "model/CZhuanLun.h"
#include "properties/MyDoubleSpinBox.h"
#include "properties/PropertyBase.h"

// The rotary-lines page: the window of lines through a rotary seal's centre (its line width,
// size, central gap and offset). All changes of a stay become one undo step when it is left.
class ZhuanlunProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit ZhuanlunProperty(QWidget* parent = nullptr);

    // The load operation from the tree: binds the rotary lines, takes the entry snapshot and
    // fills. The dialog's refresh gives this page only PropertyBase::reFresh, so the boxes show
    // what this page itself wrote.
    void OnSelected(CZhuanLun* lines);
    void forgetBinding() override;

    // Empty: the load operation has taken the snapshot.
    void saveInitValue() override;
    void pageSheZhiFinish() override;
    void beginNewStep() override;

    CZhuanLun* boundLines() const { return pZhuanLun; }

public slots:
    void OnChangeLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeJianJu(double dJianJu);
    void OnChangeXoffset(double dXoffset);
    void OnChangeYoffset(double dYoffset);

private:
    void initConnect();
    // Writes one value of the bound lines, then the editing tail.
    void editLines(double CZhuanLun::*field, double value);

    PropertyTitle boxTitle, offsetTitle;
    MyQLabel lineWidthLabel, widthLabel, heightLabel, jianJuLabel, xLabel, yLabel;
    MyDoubleSpinBox lineWidthSpin, widthSpin, heightSpin, jianJuSpin, xSpin, ySpin;

    CZhuanLun* pZhuanLun = nullptr;  // not owned
    CZhuanLun oldZhuanLun = CZhuanLun(0, 0, 0, 0, 0, 0, false, false);
    bool bZhuanLunChanged = false;
};
