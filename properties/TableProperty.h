#pragma once

#include <QPointF>

#include "elements/CTableSeal.h"
#include "properties/MySpinBox.h"
#include "properties/CentreRows.h"
#include "properties/PropertyBase.h"

// The table page: the table's centre, its frame and grid line widths, its size and its numbers
// of columns and rows, then the ink-texture section. A stay gives up to two undo steps, the table
// first, then the centre.
class TableProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit TableProperty(QWidget* parent = nullptr);

    // The load operation and the dialog's refresh: the ink-texture state, then OnSelected.
    void reFresh(CSealBase* seal);
    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void OnSelected(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
    void forgetBinding() override;

public slots:
    void OnChangeXoffset(double xOffset);
    void OnChangeYoffset(double yOffset);
    void OnChangeWaiLineWidth(double dWidth);
    void OnChangeNeiLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeColNum(int iColNum);
    void OnChangeRowNum(int iRowNum);

private:
    void initConnect();
    void edited(bool& flag);

    CentreRows centre;
    PropertyTitle tableTitle, countTitle;
    MyQLabel waiLabel, neiLabel, widthLabel, heightLabel, colLabel, rowLabel;
    MyDoubleSpinBox waiSpin, neiSpin, widthSpin, heightSpin;
    MySpinBox colSpin, rowSpin;

    CTableSeal* pTableSeal = nullptr;
    QPointF oldCenter;
    CTableSeal oldTableSeal;
    bool bTableChanged = false;
    bool bCenterChanged = false;
};
