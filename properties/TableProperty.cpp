/*
 * Edits one table element: filling reads the table's values into the boxes, a changed box goes
 * through a table setter and then edited(), and leaving the page hands over undo records.
 * saveInitValue has to run before the edits it covers, since pageSheZhiFinish passes on the copies
 * taken there. Two flags, set through elementEdited, decide which of the two records is made.
 */
#include "properties/TableProperty.h"

#include <QVBoxLayout>

#include "document/CEditChangeSingleCenter.h"
#include "document/CEditChangeTableSeal.h"

TableProperty::TableProperty(QWidget* parent) : ElementPage(parent)
{
    addSection(rows, tableTitle, "表格属性[mm]");
    addRow(rows, waiLabel, "外框线宽：", waiSpin);
    addRow(rows, neiLabel, "分隔线宽：", neiSpin);
    addRow(rows, widthLabel, "表格宽度：", widthSpin);
    addRow(rows, heightLabel, "表格高度：", heightSpin);
    addSection(rows, countTitle, "表格行列数");
    addRow(rows, colLabel, "表格列数：", colSpin);
    addRow(rows, rowLabel, "表格行数：", rowSpin);
    addInkTextureSection(rows);
    initConnect();
}

void TableProperty::initConnect()
{
    connect(&waiSpin, &QDoubleSpinBox::valueChanged, this, &TableProperty::OnChangeWaiLineWidth);
    connect(&neiSpin, &QDoubleSpinBox::valueChanged, this, &TableProperty::OnChangeNeiLineWidth);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &TableProperty::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &TableProperty::OnChangeHeight);
    connect(&colSpin, &QSpinBox::valueChanged, this, &TableProperty::OnChangeColNum);
    connect(&rowSpin, &QSpinBox::valueChanged, this, &TableProperty::OnChangeRowNum);
}

void TableProperty::showElement()
{
    show(&waiSpin, table()->mainKuang.dLineWidth);
    show(&neiSpin, table()->dNeiLineWidth);
    show(&widthSpin, table()->mainKuang.dWidth);
    show(&heightSpin, table()->mainKuang.dHeight);
    show(&colSpin, table()->iColNum);
    show(&rowSpin, table()->iRowNum);
}

void TableProperty::saveInitValue()
{
    // Cleared before the null test, so changes noted for an earlier table are not recorded against
    // the next one.
    bTableChanged = bCenterChanged = false;
    if (!table())
        return;
    oldCenter = table()->GetCenterPt();
    oldTableSeal = *table();
}

void TableProperty::pageSheZhiFinish()
{
    // Each record handed over refreshes the dialog, which rebinds this page.
    CTableSeal* bound = table();
    // The pointer is read once, before a record can rebind the page, so both records below name
    // the table that was edited.
    if (!bound)
        return;
    if (bTableChanged)
        handRecord<CEditChangeTableSeal>(bound, oldTableSeal);
    if (bCenterChanged)
        handRecord<CEditChangeSingleCenter>(bound, oldCenter);
}

void TableProperty::OnChangeWaiLineWidth(double dWidth)
{
    if (!canEdit(table()))
        return;
    table()->SetWaiLineWidth(dWidth);
    edited();
}

void TableProperty::OnChangeNeiLineWidth(double dWidth)
{
    if (!canEdit(table()))
        return;
    table()->SetNeiLineWidth(dWidth);
    edited();
}

void TableProperty::OnChangeWidth(double dWidth)
{
    // The box's signal can arrive with no table bound, so the test has to stand before table() is
    // dereferenced. The value is written through the table's setter, although showElement reads
    // mainKuang.dWidth directly.
    if (!canEdit(table()))
        return;
    table()->SetWidth(dWidth);
    edited();
}

void TableProperty::OnChangeHeight(double dHeight)
{
    if (!canEdit(table()))
        return;
    table()->SetHeight(dHeight);
    edited();
}

void TableProperty::OnChangeColNum(int iColNum)
{
    if (!canEdit(table()))
        return;
    table()->SetColNum(iColNum);
    edited();
}

void TableProperty::OnChangeRowNum(int iRowNum)
{
    if (!canEdit(table()))
        return;
    table()->SetRowNum(iRowNum);
    edited();
}
