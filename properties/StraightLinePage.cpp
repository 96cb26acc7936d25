#include "properties/StraightLinePage.h"

#include <QVBoxLayout>

#include "model/CSealBase.h"

StraightLinePage::StraightLinePage(QWidget* parent, const char* widthCaption, const char* lengthCaption,
                                   double CKuang::*length)
    : PropertyBase(parent), lengthField(length)
{
    auto* layout = new QVBoxLayout(this);
    centre.addTo(layout);
    addSection(layout, lineTitle, "直线属性[mm]");
    addRow(layout, lineWidthLabel, widthCaption, lineWidthSpin);
    addRow(layout, longLabel, lengthCaption, longSpin);
    addInkTextureSection(layout);

    connect(&centre.xSpin, &QDoubleSpinBox::valueChanged, this, &StraightLinePage::OnChangeXoffset);
    connect(&centre.ySpin, &QDoubleSpinBox::valueChanged, this, &StraightLinePage::OnChangeYoffset);
    connect(&lineWidthSpin, &QDoubleSpinBox::valueChanged, this, &StraightLinePage::OnChangeLineWidth);
    connect(&longSpin, &QDoubleSpinBox::valueChanged, this, &StraightLinePage::OnChangeLong);
}

void StraightLinePage::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    pLine = lineOf(seal);
    if (!pLine)
        return;
    Filling guard(this);
    const QPointF c = pLine->GetCenterPt();
    show(&centre.xSpin, c.x());
    show(&centre.ySpin, c.y());
    show(&lineWidthSpin, pLine->mainKuang.dLineWidth);
    show(&longSpin, pLine->mainKuang.*lengthField);
}

void StraightLinePage::forgetBinding()
{
    pLine = nullptr;
    PropertyBase::forgetBinding();
}

void StraightLinePage::edited(bool centreMoved)
{
    editDone(pLine);
    lineEdited(centreMoved);
}

void StraightLinePage::OnChangeXoffset(double xoffset)
{
    if (!canEdit(pLine))
        return;
    setCentreX(pLine, xoffset);
    edited(true);
}

void StraightLinePage::OnChangeYoffset(double yoffset)
{
    if (!canEdit(pLine))
        return;
    setCentreY(pLine, yoffset);
    edited(true);
}

void StraightLinePage::OnChangeLineWidth(double dWidth)
{
    if (!canEdit(pLine))
        return;
    pLine->mainKuang.dLineWidth = dWidth;
    edited(false);
}

void StraightLinePage::OnChangeLong(double dLong)
{
    if (!canEdit(pLine))
        return;
    pLine->mainKuang.*lengthField = dLong;
    edited(false);
}
