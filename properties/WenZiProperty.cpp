#include "properties/WenZiProperty.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "document/CEditChangeWenZi.h"
#include "model/CSealBase.h"

namespace {

bool isNameSeal(int kind)
{
    return kind >= SEAL_LIANGZI && kind <= SEAL_SIZIF;
}

// The text as typed: a line break in the box would otherwise become a glyph of the seal.
QString typedText(const QString& plain)
{
    QString text = plain;
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    text.remove(QChar::ParagraphSeparator);
    text.remove(QChar::LineSeparator);
    return text;
}

}  // namespace

WenZiProperty::WenZiProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);

    addSection(layout, contentTitle, "文字内容");
    fontLabel.setText(QStringLiteral("字体："));
    fontCombo.setEditable(false);
    addPair(layout, fontLabel, fontCombo);
    textEdit.setStyleSheet(QStringLiteral("color:red"));
    textEdit.setFixedHeight(50);
    textEdit.setAcceptRichText(false);
    layout->addWidget(&textEdit);
    addSection(layout, sizeTitle, "文字尺寸[mm]");
    addRow(layout, widthLabel, "宽  度：", widthSpin);
    addRow(layout, heightLabel, "高  度：", heightSpin);
    addRow(layout, ziWidthLabel, "字  宽：", ziWidthSpin);
    addRow(layout, ziHeightLabel, "字  高：", ziHeightSpin);
    addSection(layout, offsetTitle, "偏离中心[mm]");
    addRow(layout, xLabel, "水平偏移：", xSpin);
    addRow(layout, yLabel, "垂直偏移：", ySpin);
    addSection(layout, extraTitle, "增补属性[mm/度]");
    addRow(layout, penLabel, "笔画加粗：", penSpin);
    addRow(layout, angleLabel, "环绕角度：", angleSpin);
    hollowCheck.setText(QStringLiteral("空心字"));
    xieTiCheck.setText(QStringLiteral("斜体字"));
    addPair(layout, hollowCheck, xieTiCheck);
    xiPenCheck.setText(QStringLiteral("瘦笔划"));
    huanPaiCheck.setText(QStringLiteral("环排版"));
    addPair(layout, xiPenCheck, huanPaiCheck);
    artAtTopCheck.setText(QStringLiteral("弧顶朝上(下)"));
    layout->addWidget(&artAtTopCheck);
    leftToRightCheck.setText(QStringLiteral("左右(右左)排版"));
    layout->addWidget(&leftToRightCheck);
    layout->addStretch();

    for (MyDoubleSpinBox* box : {&widthSpin, &heightSpin, &ziWidthSpin, &ziHeightSpin, &penSpin})
        box->setMinimum(0);
    angleSpin.setRange(-9999, 360);
    initConnect();
}

void WenZiProperty::initConnect()
{
    connect(&fontCombo, &QFontComboBox::currentFontChanged, this, &WenZiProperty::OnChangeFont);
    connect(&textEdit, &QTextEdit::textChanged, this, &WenZiProperty::OnChangeStr);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangeWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangeHeight);
    connect(&ziWidthSpin, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangeZiWidth);
    connect(&ziHeightSpin, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangeZiHeight);
    connect(&xSpin, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangeXoffset);
    connect(&ySpin, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangeYoffset);
    connect(&penSpin, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangePenWidth);
    connect(&angleSpin, &QSpinBox::valueChanged, this, &WenZiProperty::OnChangeAngle);
    connect(&hollowCheck, &QCheckBox::clicked, this, &WenZiProperty::OnHollow);
    connect(&xieTiCheck, &QCheckBox::clicked, this, &WenZiProperty::OnXieTi);
    connect(&xiPenCheck, &QCheckBox::clicked, this, &WenZiProperty::OnXiPenWidth);
    connect(&huanPaiCheck, &QCheckBox::clicked, this, &WenZiProperty::OnHuanPai);
    connect(&artAtTopCheck, &QCheckBox::clicked, this, &WenZiProperty::OnArtAtTop);
    connect(&leftToRightCheck, &QCheckBox::clicked, this, &WenZiProperty::OnLetToRight);
}

void WenZiProperty::OnSelected(CWenZi* text)
{
    pWenZi = text;
    if (!text)
        return;
    Filling guard(this);
    show(&fontCombo, text->font);
    show(&textEdit, text->text);
    show(&widthSpin, text->dWidth);
    show(&heightSpin, text->dHeight);
    show(&ziWidthSpin, text->dZiWidth);
    show(&ziHeightSpin, text->dZiHeight);
    show(&xSpin, text->dXoffset);
    show(&ySpin, text->dYoffset);
    show(&penSpin, text->iPenWidth / 100.0);
    show(&hollowCheck, text->bHollow);
    show(&xieTiCheck, text->bXieTi);
    show(&xiPenCheck, text->bXiPenWidth);
    show(&huanPaiCheck, text->bHuanPai);
    show(&artAtTopCheck, text->bArtAtTop);
    show(&leftToRightCheck, text->bLeftToRight);
    freshRingWenZiProperty();
}

void WenZiProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    if (!seal)
        return;
    const bool rows = !isNameSeal(seal->sealType);
    angleLabel.setVisible(rows);
    angleSpin.setVisible(rows);
    huanPaiCheck.setVisible(rows);
}

void WenZiProperty::forgetBinding()
{
    pWenZi = nullptr;
    PropertyBase::forgetBinding();
}

void WenZiProperty::freshRingWenZiProperty()
{
    if (!pWenZi)
        return;
    Filling guard(this);
    if (pWenZi->bHuanPai) {
        angleLabel.setText(QStringLiteral("环排角度："));
        artAtTopCheck.setText(QStringLiteral("弧顶朝上(下)"));
        show(&artAtTopCheck, pWenZi->bArtAtTop);
        show(&angleSpin, int(pWenZi->dAngle));  // whole degrees, truncated toward zero
    } else {
        artAtTopCheck.setText(QStringLiteral("横向(纵向)排版"));
        show(&artAtTopCheck, pWenZi->bHengXiang);
        show(&angleSpin, pWenZi->iRowNum);
        angleLabel.setText(pWenZi->bHengXiang ? QStringLiteral("行    数：") : QStringLiteral("列    数："));
    }
}

void WenZiProperty::saveInitValue()
{
    bWenZiChanged = false;
    if (pWenZi)
        oldWenZi = *pWenZi;
}

void WenZiProperty::pageSheZhiFinish()
{
    CWenZi* text = pWenZi;
    if (bWenZiChanged && text)
        handRecord<CEditChangeWenZi>(text, oldWenZi);
}

void WenZiProperty::edited(bool clearsLayout)
{
    if (clearsLayout)
        pWenZi->bPtArrValid = false;
    editDone(pWenZi);
    bWenZiChanged = true;
}

void WenZiProperty::OnChangeFont(QFont font)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->font = font.family();
    edited(false);
}

void WenZiProperty::OnChangeStr()
{
    if (!canEdit(pWenZi))
        return;
    const QString text = typedText(textEdit.toPlainText());
    if (text == pWenZi->text)
        return;
    pWenZi->text = text;
    edited(true);
}

void WenZiProperty::OnChangeWidth(double dWidth)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->dWidth = dWidth;
    edited(true);
}

void WenZiProperty::OnChangeHeight(double dHeight)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->dHeight = dHeight;
    edited(true);
}

void WenZiProperty::OnChangeZiWidth(double dZiWidth)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->dZiWidth = dZiWidth;
    edited(true);
}

void WenZiProperty::OnChangeZiHeight(double dZiHeight)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->dZiHeight = dZiHeight;
    edited(true);
}

void WenZiProperty::OnChangeXoffset(double xoffset)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->dXoffset = xoffset;
    edited(true);
}

void WenZiProperty::OnChangeYoffset(double yoffset)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->dYoffset = yoffset;
    edited(true);
}

void WenZiProperty::OnChangePenWidth(double dWidth)
{
    if (!canEdit(pWenZi))
        return;
    // Hundredths of a millimetre, truncated: 0.29 is stored as 28 (0.29 * 100 is 28.999...).
    pWenZi->iPenWidth = int(dWidth * 100);
    edited(false);
}

void WenZiProperty::OnChangeAngle(int iAngle)
{
    if (!canEdit(pWenZi))
        return;
    if (pWenZi->bHuanPai)
        pWenZi->dAngle = iAngle;
    else
        pWenZi->iRowNum = iAngle;
    edited(true);
}

void WenZiProperty::OnHollow(bool bCheck)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->bHollow = bCheck;
    edited(false);
}

void WenZiProperty::OnXieTi(bool bCheck)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->bXieTi = bCheck;
    edited(false);
}

void WenZiProperty::OnXiPenWidth(bool bCheck)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->bXiPenWidth = bCheck;
    edited(false);
}

void WenZiProperty::OnHuanPai(bool bCheck)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->bHuanPai = bCheck;
    edited(true);
    freshRingWenZiProperty();
}

void WenZiProperty::OnArtAtTop(bool bCheck)
{
    if (!canEdit(pWenZi))
        return;
    if (pWenZi->bHuanPai)
        pWenZi->bArtAtTop = bCheck;
    else
        pWenZi->bHengXiang = bCheck;
    edited(true);
    freshRingWenZiProperty();
}

void WenZiProperty::OnLetToRight(bool bCheck)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->bLeftToRight = bCheck;
    edited(true);
}
