#include "properties/horizLineProperty.h"

#include <QVBoxLayout>

#include "document/CEditShuiPingXian.h"

horizLineProperty::horizLineProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    centre.addTo(layout);
    addSection(layout, lineTitle, "直线属性[mm]");
    addRow(layout, lineWidthLabel, "线宽：", lineWidthSpin);
    addRow(layout, longLabel, "线长：", longSpin);
    addInkTextureSection(layout);
    initConnect();
}

void horizLineProperty::initConnect()
{
    connect(&centre.xSpin, &QDoubleSpinBox::valueChanged, this, &horizLineProperty::OnChangeXoffset);
    connect(&centre.ySpin, &QDoubleSpinBox::valueChanged, this, &horizLineProperty::OnChangeYoffset);
    connect(&lineWidthSpin, &QDoubleSpinBox::valueChanged, this, &horizLineProperty::OnChangeLineWidth);
    connect(&longSpin, &QDoubleSpinBox::valueChanged, this, &horizLineProperty::OnChangeLong);
}

void horizLineProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    pShuiPXSeal = dynamic_cast<CShuiPXSeal*>(seal);
    if (!pShuiPXSeal)
        return;
    Filling guard(this);
    const QPointF c = pShuiPXSeal->GetCenterPt();
    show(&centre.xSpin, c.x());
    show(&centre.ySpin, c.y());
    show(&lineWidthSpin, pShuiPXSeal->mainKuang.dLineWidth);
    show(&longSpin, pShuiPXSeal->mainKuang.dWidth);
}

void horizLineProperty::forgetBinding()
{
    pShuiPXSeal = nullptr;
    PropertyBase::forgetBinding();
}

void horizLineProperty::saveInitValue()
{
    bLineChanged = false;
    if (pShuiPXSeal)
        oldShuiPXSeal = *pShuiPXSeal;
}

void horizLineProperty::pageSheZhiFinish()
{
    if (CShuiPXSeal* line = pShuiPXSeal; line && bLineChanged)
        handRecord<CEditShuiPingXian>(line, oldShuiPXSeal);
}

void horizLineProperty::edited()
{
    editDone(pShuiPXSeal);
    bLineChanged = true;
}

void horizLineProperty::OnChangeXoffset(double xoffset)
{
    if (!canEdit(pShuiPXSeal))
        return;
    setCentreX(pShuiPXSeal, xoffset);
    edited();
}

void horizLineProperty::OnChangeYoffset(double yoffset)
{
    if (!canEdit(pShuiPXSeal))
        return;
    setCentreY(pShuiPXSeal, yoffset);
    edited();
}

void horizLineProperty::OnChangeLineWidth(double dWidth)
{
    if (!canEdit(pShuiPXSeal))
        return;
    pShuiPXSeal->mainKuang.dLineWidth = dWidth;
    edited();
}

void horizLineProperty::OnChangeLong(double dLong)
{
    if (!canEdit(pShuiPXSeal))
        return;
    pShuiPXSeal->mainKuang.dWidth = dLong;
    edited();
}
