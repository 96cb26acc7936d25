#include "properties/TableProperty.h"

#include <QVBoxLayout>

#include "document/CEditChangeSingleCenter.h"
#include "document/CEditChangeTableSeal.h"

TableProperty::TableProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    centre.addTo(layout);
    addSection(layout, tableTitle, "表格属性[mm]");
    addRow(layout, waiLabel, "外框线宽：", waiSpin);
    addRow(layout, neiLabel, "分隔线宽：", neiSpin);
    addRow(layout, widthLabel, "表格宽度：", widthSpin);
    addRow(layout, heightLabel, "表格高度：", heightSpin);
    addSection(layout, countTitle, "表格行列数");
    addRow(layout, colLabel, "表格列数：", colSpin);
    addRow(layout, rowLabel, "表格行数：", rowSpin);
    addInkTextureSection(layout);
    initConnect();
}

void TableProperty::initConnect()
{
    connect(&centre.xSpin, &QDoubleSpinBox::valueChanged, this, &TableProperty::OnChangeXoffset);
    connect(&centre.ySpin, &QDoubleSpinBox::valueChanged, this, &TableProperty::OnChangeYoffset);
    connect(&waiSpin, &QDoubleSpinBox::valueChanged, this, &TableProperty::OnChangeWaiLineWidth);
    connect(&neiSpin, &QDoubleSpinBox::valueChanged, this, &TableProperty::OnChangeNeiLineWidth);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &TableProperty::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &TableProperty::OnChangeHeight);
    connect(&colSpin, &QSpinBox::valueChanged, this, &TableProperty::OnChangeColNum);
    connect(&rowSpin, &QSpinBox::valueChanged, this, &TableProperty::OnChangeRowNum);
}

void TableProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    OnSelected(seal);
}

void TableProperty::OnSelected(CSealBase* seal)
{
    pTableSeal = dynamic_cast<CTableSeal*>(seal);
    if (!pTableSeal)
        return;
    Filling guard(this);
    const QPointF c = pTableSeal->GetCenterPt();
    show(&centre.xSpin, c.x());
    show(&centre.ySpin, c.y());
    show(&waiSpin, pTableSeal->mainKuang.dLineWidth);
    show(&neiSpin, pTableSeal->dNeiLineWidth);
    show(&widthSpin, pTableSeal->mainKuang.dWidth);
    show(&heightSpin, pTableSeal->mainKuang.dHeight);
    show(&colSpin, pTableSeal->iColNum);
    show(&rowSpin, pTableSeal->iRowNum);
}

void TableProperty::forgetBinding()
{
    pTableSeal = nullptr;
    PropertyBase::forgetBinding();
}

void TableProperty::saveInitValue()
{
    bTableChanged = bCenterChanged = false;
    if (!pTableSeal)
        return;
    oldCenter = pTableSeal->GetCenterPt();
    oldTableSeal = *pTableSeal;
}

void TableProperty::pageSheZhiFinish()
{
    // Each record handed over refreshes the dialog, which rebinds this page.
    CTableSeal* table = pTableSeal;
    if (!table)
        return;
    if (bTableChanged)
        handRecord<CEditChangeTableSeal>(table, oldTableSeal);
    if (bCenterChanged)
        handRecord<CEditChangeSingleCenter>(table, oldCenter);
}

void TableProperty::edited(bool& flag)
{
    editDone(pTableSeal);
    flag = true;
}

void TableProperty::OnChangeXoffset(double xOffset)
{
    if (!canEdit(pTableSeal))
        return;
    setCentreX(pTableSeal, xOffset);
    edited(bCenterChanged);
}

void TableProperty::OnChangeYoffset(double yOffset)
{
    if (!canEdit(pTableSeal))
        return;
    setCentreY(pTableSeal, yOffset);
    edited(bCenterChanged);
}

void TableProperty::OnChangeWaiLineWidth(double dWidth)
{
    if (!canEdit(pTableSeal))
        return;
    pTableSeal->SetWaiLineWidth(dWidth);
    edited(bTableChanged);
}

void TableProperty::OnChangeNeiLineWidth(double dWidth)
{
    if (!canEdit(pTableSeal))
        return;
    pTableSeal->SetNeiLineWidth(dWidth);
    edited(bTableChanged);
}

void TableProperty::OnChangeWidth(double dWidth)
{
    if (!canEdit(pTableSeal))
        return;
    pTableSeal->SetWidth(dWidth);
    edited(bTableChanged);
}

void TableProperty::OnChangeHeight(double dHeight)
{
    if (!canEdit(pTableSeal))
        return;
    pTableSeal->SetHeight(dHeight);
    edited(bTableChanged);
}

void TableProperty::OnChangeColNum(int iColNum)
{
    if (!canEdit(pTableSeal))
        return;
    pTableSeal->SetColNum(iColNum);
    edited(bTableChanged);
}

void TableProperty::OnChangeRowNum(int iRowNum)
{
    if (!canEdit(pTableSeal))
        return;
    pTableSeal->SetRowNum(iRowNum);
    edited(bTableChanged);
}
