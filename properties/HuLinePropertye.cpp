#include "properties/HuLinePropertye.h"

#include <QVBoxLayout>

#include "document/CEditHuLine.h"

HuLinePropertye::HuLinePropertye(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    centre.addTo(layout);
    addSection(layout, arcTitle, "弧线属性[mm]");
    addRow(layout, lineWidthLabel, "线宽：", lineWidthSpin);
    addRow(layout, widthLabel, "宽度：", widthSpin);
    addRow(layout, heightLabel, "高度：", heightSpin);
    addRow(layout, startLabel, "起始角度：", startSpin);
    addRow(layout, endLabel, "终止角度：", endSpin);
    addSection(layout, extraTitle, "增补属性[mm]");
    sectorCheck.setText(QStringLiteral("弧线闭合成扇形"));
    layout->addWidget(&sectorCheck);
    addInkTextureSection(layout);
    initConnect();
}

void HuLinePropertye::initConnect()
{
    connect(&centre.xSpin, &QDoubleSpinBox::valueChanged, this, &HuLinePropertye::OnChangeCentX);
    connect(&centre.ySpin, &QDoubleSpinBox::valueChanged, this, &HuLinePropertye::OnChangeCentY);
    connect(&lineWidthSpin, &QDoubleSpinBox::valueChanged, this, &HuLinePropertye::OnChangeLineWidth);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &HuLinePropertye::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &HuLinePropertye::OnChangeHeight);
    connect(&startSpin, &QSpinBox::valueChanged, this, &HuLinePropertye::OnChangeStartJiao);
    connect(&endSpin, &QSpinBox::valueChanged, this, &HuLinePropertye::OnChangeEndJiao);
    connect(&sectorCheck, &QCheckBox::clicked, this, &HuLinePropertye::OnSector);
}

void HuLinePropertye::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    pHuXSeal = dynamic_cast<CHuXSeal*>(seal);
    if (!pHuXSeal)
        return;
    Filling guard(this);
    const QPointF c = pHuXSeal->GetCenterPt();
    show(&centre.xSpin, c.x());
    show(&centre.ySpin, c.y());
    const CKuang& box = pHuXSeal->mainKuang;
    show(&lineWidthSpin, box.dLineWidth);
    show(&widthSpin, box.dWidth);
    show(&heightSpin, box.dHeight);
    show(&startSpin, pHuXSeal->iStartJiao);
    show(&endSpin, pHuXSeal->iEndJiao);
    show(&sectorCheck, !pHuXSeal->bArc);
}

void HuLinePropertye::forgetBinding()
{
    pHuXSeal = nullptr;
    PropertyBase::forgetBinding();
}

void HuLinePropertye::saveInitValue()
{
    bHuLineChanged = false;
    if (pHuXSeal)
        oldHuXSeal = *pHuXSeal;
}

void HuLinePropertye::pageSheZhiFinish()
{
    if (CHuXSeal* arc = pHuXSeal; arc && bHuLineChanged)
        handRecord<CEditHuLine>(arc, oldHuXSeal);
}

void HuLinePropertye::edited()
{
    editDone(pHuXSeal);
    bHuLineChanged = true;
}

void HuLinePropertye::OnChangeCentX(double x)
{
    if (!canEdit(pHuXSeal))
        return;
    setCentreX(pHuXSeal, x);
    edited();
}

void HuLinePropertye::OnChangeCentY(double y)
{
    if (!canEdit(pHuXSeal))
        return;
    setCentreY(pHuXSeal, y);
    edited();
}

void HuLinePropertye::OnChangeLineWidth(double dWidth)
{
    if (!canEdit(pHuXSeal))
        return;
    pHuXSeal->mainKuang.dLineWidth = dWidth;
    edited();
}

void HuLinePropertye::OnChangeWidth(double dWidth)
{
    if (!canEdit(pHuXSeal))
        return;
    pHuXSeal->mainKuang.dWidth = dWidth;
    edited();
}

void HuLinePropertye::OnChangeHeight(double dHeight)
{
    if (!canEdit(pHuXSeal))
        return;
    pHuXSeal->mainKuang.dHeight = dHeight;
    edited();
}

void HuLinePropertye::OnChangeStartJiao(int iAngle)
{
    if (!canEdit(pHuXSeal))
        return;
    pHuXSeal->SetStartJiao(iAngle);
    edited();
}

void HuLinePropertye::OnChangeEndJiao(int iAngle)
{
    if (!canEdit(pHuXSeal))
        return;
    pHuXSeal->SetEndJiao(iAngle);
    edited();
}

void HuLinePropertye::OnSector(bool bSector)
{
    if (!canEdit(pHuXSeal))
        return;
    // Checked closes the arc into a sector.
    pHuXSeal->SetArc(!bSector);
    edited();
}
