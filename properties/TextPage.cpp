/*
 * Holds the controls and edit slots common to the text pages. A slot passes a member pointer and
 * the new value to setField, which writes into the bound text and ends in textEdited, where the
 * layout is dropped if glyphs move, the document is told and the changed flag is set. The derived
 * page binds pWenZi, lays out the sections, and connects the angle box and the arc check box,
 * whose meaning is its own.
 */
#include "properties/TextPage.h"

#include <QBoxLayout>

TextPage::TextPage(QWidget* parent) : PropertyBase(parent)
{
    fontCombo.setEditable(false);
    angleSpin.setRange(-9999, 360);
    hollowCheck.setText(QStringLiteral("空心字"));
    xieTiCheck.setText(QStringLiteral("斜体字"));
    xiPenCheck.setText(QStringLiteral("瘦笔划"));
    artAtTopCheck.setText(QStringLiteral("弧顶朝上(下)"));
    leftToRightCheck.setText(QStringLiteral("左右(右左)排版"));

    connect(&fontCombo, &QFontComboBox::currentFontChanged, this, &TextPage::OnChangeFont);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &TextPage::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &TextPage::OnChangeHeight);
    connect(&ziWidthSpin, &QDoubleSpinBox::valueChanged, this, &TextPage::OnChangeZiWidth);
    connect(&ziHeightSpin, &QDoubleSpinBox::valueChanged, this, &TextPage::OnChangeZiHeight);
    connect(&penSpin, &QDoubleSpinBox::valueChanged, this, &TextPage::OnChangePenWidth);
    // clicked comes from user action and not from setChecked, so filling the check boxes does not
    // reach these slots. valueChanged comes from both, which is why filling needs a guard.
    connect(&hollowCheck, &QCheckBox::clicked, this, &TextPage::OnHollow);
    connect(&xieTiCheck, &QCheckBox::clicked, this, &TextPage::OnXieTi);
    connect(&xiPenCheck, &QCheckBox::clicked, this, &TextPage::OnXiPenWidth);
    connect(&leftToRightCheck, &QCheckBox::clicked, this, &TextPage::OnLetToRight);
}

void TextPage::addSizeSection(QBoxLayout* layout)
{
    addSection(layout, sizeTitle, "文字尺寸[mm]");
    addRow(layout, widthLabel, "宽  度：", widthSpin);
    addRow(layout, heightLabel, "高  度：", heightSpin);
    addRow(layout, ziWidthLabel, "字  宽：", ziWidthSpin);
    addRow(layout, ziHeightLabel, "字  高：", ziHeightSpin);
}

void TextPage::addExtraSection(QBoxLayout* layout)
{
    addSection(layout, extraTitle, "增补属性[mm/度]");
    addRow(layout, penLabel, "笔画加粗：", penSpin);
    addRow(layout, angleLabel, "环绕角度：", angleSpin);
}

void TextPage::showText(const CWenZi& text)
{
    show(&fontCombo, text.font);
    show(&widthSpin, text.dWidth);
    show(&heightSpin, text.dHeight);
    show(&ziWidthSpin, text.dZiWidth);
    show(&ziHeightSpin, text.dZiHeight);
    // The stroke is stored in hundredths: a stored 25 shows as 0.25, and OnChangePenWidth converts
    // back through strokeFromMm.
    show(&penSpin, text.iPenWidth / 100.0);
    show(&hollowCheck, text.bHollow);
    show(&xieTiCheck, text.bXieTi);
    show(&xiPenCheck, text.bXiPenWidth);
    show(&leftToRightCheck, text.bLeftToRight);
}

// The flag and the snapshot stay as they are; WenZiProperty's finish tests the pointer too, so a
// leftover flag records nothing.
void TextPage::forgetBinding()
{
    pWenZi = nullptr;
    PropertyBase::forgetBinding();
}

// Dereferences pWenZi untested, so the caller must have passed canEdit first, as setField does.
void TextPage::textEdited(Glyphs glyphs)
{
    if (glyphs == MovesGlyphs)
        pWenZi->bPtArrValid = false;
    markEdited();
    bWenZiChanged = true;
}

void TextPage::OnChangeFont(QFont font)
{
    // Just the family name is kept; the size and style carried by the QFont are dropped.
    setField(&CWenZi::font, font.family(), KeepsGlyphs);
}

void TextPage::OnChangeWidth(double dWidth)
{
    setField(&CWenZi::dWidth, dWidth, MovesGlyphs);
}

void TextPage::OnChangeHeight(double dHeight)
{
    setField(&CWenZi::dHeight, dHeight, MovesGlyphs);
}

void TextPage::OnChangeZiWidth(double dZiWidth)
{
    setField(&CWenZi::dZiWidth, dZiWidth, MovesGlyphs);
}

void TextPage::OnChangeZiHeight(double dZiHeight)
{
    setField(&CWenZi::dZiHeight, dZiHeight, MovesGlyphs);
}

void TextPage::OnChangePenWidth(double dWidth)
{
    setField(&CWenZi::iPenWidth, strokeFromMm(dWidth), KeepsGlyphs);
}

void TextPage::OnHollow(bool bCheck)
{
    setField(&CWenZi::bHollow, bCheck, KeepsGlyphs);
}

void TextPage::OnXieTi(bool bCheck)
{
    setField(&CWenZi::bXieTi, bCheck, KeepsGlyphs);
}

void TextPage::OnXiPenWidth(bool bCheck)
{
    setField(&CWenZi::bXiPenWidth, bCheck, KeepsGlyphs);
}

void TextPage::OnLetToRight(bool bCheck)
{
    setField(&CWenZi::bLeftToRight, bCheck, MovesGlyphs);
}
