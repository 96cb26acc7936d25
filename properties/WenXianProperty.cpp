/*
 * Edits the texture-line settings stored in the seal's main frame. reFresh binds a seal and fills
 * the controls; the slots then funnel into editWenLine, which writes one field, marks the line set
 * for regeneration and notes the change. saveInitValue copies the settings before editing starts,
 * and pageSheZhiFinish hands that copy over as one record if something changed.
 */
#include "properties/WenXianProperty.h"

#include <QVBoxLayout>

#include "document/CEditChangeWenLine.h"
#include "model/CSealBase.h"

namespace {

// The generation box's entries.
constexpr int kFullyRandom = 0;
constexpr int kEvenlyRandom = 1;

}  // namespace

WenXianProperty::WenXianProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    addSection(layout, lineTitle, "主边框纹线[mm/条]");
    // The order must match kFullyRandom and kEvenlyRandom, because the box's index is compared
    // with them.
    styleCombo.addItems({QStringLiteral("完全随机"), QStringLiteral("均匀随机")});
    addRow(layout, styleLabel, "生成方式：", styleCombo);
    addRow(layout, lineWidthLabel, "线  宽：", lineWidthSpin);
    addRow(layout, lineNumLabel, "条  数：", lineNumSpin);
    addSection(layout, moreTitle, "增补属性");
    zhiXianCheck.setText(QStringLiteral("直线(贝赛尔曲线)"));
    layout->addWidget(&zhiXianCheck);
    poWaiCheck.setText(QStringLiteral("纹线穿破边框外沿"));
    layout->addWidget(&poWaiCheck);
    poNeiCheck.setText(QStringLiteral("纹线穿破边框内沿"));
    layout->addWidget(&poNeiCheck);
    addInkTextureSection(layout);

    lineWidthSpin.setMinimum(0);
    lineNumSpin.setMinimum(0);
    // Connected last: adding the first entry moves the combo's index from -1 to 0, and that signal
    // would otherwise run OnChangeCreateStyle during construction.
    initConnect();
}

void WenXianProperty::initConnect()
{
    connect(&styleCombo, &QComboBox::currentIndexChanged, this, &WenXianProperty::OnChangeCreateStyle);
    connect(&lineWidthSpin, &QDoubleSpinBox::valueChanged, this, &WenXianProperty::OnChangeLineWidth);
    connect(&lineNumSpin, &QSpinBox::valueChanged, this, &WenXianProperty::OnChangeLineNum);
    connect(&zhiXianCheck, &QCheckBox::clicked, this, &WenXianProperty::OnZhiXian);
    connect(&poWaiCheck, &QCheckBox::clicked, this, &WenXianProperty::OnPoWai);
    connect(&poNeiCheck, &QCheckBox::clicked, this, &WenXianProperty::OnPoNei);
}

void WenXianProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    if (!seal)
        return;
    // Setting a box to a new value emits the same signal as typing, so the guard is held for the
    // whole fill.
    Filling guard(this);
    const CWenLine& lines = seal->mainKuang.wenLine;
    show(&styleCombo, lines.bRandom ? kFullyRandom : kEvenlyRandom);
    show(&lineWidthSpin, lines.dLineWidth);
    show(&lineNumSpin, lines.iLineNum);
    show(&zhiXianCheck, lines.bZhiXian);
    show(&poWaiCheck, lines.bPoWai);
    show(&poNeiCheck, lines.bPoNei);
}

void WenXianProperty::saveInitValue()
{
    bWenLineChanged = false;
    if (pSeal)
        oldWenLine = pSeal->mainKuang.wenLine;
}

void WenXianProperty::pageSheZhiFinish()
{
    CSealBase* seal = pSeal;
    if (seal && bWenLineChanged)
        handRecord<CEditChangeWenLine>(seal, oldWenLine);
}

// T is deduced from both the member pointer and the value, so the value must have exactly the
// field's type: an int passed for a double field does not compile.
template <class T> void WenXianProperty::editWenLine(T CWenLine::*field, T value)
{
    if (!canEdit(pSeal))
        return;
    CWenLine& lines = pSeal->mainKuang.wenLine;
    lines.*field = value;
    // Every change, the width too, gives a new random set at the next paint.
    lines.bCreated = false;
    editDone(pSeal);
    bWenLineChanged = true;
}

void WenXianProperty::OnChangeCreateStyle(int iStyle)
{
    // Index 0 stores true and index 1 stores false; reFresh maps them back the same way.
    editWenLine(&CWenLine::bRandom, iStyle == kFullyRandom);
}

void WenXianProperty::OnChangeLineWidth(double dWidth)
{
    editWenLine(&CWenLine::dLineWidth, dWidth);
}

void WenXianProperty::OnChangeLineNum(int iNum)
{
    editWenLine(&CWenLine::iLineNum, iNum);
}

void WenXianProperty::OnZhiXian(bool bZhiXian)
{
    editWenLine(&CWenLine::bZhiXian, bZhiXian);
}

void WenXianProperty::OnPoWai(bool bPoWai)
{
    editWenLine(&CWenLine::bPoWai, bPoWai);
}

void WenXianProperty::OnPoNei(bool bPoNei)
{
    editWenLine(&CWenLine::bPoNei, bPoNei);
}
