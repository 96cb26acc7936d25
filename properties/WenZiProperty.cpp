#include "properties/WenZiProperty.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "document/CEditChangeWenZi.h"
#include "model/CSealBase.h"
#include "model/SealValueBounds.h"

namespace {

// Relies on the order of the seal kinds: a kind inserted between these two ends would count as a
// name seal as well.
bool isNameSeal(int kind)
{
    return kind >= SEAL_LIANGZI && kind <= SEAL_SIZIF;
}

// The text as typed: a line break in the box would otherwise become a glyph of the seal.
QString typedText(const QString& plain)
{
    // Breaks are dropped with no space in their place: AB, a break, then CD gives ABCD.
    QString text = plain;
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    text.remove(QChar::ParagraphSeparator);
    text.remove(QChar::LineSeparator);
    return text;
}

}  // namespace

WenZiProperty::WenZiProperty(QWidget* parent) : TextPage(parent)
{
    auto* layout = new QVBoxLayout(this);

    addSection(layout, contentTitle, "文字内容");
    fontLabel.setText(QStringLiteral("字体："));
    addPair(layout, fontLabel, fontCombo);
    textEdit.setStyleSheet(QStringLiteral("color:red"));
    textEdit.setFixedHeight(50);
    textEdit.setAcceptRichText(false);
    layout->addWidget(&textEdit);
    addSizeSection(layout);
    addSection(layout, offsetTitle, "偏离中心[mm]");
    addRow(layout, xLabel, "水平偏移：", xSpin);
    addRow(layout, yLabel, "垂直偏移：", ySpin);
    addExtraSection(layout);
    addPair(layout, hollowCheck, xieTiCheck);
    huanPaiCheck.setText(QStringLiteral("环排版"));
    addPair(layout, xiPenCheck, huanPaiCheck);
    layout->addWidget(&artAtTopCheck);
    layout->addWidget(&leftToRightCheck);
    layout->addStretch();

    for (MyDoubleSpinBox* box : {&widthSpin, &heightSpin, &ziWidthSpin, &ziHeightSpin, &penSpin})
        box->setMinimum(0);
    initConnect();
}

void WenZiProperty::initConnect()
{
    connect(&textEdit, &QTextEdit::textChanged, this, &WenZiProperty::OnChangeStr);
    connect(&xSpin, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangeXoffset);
    connect(&ySpin, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangeYoffset);
    connect(&angleSpin, &QSpinBox::valueChanged, this, &WenZiProperty::OnChangeAngle);
    connect(&huanPaiCheck, &QCheckBox::clicked, this, &WenZiProperty::OnHuanPai);
    connect(&artAtTopCheck, &QCheckBox::clicked, this, &WenZiProperty::OnArtAtTop);
}

void WenZiProperty::OnSelected(CWenZi* text)
{
    pWenZi = text;
    if (!text)
        return;
    Filling guard(this);
    showText(*text);
    show(&textEdit, text->text);
    show(&xSpin, text->dXoffset);
    show(&ySpin, text->dYoffset);
    show(&huanPaiCheck, text->bHuanPai);
    show(&artAtTopCheck, text->bArtAtTop);
    // Fills the angle box, which nothing above sets, and for a text in rows replaces the check
    // state just shown with bHengXiang.
    freshRingWenZiProperty();
}

void WenZiProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    if (!seal)
        return;
    const bool rows = !isNameSeal(seal->sealType);
    showRow(angleLabel, angleSpin, rows);
    huanPaiCheck.setVisible(rows);
}

void WenZiProperty::freshRingWenZiProperty()
{
    if (!pWenZi)
        return;
    // Guarded here too because the click slots call this method directly; when OnSelected calls
    // it, the two guards nest.
    Filling guard(this);
    if (pWenZi->bHuanPai) {
        angleLabel.setText(QStringLiteral("环排角度："));
        artAtTopCheck.setText(QStringLiteral("弧顶朝上(下)"));
        show(&artAtTopCheck, pWenZi->bArtAtTop);
        show(&angleSpin, int(pWenZi->dAngle));  // whole degrees, truncated toward zero
    } else {
        artAtTopCheck.setText(QStringLiteral("横向(纵向)排版"));
        show(&artAtTopCheck, pWenZi->bHengXiang);
        // One field holds both counts: it is the number of rows when bHengXiang is set and the
        // number of columns otherwise, so the caption has to follow the flag.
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

void WenZiProperty::OnChangeStr()
{
    if (!canEdit(pWenZi))
        return;
    // Cutting a text past the bound changes the box again, and that change sets the text.
    if (limitLength(&textEdit, kMaxTextLength))
        return;
    const QString text = typedText(textEdit.toPlainText());
    if (text == pWenZi->text)
        return;
    pWenZi->text = text;
    textEdited(MovesGlyphs);
}

void WenZiProperty::OnChangeXoffset(double xoffset)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->dXoffset = xoffset;
    textEdited(MovesGlyphs);
}

void WenZiProperty::OnChangeYoffset(double yoffset)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->dYoffset = yoffset;
    textEdited(MovesGlyphs);
}

void WenZiProperty::OnChangeAngle(int iAngle)
{
    if (!canEdit(pWenZi))
        return;
    // Must branch on the same flag as freshRingWenZiProperty, or the box would show one field and
    // write the other.
    if (pWenZi->bHuanPai)
        pWenZi->dAngle = iAngle;
    else
        pWenZi->iRowNum = iAngle;
    textEdited(MovesGlyphs);
}

void WenZiProperty::OnHuanPai(bool bCheck)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->bHuanPai = bCheck;
    textEdited(MovesGlyphs);
    // The shared controls now stand for the other pair of fields. With dAngle 180 and iRowNum 2,
    // ticking the box changes the number from 2 to 180, and both stored values survive.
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
    textEdited(MovesGlyphs);
    // For a text in rows the click swaps the row and column captions.
    freshRingWenZiProperty();
}
