#include "properties/BianMaProperty.h"

#include <QVBoxLayout>
#include <cmath>

#include "document/CEditSingleBianMa.h"
#include "model/CSealBase.h"
#include "model/SealTypes.h"
#include "model/SealValueBounds.h"

namespace {

// The kinds with an elliptic frame, whose code wraps over an angle; the others run it along a
// straight edge for a length.
bool wrapsOverAngle(int sealType)
{
    // The range test relies on the order of the enumerators in SealTypes.h: a kind inserted
    // between SEAL_ELLIPSEZL and SEAL_YUANG would count as elliptic too.
    return (sealType >= SEAL_ELLIPSEZL && sealType <= SEAL_YUANG) || sealType == SEAL_ELLIPSEX;
}

}  // namespace

BianMaProperty::BianMaProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    addSection(layout, contentTitle, "编码内容");
    fontLabel.setText(QStringLiteral("字体："));
    addPair(layout, fontLabel, fontCombo);
    textEdit.setFixedHeight(50);
    textEdit.setMaxLength(kMaxTextLength);
    layout->addWidget(&textEdit);
    addSection(layout, sizeTitle, "编码尺寸[mm/度]");
    addRow(layout, widthLabel, "编码字宽：", widthSpin);
    addRow(layout, heightLabel, "编码字高：", heightSpin);
    addRow(layout, angleLabel, "环绕角度：", angleSpin);
    addRow(layout, longLabel, "编码长度：", longSpin);
    addRow(layout, offsetLabel, "离主边框：", offsetSpin);
    addSection(layout, moreTitle, "增补属性[mm/度]");
    addRow(layout, penWidthLabel, "笔画加粗：", penWidthSpin);
    hollowCheck.setText(QStringLiteral("空心字"));
    layout->addWidget(&hollowCheck);
    xieTiCheck.setText(QStringLiteral("斜体字"));
    layout->addWidget(&xieTiCheck);
    atKuangCheck.setText(QStringLiteral("编码在框上"));
    layout->addWidget(&atKuangCheck);
    atTopCheck.setText(QStringLiteral("编码在印章上部"));
    layout->addWidget(&atTopCheck);
    layout->addStretch();

    fontCombo.setEditable(false);
    for (MyDoubleSpinBox* box : {&widthSpin, &heightSpin, &longSpin, &offsetSpin})
        box->setMinimum(0);
    initConnect();
}

void BianMaProperty::initConnect()
{
    connect(&fontCombo, &QFontComboBox::currentFontChanged, this, &BianMaProperty::OnChangeFont);
    connect(&textEdit, &QLineEdit::textChanged, this, &BianMaProperty::OnChangeStr);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &BianMaProperty::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &BianMaProperty::OnChangeHeight);
    connect(&angleSpin, &QSpinBox::valueChanged, this, &BianMaProperty::OnChangeAngle);
    connect(&longSpin, &QDoubleSpinBox::valueChanged, this, &BianMaProperty::OnChangeLong);
    connect(&offsetSpin, &QDoubleSpinBox::valueChanged, this, &BianMaProperty::OnChangeOffsetValue);
    connect(&penWidthSpin, &QDoubleSpinBox::valueChanged, this, &BianMaProperty::OnChangePenWidth);
    // clicked fires for the user's clicks but not for setChecked, unlike the valueChanged and
    // textChanged signals above, which also fire when code sets the value.
    connect(&hollowCheck, &QCheckBox::clicked, this, &BianMaProperty::OnHollow);
    connect(&xieTiCheck, &QCheckBox::clicked, this, &BianMaProperty::OnXieTi);
    connect(&atKuangCheck, &QCheckBox::clicked, this, &BianMaProperty::OnAtKuang);
    connect(&atTopCheck, &QCheckBox::clicked, this, &BianMaProperty::OnAtTop);
}

void BianMaProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    const CBianMa* code = seal ? seal->getSealBianMa() : nullptr;
    if (!code)
        return;
    // Held until the function returns, since filling the boxes emits the same signals as typing
    // into them.
    Filling guard(this);
    show(&fontCombo, code->font);
    // Setting even an equal text would move the cursor to the end and drop the line edit's own
    // undo history, which would disturb a user who is typing when a refresh arrives.
    if (textEdit.text() != code->text)
        textEdit.setText(code->text);
    show(&widthSpin, code->dZiWidth);
    show(&heightSpin, code->dZiHeight);
    // Whole degrees, cut toward zero; the box's own range bounds a huge angle before it
    // becomes an integer.
    show(&angleSpin, int(qBound<double>(angleSpin.minimum(), std::trunc(code->dAngle), angleSpin.maximum())));
    show(&longSpin, code->dLong);
    // Just one of the angle and length rows is shown; both boxes are filled regardless.
    const bool angle = wrapsOverAngle(seal->sealType);
    showRow(angleLabel, angleSpin, angle);
    showRow(longLabel, longSpin, !angle);
    show(&offsetSpin, code->dOffset);
    // Stored in hundredths of the shown unit: 25 appears as 0.25. OnChangePenWidth converts back
    // with strokeFromMm.
    show(&penWidthSpin, code->iPenWidth / 100.0);
    show(&hollowCheck, code->bHollow);
    show(&xieTiCheck, code->bXieTi);
    show(&atKuangCheck, code->bAtKuang);
    show(&atTopCheck, code->bAtShangBu);
    showRow(offsetLabel, offsetSpin, !code->bAtKuang);
}

void BianMaProperty::saveInitValue()
{
    // Cleared even when no seal is bound, so a flag from an earlier stay cannot produce a record.
    bBianMaChanged = false;
    if (pSeal)
        pSeal->GetSealBianMa(oldBianMa);
}

void BianMaProperty::pageSheZhiFinish()
{
    // Copied first, because handing a record over can refresh the dialog and so bind pSeal anew.
    CSealBase* seal = pSeal;
    if (seal && bBianMaChanged)
        handRecord<CEditSingleBianMa>(seal, oldBianMa);
}

CBianMa* BianMaProperty::editableCode() const
{
    // Looked up again for each edit instead of being kept, so no pointer to a former seal's ring
    // stays behind.
    return canEdit(pSeal) ? pSeal->getSealBianMa() : nullptr;
}

// T is deduced from both arguments, so the value must have exactly the field's type; that is why
// OnChangeAngle converts its int to double.
template <class T> void BianMaProperty::editCode(T CBianMa::*field, T value)
{
    CBianMa* code = editableCode();
    if (!code)
        return;
    code->*field = value;
    editDone(pSeal);
    bBianMaChanged = true;
}

void BianMaProperty::OnChangeFont(QFont font)
{
    // Only the family name is kept; size, weight and slant in the QFont are ignored.
    editCode(&CBianMa::font, font.family());
}

void BianMaProperty::OnChangeStr(QString text)
{
    editCode(&CBianMa::text, text);
}

void BianMaProperty::OnChangeWidth(double dWidth)
{
    editCode(&CBianMa::dZiWidth, dWidth);
}

void BianMaProperty::OnChangeHeight(double dHeight)
{
    editCode(&CBianMa::dZiHeight, dHeight);
}

void BianMaProperty::OnChangeAngle(int iAngle)
{
    // An edit replaces a stored fraction: 30.5 is shown as 30, and one step up stores 31.0.
    editCode(&CBianMa::dAngle, double(iAngle));
}

void BianMaProperty::OnChangeLong(double dLong)
{
    editCode(&CBianMa::dLong, dLong);
}

void BianMaProperty::OnChangeOffsetValue(double dOffset)
{
    editCode(&CBianMa::dOffset, dOffset);
}

void BianMaProperty::OnChangePenWidth(double dWidth)
{
    editCode(&CBianMa::iPenWidth, strokeFromMm(dWidth));
}

void BianMaProperty::OnHollow(bool bHollow)
{
    editCode(&CBianMa::bHollow, bHollow);
}

void BianMaProperty::OnXieTi(bool bXieTi)
{
    editCode(&CBianMa::bXieTi, bXieTi);
}

void BianMaProperty::OnAtKuang(bool bAtKuang)
{
    // Checked here as well as in editCode, because the row is switched before the write; a refused
    // edit must not hide or show it.
    if (!editableCode())
        return;
    showRow(offsetLabel, offsetSpin, !bAtKuang);
    editCode(&CBianMa::bAtKuang, bAtKuang);
}

void BianMaProperty::OnAtTop(bool bAtShangBu)
{
    editCode(&CBianMa::bAtShangBu, bAtShangBu);
}
