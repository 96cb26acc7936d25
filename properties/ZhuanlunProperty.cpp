/*
 * Edits one set of rotary lines in place, straight from six number boxes. OnSelected binds the
 * object, copies it as the old state and fills the boxes; from then on each box signal runs
 * through its slot into editLines, which writes the field and raises the changed flag. The copy
 * and the flag belong together: pageSheZhiFinish passes the copy to the undo record only if the
 * flag is up.
 */
#include "properties/ZhuanlunProperty.h"

#include <QVBoxLayout>

#include "document/CEditSingleZhuanLun.h"

ZhuanlunProperty::ZhuanlunProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    addSection(layout, boxTitle, "转轮框、中心线[mm]");
    addRow(layout, lineWidthLabel, "线宽：", lineWidthSpin);
    addRow(layout, widthLabel, "宽  度：", widthSpin);
    addRow(layout, heightLabel, "高  度：", heightSpin);
    addRow(layout, jianJuLabel, "间  距：", jianJuSpin);
    addSection(layout, offsetTitle, "偏离中心[mm]");
    addRow(layout, xLabel, "水平偏移：", xSpin);
    addRow(layout, yLabel, "垂直偏移：", ySpin);
    layout->addStretch();

    // A line width of 0 draws no lines; the window's size and gap have no meaning below 0.
    for (MyDoubleSpinBox* box : {&lineWidthSpin, &widthSpin, &heightSpin, &jianJuSpin})
        box->setMinimum(0);
    initConnect();
}

void ZhuanlunProperty::initConnect()
{
    connect(&lineWidthSpin, &QDoubleSpinBox::valueChanged, this, &ZhuanlunProperty::OnChangeLineWidth);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &ZhuanlunProperty::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &ZhuanlunProperty::OnChangeHeight);
    connect(&jianJuSpin, &QDoubleSpinBox::valueChanged, this, &ZhuanlunProperty::OnChangeJianJu);
    connect(&xSpin, &QDoubleSpinBox::valueChanged, this, &ZhuanlunProperty::OnChangeXoffset);
    connect(&ySpin, &QDoubleSpinBox::valueChanged, this, &ZhuanlunProperty::OnChangeYoffset);
}

// The flag is cleared before the null test, so binding null also leaves no change pending from the
// previous lines.
void ZhuanlunProperty::OnSelected(CZhuanLun* lines)
{
    pZhuanLun = lines;
    bZhuanLunChanged = false;
    if (!lines)
        return;
    oldZhuanLun = *lines;
    // Stays in scope to the end of the function, so it covers all six show calls; the boxes are
    // wired to slots that write into the lines.
    Filling guard(this);
    show(&lineWidthSpin, lines->dLineWidth);
    show(&widthSpin, lines->dWidth);
    show(&heightSpin, lines->dHeight);
    show(&jianJuSpin, lines->dJianJu);
    show(&xSpin, lines->dXoffset);
    show(&ySpin, lines->dYoffset);
}

void ZhuanlunProperty::forgetBinding()
{
    pZhuanLun = nullptr;
    PropertyBase::forgetBinding();
}

void ZhuanlunProperty::saveInitValue() {}

// Copy and flag are renewed together, so the next record starts from the present values and not
// from those at binding.
void ZhuanlunProperty::beginNewStep()
{
    bZhuanLunChanged = false;
    if (pZhuanLun)
        oldZhuanLun = *pZhuanLun;
}

// Only the flag counts, not the values: a width taken from 7 to 8 and back to 7 still hands over a
// record.
void ZhuanlunProperty::pageSheZhiFinish()
{
    CZhuanLun* lines = pZhuanLun;
    if (lines && bZhuanLunChanged)
        handRecord<CEditSingleZhuanLun>(lines, oldZhuanLun);
}

// The member pointer lets six slots share one path. canEdit has to pass before pZhuanLun is
// dereferenced, and a refused edit leaves the flag alone.
void ZhuanlunProperty::editLines(double CZhuanLun::*field, double value)
{
    if (!canEdit(pZhuanLun))
        return;
    pZhuanLun->*field = value;
    // The seal holding the lines drops its raster, wherever it stands on the page.
    editDone(pZhuanLun);
    bZhuanLunChanged = true;
}

void ZhuanlunProperty::OnChangeLineWidth(double dWidth)
{
    editLines(&CZhuanLun::dLineWidth, dWidth);
}

void ZhuanlunProperty::OnChangeWidth(double dWidth)
{
    editLines(&CZhuanLun::dWidth, dWidth);
}

void ZhuanlunProperty::OnChangeHeight(double dHeight)
{
    editLines(&CZhuanLun::dHeight, dHeight);
}

void ZhuanlunProperty::OnChangeJianJu(double dJianJu)
{
    editLines(&CZhuanLun::dJianJu, dJianJu);
}

void ZhuanlunProperty::OnChangeXoffset(double dXoffset)
{
    editLines(&CZhuanLun::dXoffset, dXoffset);
}

void ZhuanlunProperty::OnChangeYoffset(double dYoffset)
{
    editLines(&CZhuanLun::dYoffset, dYoffset);
}
