#include "properties/VerLineProperty.h"

#include <QVBoxLayout>

#include "document/CEditChangeSingleCenter.h"
#include "document/CEditChangeVerLineSeal.h"

VerLineProperty::VerLineProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    centre.addTo(layout);
    addSection(layout, lineTitle, "直线属性[mm]");
    addRow(layout, lineWidthLabel, "线    宽：", lineWidthSpin);
    addRow(layout, longLabel, "线   长：", longSpin);
    addInkTextureSection(layout);
    initConnect();
}

void VerLineProperty::initConnect()
{
    connect(&centre.xSpin, &QDoubleSpinBox::valueChanged, this, &VerLineProperty::OnChangeXoffset);
    connect(&centre.ySpin, &QDoubleSpinBox::valueChanged, this, &VerLineProperty::OnChangeYoffset);
    connect(&lineWidthSpin, &QDoubleSpinBox::valueChanged, this, &VerLineProperty::OnChangeLineWidth);
    connect(&longSpin, &QDoubleSpinBox::valueChanged, this, &VerLineProperty::OnChangeLong);
}

void VerLineProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    pShuZXSeal = dynamic_cast<CShuZXSeal*>(seal);
    if (!pShuZXSeal)
        return;
    Filling guard(this);
    const QPointF c = pShuZXSeal->GetCenterPt();
    show(&centre.xSpin, c.x());
    show(&centre.ySpin, c.y());
    show(&lineWidthSpin, pShuZXSeal->mainKuang.dLineWidth);
    show(&longSpin, pShuZXSeal->mainKuang.dHeight);
}

void VerLineProperty::forgetBinding()
{
    pShuZXSeal = nullptr;
    PropertyBase::forgetBinding();
}

void VerLineProperty::saveInitValue()
{
    bLineChanged = bCenterChanged = false;
    if (!pShuZXSeal)
        return;
    oldCenter = pShuZXSeal->GetCenterPt();
    oldShuZXSeal = *pShuZXSeal;
}

void VerLineProperty::pageSheZhiFinish()
{
    // Each record handed over refreshes the dialog, which rebinds this page.
    CShuZXSeal* line = pShuZXSeal;
    if (!line)
        return;
    if (bLineChanged)
        handRecord<CEditChangeVerLineSeal>(line, oldShuZXSeal);
    if (bCenterChanged)
        handRecord<CEditChangeSingleCenter>(line, oldCenter);
}

void VerLineProperty::edited(bool& flag)
{
    editDone(pShuZXSeal);
    flag = true;
}

void VerLineProperty::OnChangeXoffset(double xoffset)
{
    if (!canEdit(pShuZXSeal))
        return;
    setCentreX(pShuZXSeal, xoffset);
    edited(bCenterChanged);
}

void VerLineProperty::OnChangeYoffset(double yoffset)
{
    if (!canEdit(pShuZXSeal))
        return;
    setCentreY(pShuZXSeal, yoffset);
    edited(bCenterChanged);
}

void VerLineProperty::OnChangeLineWidth(double dWidth)
{
    if (!canEdit(pShuZXSeal))
        return;
    pShuZXSeal->mainKuang.dLineWidth = dWidth;
    edited(bLineChanged);
}

void VerLineProperty::OnChangeLong(double dLong)
{
    if (!canEdit(pShuZXSeal))
        return;
    pShuZXSeal->mainKuang.dHeight = dLong;
    edited(bLineChanged);
}
