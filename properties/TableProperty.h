#pragma once

#include <QPointF>

#include "elements/CTableSeal.h"
#include "properties/MySpinBox.h"
#include "properties/ElementPage.h"

// The table page: the table's centre, its frame and grid line widths, its size and its numbers
// of columns and rows, then the ink-texture section. A stay gives up to two undo steps, the table
// first, then the centre.
class TableProperty : public ElementPage
{
    Q_OBJECT
public:
    explicit TableProperty(QWidget* parent = nullptr);

    void saveInitValue() override;
    void pageSheZhiFinish() override;

public slots:
    void OnChangeWaiLineWidth(double dWidth);
    void OnChangeNeiLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeColNum(int iColNum);
    void OnChangeRowNum(int iRowNum);

private:
    void initConnect();
    CSealBase* elementOf(CSealBase* seal) const override { return dynamic_cast<CTableSeal*>(seal); }
    void showElement() override;
    void elementEdited(bool centreMoved) override { (centreMoved ? bCenterChanged : bTableChanged) = true; }
    CTableSeal* table() const { return element<CTableSeal>(); }

    PropertyTitle tableTitle, countTitle;
    MyQLabel waiLabel, neiLabel, widthLabel, heightLabel, colLabel, rowLabel;
    MyDoubleSpinBox waiSpin, neiSpin, widthSpin, heightSpin;
    MySpinBox colSpin, rowSpin;

    QPointF oldCenter;
    CTableSeal oldTableSeal;
    bool bTableChanged = false;
    bool bCenterChanged = false;
};
