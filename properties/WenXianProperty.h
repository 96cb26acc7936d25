#pragma once

#include <QComboBox>

#include "model/CWenLine.h"
#include "properties/MyDoubleSpinBox.h"
#include "properties/PropertyBase.h"

// The texture-line page: the random lines that break through the main frame's edges, and the
// ink texture below them. All texture-line changes of a stay become one undo step when it is
// left; the ink texture is not recorded.
class WenXianProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit WenXianProperty(QWidget* parent = nullptr);

    // The load operation (from the tree) and the dialog's refresh: binds the seal (null binds
    // nothing) and fills.
    void reFresh(CSealBase* seal) override;

    void saveInitValue() override;
    void pageSheZhiFinish() override;

public slots:
    void OnChangeCreateStyle(int iStyle);
    void OnChangeLineWidth(double dWidth);
    void OnChangeLineNum(int iNum);
    void OnZhiXian(bool bZhiXian);
    void OnPoWai(bool bPoWai);
    void OnPoNei(bool bPoNei);

private:
    void initConnect();
    // Writes one setting of the frame's texture lines in place, then the editing tail.
    template <class T> void editWenLine(T CWenLine::*field, T value);

    PropertyTitle lineTitle, moreTitle;
    MyQLabel styleLabel, lineWidthLabel, lineNumLabel;
    QComboBox styleCombo;
    MyDoubleSpinBox lineWidthSpin;
    MySpinBox lineNumSpin;
    QCheckBox zhiXianCheck, poWaiCheck, poNeiCheck;

    CWenLine oldWenLine;
    bool bWenLineChanged = false;
};
