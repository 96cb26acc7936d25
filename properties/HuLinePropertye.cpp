/*
 * Edits the line width, box, angles and sector option of a CHuXSeal, on top of the centre rows
 * from ElementPage. Slots write straight to the bound arc and finish with edited, which sets
 * bHuLineChanged through elementEdited. A copy of the arc taken by saveInitValue goes into one
 * CEditHuLine when the page is left.
 */
#include "properties/HuLinePropertye.h"

#include <QVBoxLayout>

#include "document/CEditHuLine.h"

HuLinePropertye::HuLinePropertye(QWidget* parent) : ElementPage(parent)
{
    // rows already holds the centre section, so these rows land below it.
    addSection(rows, arcTitle, "弧线属性[mm]");
    addRow(rows, lineWidthLabel, "线宽：", lineWidthSpin);
    addRow(rows, widthLabel, "宽度：", widthSpin);
    addRow(rows, heightLabel, "高度：", heightSpin);
    addRow(rows, startLabel, "起始角度：", startSpin);
    addRow(rows, endLabel, "终止角度：", endSpin);
    addSection(rows, extraTitle, "增补属性[mm]");
    sectorCheck.setText(QStringLiteral("弧线闭合成扇形"));
    rows->addWidget(&sectorCheck);
    addInkTextureSection(rows);
    initConnect();
}

void HuLinePropertye::initConnect()
{
    connect(&lineWidthSpin, &QDoubleSpinBox::valueChanged, this, &HuLinePropertye::OnChangeLineWidth);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &HuLinePropertye::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &HuLinePropertye::OnChangeHeight);
    connect(&startSpin, &QSpinBox::valueChanged, this, &HuLinePropertye::OnChangeStartJiao);
    connect(&endSpin, &QSpinBox::valueChanged, this, &HuLinePropertye::OnChangeEndJiao);
    connect(&sectorCheck, &QCheckBox::clicked, this, &HuLinePropertye::OnSector);
}

void HuLinePropertye::showElement()
{
    // Called from ElementPage::reFresh only after an element was bound, so arc() is not null here.
    // Its static cast holds because elementOf lets through nothing but a CHuXSeal.
    const CKuang& box = arc()->mainKuang;
    show(&lineWidthSpin, box.dLineWidth);
    show(&widthSpin, box.dWidth);
    show(&heightSpin, box.dHeight);
    show(&startSpin, arc()->iStartJiao);
    show(&endSpin, arc()->iEndJiao);
    // The box shows the opposite of bArc: an open arc (true) leaves it unchecked. OnSector inverts
    // it again when writing.
    show(&sectorCheck, !arc()->bArc);
}

void HuLinePropertye::saveInitValue()
{
    bHuLineChanged = false;
    // The whole arc is copied, so centre edits made through the base class are covered by the same
    // snapshot.
    if (arc())
        oldHuXSeal = *arc();
}

void HuLinePropertye::pageSheZhiFinish()
{
    // After forgetBinding arc() is null, and leaving the page records nothing.
    if (CHuXSeal* bound = arc(); bound && bHuLineChanged)
        handRecord<CEditHuLine>(bound, oldHuXSeal);
}

// The arc's own names for the centre boxes' edits.
void HuLinePropertye::OnChangeCentX(double x)
{
    // Goes through the base slot, which does the canEdit check and sets the flag, so neither is
    // repeated here.
    OnChangeXoffset(x);
}

void HuLinePropertye::OnChangeCentY(double y)
{
    OnChangeYoffset(y);
}

void HuLinePropertye::OnChangeLineWidth(double dWidth)
{
    if (!canEdit(arc()))
        return;
    arc()->mainKuang.dLineWidth = dWidth;
    edited();
}

void HuLinePropertye::OnChangeWidth(double dWidth)
{
    if (!canEdit(arc()))
        return;
    arc()->mainKuang.dWidth = dWidth;
    edited();
}

void HuLinePropertye::OnChangeHeight(double dHeight)
{
    if (!canEdit(arc()))
        return;
    arc()->mainKuang.dHeight = dHeight;
    edited();
}

void HuLinePropertye::OnChangeStartJiao(int iAngle)
{
    if (!canEdit(arc()))
        return;
    arc()->SetStartJiao(iAngle);
    edited();
}

void HuLinePropertye::OnChangeEndJiao(int iAngle)
{
    if (!canEdit(arc()))
        return;
    arc()->SetEndJiao(iAngle);
    edited();
}

void HuLinePropertye::OnSector(bool bSector)
{
    if (!canEdit(arc()))
        return;
    // Checked closes the arc into a sector.
    arc()->SetArc(!bSector);
    edited();
}
