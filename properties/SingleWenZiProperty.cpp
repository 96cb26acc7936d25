#include "properties/SingleWenZiProperty.h"

#include <QVBoxLayout>

#include <cmath>

#include "document/CEditChangeSingleCenter.h"
#include "document/CEditChangeWenZi.h"
#include "elements/CRenYWenZiSeal.h"
#include "model/SealValueBounds.h"

namespace {

// A stored angle shown in a whole-degree box: truncated toward zero, and within the box's
// range before the conversion (a value read from a file may be anything).
int wholeDegrees(double angle, const QSpinBox& box)
{
    // NaN and infinity have no meaningful place in the box's range, and converting NaN to int is
    // undefined, so both show as 0.
    if (!std::isfinite(angle))
        return 0;
    // Bounding comes before the cast because a double outside int's range cannot be converted. In
    // a box from -90 to 90, 45.9 shows as 45, -45.9 as -45 and 1e12 as 90.
    return int(qBound(double(box.minimum()), angle, double(box.maximum())));
}

} // namespace

SingleWenZiProperty::SingleWenZiProperty(QWidget* parent) : TextPage(parent)
{
    auto* layout = new QVBoxLayout(this);
    centre.addTo(layout);
    addSection(layout, contentTitle, "文字内容");
    addRow(layout, fontLabel, "字体：", fontCombo);
    textEdit.setStyleSheet(QStringLiteral("color:red"));
    textEdit.setFixedHeight(40);
    textEdit.setMaxLength(kMaxTextLength);
    layout->addWidget(&textEdit);
    addSizeSection(layout);
    addExtraSection(layout);
    addRow(layout, rowNumLabel, "行列数：", rowNumSpin);
    addRow(layout, qinJiaoLabel, "倾斜角度：", qinJiaoSpin);
    addPair(layout, hollowCheck, xieTiCheck);
    layout->addWidget(&xiPenCheck);
    layout->addWidget(&artAtTopCheck);
    hengPaiCheck.setText(QStringLiteral("横向(纵向)排版"));
    layout->addWidget(&hengPaiCheck);
    layout->addWidget(&leftToRightCheck);
    addInkTextureSection(layout);
    showRowsOf(SEAL_SHUPWENZI);
    initConnect();
}

void SingleWenZiProperty::initConnect()
{
    connect(&centre.xSpin, &QDoubleSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangeXoffset);
    connect(&centre.ySpin, &QDoubleSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangeYoffset);
    // textChanged and valueChanged also fire when code sets the control, so these handlers rely on
    // canEdit to ignore a fill. The check boxes use clicked, which setChecked does not emit.
    connect(&textEdit, &QLineEdit::textChanged, this, &SingleWenZiProperty::OnChangeStr);
    connect(&angleSpin, &QSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangeAngle);
    connect(&rowNumSpin, &QSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangeRowNum);
    connect(&qinJiaoSpin, &QSpinBox::valueChanged, this, &SingleWenZiProperty::OnChangeQinJiao);
    connect(&artAtTopCheck, &QCheckBox::clicked, this, &SingleWenZiProperty::OnArtAtTop);
    connect(&hengPaiCheck, &QCheckBox::clicked, this, &SingleWenZiProperty::OnHengPai);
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
    // Both pointers are tested because the base may hold a seal of a kind this page does not edit,
    // with pWenZi left null.
    return pWenZi && pSeal && pSeal->sealType == sealType;
}

void SingleWenZiProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    // Cleared before the early returns, so that a refused seal cannot leave the previous element's
    // text open to editing.
    pWenZi = nullptr;
    // Any kind numbered between the two ends is accepted, so a new number placed between them
    // would be bound here too.
    if (!seal || seal->sealType < SEAL_SHUPWENZI || seal->sealType > SEAL_RENYWENZI)
        return;
    showRowsOf(seal->sealType);
    pWenZi = seal->getDiYiWenZi();
    if (!pWenZi)
        return;
    Filling guard(this);
    const CWenZi& t = *pWenZi;
    showText(t);
    // setText moves the cursor to the end and clears the line edit's own undo history, so an equal
    // text is left alone while the user types.
    if (textEdit.text() != t.text)
        textEdit.setText(t.text);
    const QPointF c = seal->GetCenterPt();
    show(&centre.xSpin, c.x());
    show(&centre.ySpin, c.y());
    show(&angleSpin, wholeDegrees(t.dAngle, angleSpin));
    show(&rowNumSpin, t.iRowNum);
    show(&qinJiaoSpin, wholeDegrees(t.dAngle, qinJiaoSpin));
    show(&artAtTopCheck, t.bArtAtTop);
    show(&hengPaiCheck, t.bHengXiang);
}

void SingleWenZiProperty::saveInitValue()
{
    bWenZiChanged = bCenterChanged = false;
    if (!pWenZi)
        return;
    oldWenZi = *pWenZi;
    // pSeal needs no test of its own: pWenZi is taken from the bound seal.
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

void SingleWenZiProperty::OnChangeXoffset(double xoffset)
{
    if (!canEdit(pWenZi))
        return;
    setCentreX(pSeal, xoffset);
    editDone(pSeal);
    // Set after editDone, whose nested refresh of the dialog is over by then.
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

void SingleWenZiProperty::OnChangeStr(QString text)
{
    // An equal text is turned away too, so it does not mark the document modified.
    if (!canEdit(pWenZi) || text == pWenZi->text)
        return;
    pWenZi->text = text;
    textEdited(MovesGlyphs);
}

void SingleWenZiProperty::OnChangeAngle(int iAngle)
{
    // The ring text's spread. A free text keeps its inclination in the same field and is laid
    // along a ring too, so the kind decides, not the ring flag.
    if (!canEdit(pWenZi) || !boundIs(SEAL_HUANPWENZI) || !pWenZi->bHuanPai)
        return;
    pWenZi->dAngle = iAngle;
    textEdited(MovesGlyphs);
}

void SingleWenZiProperty::OnChangeRowNum(int iNum)
{
    setField(&CWenZi::iRowNum, iNum, MovesGlyphs);
}

void SingleWenZiProperty::OnChangeQinJiao(int iAngle)
{
    // The cast may run before canEdit: a null or different element gives null, and the test below
    // returns.
    auto* free = dynamic_cast<CRenYWenZiSeal*>(pSeal);
    if (!canEdit(pWenZi) || !free)
        return;
    free->GetSealRect(); // the frame is the box as it is now, whose diagonal the refit keeps
    free->ChangeQinJ(iAngle);
    textEdited(KeepsGlyphs);
}

void SingleWenZiProperty::OnArtAtTop(bool bCheck)
{
    if (!canEdit(pWenZi) || !boundIs(SEAL_HUANPWENZI) || !pWenZi->bHuanPai)
        return;
    pWenZi->bArtAtTop = bCheck;
    textEdited(MovesGlyphs);
}

void SingleWenZiProperty::OnHengPai(bool bCheck)
{
    // Rows or columns of the horizontal text; the ring and free texts keep their ring layout.
    if (!canEdit(pWenZi) || !boundIs(SEAL_SHUPWENZI))
        return;
    pWenZi->bHengXiang = bCheck;
    // Cleared for both states of the box, since rows and columns alike are not a ring layout.
    pWenZi->bHuanPai = false;
    textEdited(MovesGlyphs);
}
