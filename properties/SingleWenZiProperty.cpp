#include "properties/SingleWenZiProperty.h"

#include <QVBoxLayout>

#include <cmath>

#include "document/CEditChangeSingleCenter.h"
#include "document/CEditChangeWenZi.h"
#include "elements/CRenYWenZiSeal.h"

namespace {

// A stored angle shown in a whole-degree box: truncated toward zero, and within the box's
// range before the conversion (a value read from a file may be anything).
int wholeDegrees(double angle, const QSpinBox& box)
{
    if (!std::isfinite(angle))
        return 0;
    return int(qBound(double(box.minimum()), angle, double(box.maximum())));
}

// A hidden row hides its caption with it.
void showRow(QWidget& caption, QWidget& control, bool shown)
{
    caption.setVisible(shown);
    control.setVisible(shown);
}

} // namespace

SingleWenZiProperty::SingleWenZiProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    centre.addTo(layout);
    addSection(layout, contentTitle, "文字内容");
    fontCombo.setEditable(false);
    addRow(layout, fontLabel, "字体：", fontCombo);
    textEdit.setStyleSheet(QStringLiteral("color:red"));
    textEdit.setFixedHeight(40);
    layout->addWidget(&textEdit);
    addSection(layout, sizeTitle, "文字尺寸[mm]");
    addRow(layout, widthLabel, "宽  度：", widthSpin);
    addRow(layout, heightLabel, "高  度：", heightSpin);
    addRow(layout, ziWidthLabel, "字  宽：", ziWidthSpin);
    addRow(layout, ziHeightLabel, "字  高：", ziHeightSpin);
    addSection(layout, extraTitle, "增补属性[mm/度]");
    addRow(layout, penWidthLabel, "笔画加粗：", penWidthSpin);
    angleSpin.setRange(-9999, 360);
    addRow(layout, angleLabel, "环绕角度：", angleSpin);
    addRow(layout, rowNumLabel, "行列数：", rowNumSpin);
    addRow(layout, qinJiaoLabel, "倾斜角度：", qinJiaoSpin);
    hollowCheck.setText(QStringLiteral("空心字"));
    xieTiCheck.setText(QStringLiteral("斜体字"));
    addPair(layout, hollowCheck, xieTiCheck);
    xiPenWidthCheck.setText(QStringLiteral("瘦笔划"));
    layout->addWidget(&xiPenWidthCheck);
    artAtTopCheck.setText(QStringLiteral("弧顶朝上(下)"));
    layout->addWidget(&artAtTopCheck);
    hengPaiCheck.setText(QStringLiteral("横向(纵向)排版"));
    layout->addWidget(&hengPaiCheck);
    leftToRightCheck.setText(QStringLiteral("左右(右左)排版"));
    layout->addWidget(&leftToRightCheck);
    addInkTextureSection(layout);
    showRowsOf(SEAL_SHUPWENZI);
    initConnect();
}

void SingleWenZiProperty::initConnect()
{
    connect(&centre.xSpin, &QDoubleSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangeXoffset);
    connect(&centre.ySpin, &QDoubleSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangeYoffset);
    connect(&fontCombo, &QFontComboBox::currentFontChanged, this, &SingleWenZiProperty::OnChangeFont);
    connect(&textEdit, &QLineEdit::textChanged, this, &SingleWenZiProperty::OnChangeStr);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangeHeight);
    connect(&ziWidthSpin, &QDoubleSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangeZiWidth);
    connect(&ziHeightSpin, &QDoubleSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangeZiHeight);
    connect(&penWidthSpin, &QDoubleSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangePenWidth);
    connect(&angleSpin, &QSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangeAngle);
    connect(&rowNumSpin, &QSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangeRowNum);
    connect(&qinJiaoSpin, &QSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangeQinJiao);
    connect(&hollowCheck, &QCheckBox::clicked, this, &SingleWenZiProperty::OnHollow);
    connect(&xieTiCheck, &QCheckBox::clicked, this, &SingleWenZiProperty::OnXieTi);
    connect(&xiPenWidthCheck, &QCheckBox::clicked, this, &SingleWenZiProperty::OnXiPenWidth);
    connect(&artAtTopCheck, &QCheckBox::clicked, this, &SingleWenZiProperty::OnArtAtTop);
    connect(&hengPaiCheck, &QCheckBox::clicked, this, &SingleWenZiProperty::OnHengPai);
    connect(&leftToRightCheck, &QCheckBox::clicked, this, &SingleWenZiProperty::OnLetToRight);
}

void SingleWenZiProperty::showRowsOf(int sealType)
{
    const bool rows = sealType == SEAL_SHUPWENZI, ring = sealType == SEAL_HUANPWENZI;
    showRow(rowNumLabel, rowNumSpin, rows);
    hengPaiCheck.setVisible(rows);
    showRow(angleLabel, angleSpin, ring);
    artAtTopCheck.setVisible(ring);
    showRow(qinJiaoLabel, qinJiaoSpin, sealType == SEAL_RENYWENZI);
}

bool SingleWenZiProperty::boundIs(int sealType) const
{
    return pWenZi && pSeal && pSeal->sealType == sealType;
}

void SingleWenZiProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    pWenZi = nullptr;
    if (!seal || seal->sealType < SEAL_SHUPWENZI || seal->sealType > SEAL_RENYWENZI)
        return;
    showRowsOf(seal->sealType);
    pWenZi = seal->getDiYiWenZi();
    if (!pWenZi)
        return;
    Filling guard(this);
    const CWenZi& t = *pWenZi;
    show(&fontCombo, t.font);
    if (textEdit.text() != t.text)
        textEdit.setText(t.text);
    show(&widthSpin, t.dWidth);
    show(&heightSpin, t.dHeight);
    show(&ziWidthSpin, t.dZiWidth);
    show(&ziHeightSpin, t.dZiHeight);
    const QPointF c = seal->GetCenterPt();
    show(&centre.xSpin, c.x());
    show(&centre.ySpin, c.y());
    show(&penWidthSpin, t.iPenWidth / 100.0);
    show(&angleSpin, wholeDegrees(t.dAngle, angleSpin));
    show(&rowNumSpin, t.iRowNum);
    show(&qinJiaoSpin, wholeDegrees(t.dAngle, qinJiaoSpin));
    show(&hollowCheck, t.bHollow);
    show(&xieTiCheck, t.bXieTi);
    show(&xiPenWidthCheck, t.bXiPenWidth);
    show(&artAtTopCheck, t.bArtAtTop);
    show(&leftToRightCheck, t.bLeftToRight);
    show(&hengPaiCheck, t.bHengXiang);
}

void SingleWenZiProperty::forgetBinding()
{
    pWenZi = nullptr;
    PropertyBase::forgetBinding();
}

void SingleWenZiProperty::saveInitValue()
{
    bWenZiChanged = bCenterChanged = false;
    if (!pWenZi)
        return;
    oldWenZi = *pWenZi;
    oldCenter = pSeal->GetCenterPt();
}

void SingleWenZiProperty::pageSheZhiFinish()
{
    // Each record handed over refreshes the dialog, which rebinds this page.
    CWenZi* text = pWenZi;
    CSealBase* element = pSeal;
    if (!text || !element)
        return;
    if (bWenZiChanged)
        handRecord<CEditChangeWenZi>(text, oldWenZi);
    if (bCenterChanged)
        handRecord<CEditChangeSingleCenter>(element, oldCenter);
}

void SingleWenZiProperty::textEdited()
{
    editDone(pSeal);
    bWenZiChanged = true;
}

void SingleWenZiProperty::layoutEdited()
{
    pWenZi->bPtArrValid = false;
    textEdited();
}

void SingleWenZiProperty::OnChangeXoffset(double xoffset)
{
    if (!canEdit(pWenZi))
        return;
    setCentreX(pSeal, xoffset);
    editDone(pSeal);
    bCenterChanged = true;
}

void SingleWenZiProperty::OnChangeYoffset(double yoffset)
{
    if (!canEdit(pWenZi))
        return;
    setCentreY(pSeal, yoffset);
    editDone(pSeal);
    bCenterChanged = true;
}

void SingleWenZiProperty::OnChangeFont(QFont font)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->font = font.family();
    textEdited();
}

void SingleWenZiProperty::OnChangeStr(QString text)
{
    if (!canEdit(pWenZi) || text == pWenZi->text)
        return;
    pWenZi->text = text;
    layoutEdited();
}

void SingleWenZiProperty::OnChangeWidth(double dWidth)
{
    setField(&CWenZi::dWidth, dWidth, MovesGlyphs);
}

void SingleWenZiProperty::OnChangeHeight(double dHeight)
{
    setField(&CWenZi::dHeight, dHeight, MovesGlyphs);
}

void SingleWenZiProperty::OnChangeZiWidth(double dZiWidth)
{
    setField(&CWenZi::dZiWidth, dZiWidth, MovesGlyphs);
}

void SingleWenZiProperty::OnChangeZiHeight(double dZiHeight)
{
    setField(&CWenZi::dZiHeight, dZiHeight, MovesGlyphs);
}

void SingleWenZiProperty::OnChangePenWidth(double dWidth)
{
    if (!canEdit(pWenZi))
        return;
    // Hundredths of a millimetre, truncated: 0.29 is stored as 28 (0.29 * 100 is 28.999...).
    pWenZi->iPenWidth = int(100 * dWidth);
    textEdited();
}

void SingleWenZiProperty::OnChangeAngle(int iAngle)
{
    // The ring text's spread. A free text keeps its inclination in the same field and is laid
    // along a ring too, so the kind decides, not the ring flag.
    if (!canEdit(pWenZi) || !boundIs(SEAL_HUANPWENZI) || !pWenZi->bHuanPai)
        return;
    pWenZi->dAngle = iAngle;
    layoutEdited();
}

void SingleWenZiProperty::OnChangeRowNum(int iNum)
{
    setField(&CWenZi::iRowNum, iNum, MovesGlyphs);
}

void SingleWenZiProperty::OnChangeQinJiao(int iAngle)
{
    auto* free = dynamic_cast<CRenYWenZiSeal*>(pSeal);
    if (!canEdit(pWenZi) || !free)
        return;
    free->GetSealRect(); // the frame is the box as it is now, whose diagonal the refit keeps
    free->ChangeQinJ(iAngle);
    textEdited();
}

void SingleWenZiProperty::OnHollow(bool bCheck)
{
    setField(&CWenZi::bHollow, bCheck, KeepsGlyphs);
}

void SingleWenZiProperty::OnXieTi(bool bCheck)
{
    setField(&CWenZi::bXieTi, bCheck, KeepsGlyphs);
}

void SingleWenZiProperty::OnXiPenWidth(bool bCheck)
{
    setField(&CWenZi::bXiPenWidth, bCheck, KeepsGlyphs);
}

void SingleWenZiProperty::OnArtAtTop(bool bCheck)
{
    if (!canEdit(pWenZi) || !boundIs(SEAL_HUANPWENZI) || !pWenZi->bHuanPai)
        return;
    pWenZi->bArtAtTop = bCheck;
    layoutEdited();
}

void SingleWenZiProperty::OnHengPai(bool bCheck)
{
    // Rows or columns of the horizontal text; the ring and free texts keep their ring layout.
    if (!canEdit(pWenZi) || !boundIs(SEAL_SHUPWENZI))
        return;
    pWenZi->bHengXiang = bCheck;
    pWenZi->bHuanPai = false;
    layoutEdited();
}

void SingleWenZiProperty::OnLetToRight(bool bCheck)
{
    setField(&CWenZi::bLeftToRight, bCheck, MovesGlyphs);
}
