/*
 * Edits an oblique line's stroke, box and inclination and turns a stay's edits into one undo
 * record. Box and inclination depend on each other, so the handler for one side has the element
 * recompute the other before it calls edited(). Entry copies the whole element, and leaving hands
 * that copy over when bLineChanged is set.
 */
#include "properties/RenYiLineProperty.h"

#include <QVBoxLayout>

#include "document/CEditRenYiLine.h"

RenYiLineProperty::RenYiLineProperty(QWidget* parent) : ElementPage(parent)
{
    addSection(rows, lineTitle, "直线属性[mm]");
    addRow(rows, lineWidthLabel, "线    宽：", lineWidthSpin);
    addRow(rows, widthLabel, "宽   度：", widthSpin);
    addRow(rows, heightLabel, "高   度：", heightSpin);
    addRow(rows, qinJiaoLabel, "倾   角：", qinJiaoSpin);
    addInkTextureSection(rows);
    initConnect();
}

void RenYiLineProperty::initConnect()
{
    connect(&lineWidthSpin, &QDoubleSpinBox::valueChanged, this, &RenYiLineProperty::OnChangeLineWidth);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &RenYiLineProperty::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &RenYiLineProperty::OnChangeHeight);
    connect(&qinJiaoSpin, &QSpinBox::valueChanged, this, &RenYiLineProperty::OnChangeQinJiao);
}

void RenYiLineProperty::showElement()
{
    const CKuang& box = line()->mainKuang;
    show(&lineWidthSpin, box.dLineWidth);
    show(&widthSpin, box.dWidth);
    show(&heightSpin, box.dHeight);
    show(&qinJiaoSpin, line()->GetQinJ());
}

void RenYiLineProperty::saveInitValue()
{
    bLineChanged = false;
    // With no line bound the old copy stays but goes unused, because the flag is already down.
    if (line())
        oldRenYXSeal = *line();
}

void RenYiLineProperty::pageSheZhiFinish()
{
    if (CRenYXSeal* bound = line(); bound && bLineChanged)
        handRecord<CEditRenYiLine>(bound, oldRenYXSeal);
}

void RenYiLineProperty::OnChangeLineWidth(double dWidth)
{
    if (!canEdit(line()))
        return;
    line()->mainKuang.dLineWidth = dWidth;
    edited();
}

void RenYiLineProperty::OnChangeWidth(double dWidth)
{
    if (!canEdit(line()))
        return;
    // The box is written first: QinJFromFrame takes no argument and works from the stored frame,
    // so called earlier it would keep the old width's inclination.
    line()->mainKuang.dWidth = dWidth;
    line()->QinJFromFrame();
    edited();
}

void RenYiLineProperty::OnChangeHeight(double dHeight)
{
    if (!canEdit(line()))
        return;
    line()->mainKuang.dHeight = dHeight;
    line()->QinJFromFrame();
    edited();
}

void RenYiLineProperty::OnChangeQinJiao(int iAngle)
{
    if (!canEdit(line()))
        return;
    line()->ChangeQinJ(iAngle);
    edited();
}
