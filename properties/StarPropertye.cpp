/*
 * Edits a star element's outline width, size and pattern lines, all held in its sealIcon. Handlers
 * check canEdit, change the icon and finish with edited(); the undo records wait until the page is
 * left. Entry takes two snapshots, the centre and the whole star, because the icon's settings and
 * the position go back as separate steps.
 */
#include "properties/StarPropertye.h"

#include <QVBoxLayout>

#include "document/CEditChangeSingleCenter.h"
#include "document/CEditChangeStarSeal.h"
#include "elements/IconElement.h"

StarPropertye::StarPropertye(QWidget* parent) : ElementPage(parent)
{
    addSection(rows, sizeTitle, "图符尺寸[mm]");
    addRow(rows, lineWidthLabel, "线    宽：", lineWidthSpin);
    addRow(rows, widthLabel, "宽   度：", widthSpin);
    addRow(rows, heightLabel, "高   度：", heightSpin);
    addSection(rows, wenXianTitle, "图符纹线[mm/条]");
    addRow(rows, wenXianWidthLabel, "线    宽：", wenXianWidthSpin);
    addRow(rows, wenXianNumLabel, "条   数：", wenXianNumSpin);
    zhiXianCheck.setText(QStringLiteral("直线(贝塞尔曲线)"));
    rows->addWidget(&zhiXianCheck);
    addInkTextureSection(rows);
    initConnect();
}

void StarPropertye::initConnect()
{
    connect(&lineWidthSpin, &QDoubleSpinBox::valueChanged, this, &StarPropertye::OnChangeIconLineWidth);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &StarPropertye::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &StarPropertye::OnChangeHeight);
    connect(&wenXianWidthSpin, &QDoubleSpinBox::valueChanged, this, &StarPropertye::OnChangeWenXianLineWidth);
    connect(&wenXianNumSpin, &QSpinBox::valueChanged, this, &StarPropertye::OnChangeWenXianNum);
    // clicked answers the user and not setChecked, so filling the box does not reach OnZhiXian.
    connect(&zhiXianCheck, &QCheckBox::clicked, this, &StarPropertye::OnZhiXian);
}

void StarPropertye::showElement()
{
    const CIcon& icon = star()->sealIcon;
    show(&lineWidthSpin, icon.dLineWidth);
    show(&widthSpin, icon.dWidth);
    show(&heightSpin, icon.dHeight);
    show(&wenXianWidthSpin, icon.dWenXianWidth);
    show(&wenXianNumSpin, icon.iWenXianNum);
    show(&zhiXianCheck, icon.bWenXianZhiXian);
}

void StarPropertye::saveInitValue()
{
    // Flags drop even with no star bound, so edits from an earlier stay cannot produce a record
    // later.
    bStarChanged = bCenterChanged = false;
    if (!star())
        return;
    oldCenter = star()->GetCenterPt();
    oldStarXSeal = *star();
}

void StarPropertye::pageSheZhiFinish()
{
    // Each record handed over refreshes the dialog, which rebinds this page.
    CStarXSeal* bound = star();
    // The local pointer serves both records, so the second still goes to the star that was edited
    // even if the first one's refresh has rebound the page.
    if (!bound)
        return;
    if (bStarChanged)
        handRecord<CEditChangeStarSeal>(bound, oldStarXSeal);
    if (bCenterChanged)
        handRecord<CEditChangeSingleCenter>(bound, oldCenter);
}

void StarPropertye::OnChangeIconLineWidth(double dWidth)
{
    if (!canEdit(star()))
        return;
    // Drawn on a yin star: above 0.02 mm a white outline, below it a white star.
    star()->sealIcon.dLineWidth = dWidth;
    edited();
}

void StarPropertye::OnChangeWidth(double dWidth)
{
    if (!canEdit(star()))
        return;
    // The size is set as a pair, so the stored height is passed along unchanged: on a 12 x 10 mm
    // icon, typing 15 asks for 15 x 10.
    setIconElementSize(*star(), dWidth, star()->sealIcon.dHeight);
    edited();
}

void StarPropertye::OnChangeHeight(double dHeight)
{
    if (!canEdit(star()))
        return;
    setIconElementSize(*star(), star()->sealIcon.dWidth, dHeight);
    edited();
}

void StarPropertye::OnChangeWenXianLineWidth(double dWidth)
{
    if (!canEdit(star()))
        return;
    // The pattern's width, count and straight-line switch go through the icon's setters, whereas
    // the outline width above is written straight into its field.
    star()->sealIcon.setWenXianWidth(dWidth);
    edited();
}

void StarPropertye::OnChangeWenXianNum(int iNum)
{
    if (!canEdit(star()))
        return;
    star()->sealIcon.setWenXianNum(iNum);
    edited();
}

void StarPropertye::OnZhiXian(bool bZhiXian)
{
    if (!canEdit(star()))
        return;
    star()->sealIcon.setWenXianZhiXian(bZhiXian);
    edited();
}
