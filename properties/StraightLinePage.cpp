/*
 * Builds the rows that straight-line pages share, fills them from the bound element's frame and
 * writes a typed value straight back into that frame before calling edited(). The member pointer
 * given at construction picks which frame field counts as the length.
 */
#include "properties/StraightLinePage.h"

#include <QVBoxLayout>

#include "model/CSealBase.h"

StraightLinePage::StraightLinePage(QWidget* parent, const char* widthCaption, const char* lengthCaption,
                                   double CKuang::*length)
    : ElementPage(parent), lengthField(length)
{
    addSection(rows, lineTitle, "直线属性[mm]");
    addRow(rows, lineWidthLabel, widthCaption, lineWidthSpin);
    addRow(rows, longLabel, lengthCaption, longSpin);
    addInkTextureSection(rows);

    connect(&lineWidthSpin, &QDoubleSpinBox::valueChanged, this, &StraightLinePage::OnChangeLineWidth);
    connect(&longSpin, &QDoubleSpinBox::valueChanged, this, &StraightLinePage::OnChangeLong);
}

void StraightLinePage::showElement()
{
    show(&lineWidthSpin, pElement->mainKuang.dLineWidth);
    // With &CKuang::dHeight, as the vertical page passes, a frame 30 high shows a length of 30.
    show(&longSpin, pElement->mainKuang.*lengthField);
}

void StraightLinePage::OnChangeLineWidth(double dWidth)
{
    if (!canEdit(pElement))
        return;
    pElement->mainKuang.dLineWidth = dWidth;
    edited();
}

void StraightLinePage::OnChangeLong(double dLong)
{
    if (!canEdit(pElement))
        return;
    pElement->mainKuang.*lengthField = dLong;
    edited();
}
