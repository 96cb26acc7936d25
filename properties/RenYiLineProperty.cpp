#include "properties/RenYiLineProperty.h"

#include <QVBoxLayout>

#include "document/CEditRenYiLine.h"

RenYiLineProperty::RenYiLineProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    centre.addTo(layout);
    addSection(layout, lineTitle, "直线属性[mm]");
    addRow(layout, lineWidthLabel, "线    宽：", lineWidthSpin);
    addRow(layout, widthLabel, "宽   度：", widthSpin);
    addRow(layout, heightLabel, "高   度：", heightSpin);
    addRow(layout, qinJiaoLabel, "倾   角：", qinJiaoSpin);
    addInkTextureSection(layout);
    initConnect();
}

void RenYiLineProperty::initConnect()
{
    connect(&centre.xSpin, &QDoubleSpinBox::valueChanged, this, &RenYiLineProperty::OnChangeXoffset);
    connect(&centre.ySpin, &QDoubleSpinBox::valueChanged, this, &RenYiLineProperty::OnChangeYoffset);
    connect(&lineWidthSpin, &QDoubleSpinBox::valueChanged, this, &RenYiLineProperty::OnChangeLineWidth);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &RenYiLineProperty::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &RenYiLineProperty::OnChangeHeight);
    connect(&qinJiaoSpin, &QSpinBox::valueChanged, this, &RenYiLineProperty::OnChangeQinJiao);
}

void RenYiLineProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    pRenYXSeal = dynamic_cast<CRenYXSeal*>(seal);
    if (!pRenYXSeal)
        return;
    Filling guard(this);
    const QPointF c = pRenYXSeal->GetCenterPt();
    show(&centre.xSpin, c.x());
    show(&centre.ySpin, c.y());
    const CKuang& box = pRenYXSeal->mainKuang;
    show(&lineWidthSpin, box.dLineWidth);
    show(&widthSpin, box.dWidth);
    show(&heightSpin, box.dHeight);
    show(&qinJiaoSpin, pRenYXSeal->GetQinJ());
}

void RenYiLineProperty::forgetBinding()
{
    pRenYXSeal = nullptr;
    PropertyBase::forgetBinding();
}

void RenYiLineProperty::saveInitValue()
{
    bLineChanged = false;
    if (pRenYXSeal)
        oldRenYXSeal = *pRenYXSeal;
}

void RenYiLineProperty::pageSheZhiFinish()
{
    if (CRenYXSeal* line = pRenYXSeal; line && bLineChanged)
        handRecord<CEditRenYiLine>(line, oldRenYXSeal);
}

void RenYiLineProperty::edited()
{
    editDone(pRenYXSeal);
    bLineChanged = true;
}

void RenYiLineProperty::OnChangeXoffset(double xOffset)
{
    if (!canEdit(pRenYXSeal))
        return;
    setCentreX(pRenYXSeal, xOffset);
    edited();
}

void RenYiLineProperty::OnChangeYoffset(double yOffset)
{
    if (!canEdit(pRenYXSeal))
        return;
    setCentreY(pRenYXSeal, yOffset);
    edited();
}

void RenYiLineProperty::OnChangeLineWidth(double dWidth)
{
    if (!canEdit(pRenYXSeal))
        return;
    pRenYXSeal->mainKuang.dLineWidth = dWidth;
    edited();
}

void RenYiLineProperty::OnChangeWidth(double dWidth)
{
    if (!canEdit(pRenYXSeal))
        return;
    pRenYXSeal->mainKuang.dWidth = dWidth;
    pRenYXSeal->QinJFromFrame();
    edited();
}

void RenYiLineProperty::OnChangeHeight(double dHeight)
{
    if (!canEdit(pRenYXSeal))
        return;
    pRenYXSeal->mainKuang.dHeight = dHeight;
    pRenYXSeal->QinJFromFrame();
    edited();
}

void RenYiLineProperty::OnChangeQinJiao(int iAngle)
{
    if (!canEdit(pRenYXSeal))
        return;
    pRenYXSeal->ChangeQinJ(iAngle);
    edited();
}
