#include "properties/StarPropertye.h"

#include <QVBoxLayout>

#include "document/CEditChangeSingleCenter.h"
#include "document/CEditChangeStarSeal.h"
#include "elements/IconElement.h"

StarPropertye::StarPropertye(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    centre.addTo(layout);
    addSection(layout, sizeTitle, "图符尺寸[mm]");
    addRow(layout, lineWidthLabel, "线    宽：", lineWidthSpin);
    addRow(layout, widthLabel, "宽   度：", widthSpin);
    addRow(layout, heightLabel, "高   度：", heightSpin);
    addSection(layout, wenXianTitle, "图符纹线[mm/条]");
    addRow(layout, wenXianWidthLabel, "线    宽：", wenXianWidthSpin);
    addRow(layout, wenXianNumLabel, "条   数：", wenXianNumSpin);
    zhiXianCheck.setText(QStringLiteral("直线(贝塞尔曲线)"));
    layout->addWidget(&zhiXianCheck);
    addInkTextureSection(layout);
    initConnect();
}

void StarPropertye::initConnect()
{
    connect(&centre.xSpin, &QDoubleSpinBox::valueChanged, this, &StarPropertye::OnChangeXoffset);
    connect(&centre.ySpin, &QDoubleSpinBox::valueChanged, this, &StarPropertye::OnChangeYoffset);
    connect(&lineWidthSpin, &QDoubleSpinBox::valueChanged, this, &StarPropertye::OnChangeIconLineWidth);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &StarPropertye::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &StarPropertye::OnChangeHeight);
    connect(&wenXianWidthSpin, &QDoubleSpinBox::valueChanged, this, &StarPropertye::OnChangeWenXianLineWidth);
    connect(&wenXianNumSpin, &QSpinBox::valueChanged, this, &StarPropertye::OnChangeWenXianNum);
    connect(&zhiXianCheck, &QCheckBox::clicked, this, &StarPropertye::OnZhiXian);
}

void StarPropertye::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    pStarXSeal = dynamic_cast<CStarXSeal*>(seal);
    if (!pStarXSeal)
        return;
    Filling guard(this);
    const QPointF c = pStarXSeal->GetCenterPt();
    show(&centre.xSpin, c.x());
    show(&centre.ySpin, c.y());
    const CIcon& star = pStarXSeal->sealIcon;
    show(&lineWidthSpin, star.dLineWidth);
    show(&widthSpin, star.dWidth);
    show(&heightSpin, star.dHeight);
    show(&wenXianWidthSpin, star.dWenXianWidth);
    show(&wenXianNumSpin, star.iWenXianNum);
    show(&zhiXianCheck, star.bWenXianZhiXian);
}

void StarPropertye::forgetBinding()
{
    pStarXSeal = nullptr;
    PropertyBase::forgetBinding();
}

void StarPropertye::saveInitValue()
{
    bStarChanged = bCenterChanged = false;
    if (!pStarXSeal)
        return;
    oldCenter = pStarXSeal->GetCenterPt();
    oldStarXSeal = *pStarXSeal;
}

void StarPropertye::pageSheZhiFinish()
{
    // Each record handed over refreshes the dialog, which rebinds this page.
    CStarXSeal* star = pStarXSeal;
    if (!star)
        return;
    if (bStarChanged)
        handRecord<CEditChangeStarSeal>(star, oldStarXSeal);
    if (bCenterChanged)
        handRecord<CEditChangeSingleCenter>(star, oldCenter);
}

void StarPropertye::edited(bool& flag)
{
    editDone(pStarXSeal);
    flag = true;
}

void StarPropertye::OnChangeXoffset(double xOffset)
{
    if (!canEdit(pStarXSeal))
        return;
    setCentreX(pStarXSeal, xOffset);
    edited(bCenterChanged);
}

void StarPropertye::OnChangeYoffset(double yOffset)
{
    if (!canEdit(pStarXSeal))
        return;
    setCentreY(pStarXSeal, yOffset);
    edited(bCenterChanged);
}

void StarPropertye::OnChangeIconLineWidth(double dWidth)
{
    if (!canEdit(pStarXSeal))
        return;
    // Drawn on a yin star: above 0.02 mm a white outline, below it a white star.
    pStarXSeal->sealIcon.dLineWidth = dWidth;
    edited(bStarChanged);
}

void StarPropertye::OnChangeWidth(double dWidth)
{
    if (!canEdit(pStarXSeal))
        return;
    setIconElementSize(*pStarXSeal, dWidth, pStarXSeal->sealIcon.dHeight);
    edited(bStarChanged);
}

void StarPropertye::OnChangeHeight(double dHeight)
{
    if (!canEdit(pStarXSeal))
        return;
    setIconElementSize(*pStarXSeal, pStarXSeal->sealIcon.dWidth, dHeight);
    edited(bStarChanged);
}

void StarPropertye::OnChangeWenXianLineWidth(double dWidth)
{
    if (!canEdit(pStarXSeal))
        return;
    pStarXSeal->sealIcon.setWenXianWidth(dWidth);
    edited(bStarChanged);
}

void StarPropertye::OnChangeWenXianNum(int iNum)
{
    if (!canEdit(pStarXSeal))
        return;
    pStarXSeal->sealIcon.setWenXianNum(iNum);
    edited(bStarChanged);
}

void StarPropertye::OnZhiXian(bool bZhiXian)
{
    if (!canEdit(pStarXSeal))
        return;
    pStarXSeal->sealIcon.setWenXianZhiXian(bZhiXian);
    edited(bStarChanged);
}
