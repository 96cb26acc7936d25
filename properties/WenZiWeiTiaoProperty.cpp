/*
 * Adjusts the placed glyphs of one text one at a time, plus one rotation angle that belongs to the
 * whole text. OnSelected binds the text and fills the list; picking a row leads to
 * OnChangeWeiTiaoZi, which closes the previous glyph's changes, takes a snapshot of the new glyph
 * and fills the boxes. Box edits write directly into the text's placement array, so they need a
 * valid layout. iCurIndex, oldWenZiPt and bWenZiPtChanged describe the same glyph and have to move
 * together.
 */
#include "properties/WenZiWeiTiaoProperty.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "document/CEditChangeWenZiJiao.h"
#include "document/CEditChangeWenZiPt.h"
#include "model/CWenZi.h"

WenZiWeiTiaoProperty::WenZiWeiTiaoProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* page = new QVBoxLayout(this);
    pageTitle.setTitle(QStringLiteral("微调印章文字"));
    page->addWidget(&pageTitle);
    auto* sides = new QHBoxLayout;
    page->addLayout(sides);
    listWidget.setMinimumWidth(20);
    listWidget.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    listWidget.setStyleSheet(
        QStringLiteral("QListWidget::item:!selected,hover { background-color: rgb(255, 255,255);}"));
    sides->addWidget(&listWidget);
    auto* column = new QVBoxLayout;
    sides->addLayout(column);

    addSection(column, jiaoTitle, "环排对称[度]");
    addRow(column, jiaoLabel, "旋转角度：", jiaoSpin);
    addSection(column, posTitle, "文字定位[mm]");
    addRow(column, xLabel, "水平偏移：", xSpin);
    addRow(column, yLabel, "垂直偏移：", ySpin);
    addSection(column, sizeTitle, "文字尺寸[mm]");
    addRow(column, widthLabel, "字    宽：", widthSpin);
    addRow(column, heightLabel, "字    高：", heightSpin);
    addSection(column, tiltTitle, "文字倾角[度]");
    addRow(column, tiltLabel, "文字倾角：", tiltSpin);
    addSection(column, penTitle, "笔画加粗[mm]");
    addRow(column, penLabel, "笔画加粗：", penSpin);
    column->addStretch();
    initConnect();
}

void WenZiWeiTiaoProperty::initConnect()
{
    connect(&listWidget, &QListWidget::currentRowChanged, this, &WenZiWeiTiaoProperty::OnChangeWeiTiaoZi);
    connect(&jiaoSpin, &QDoubleSpinBox::valueChanged, this, &WenZiWeiTiaoProperty::OnChangeWenZiJiao);
    connect(&xSpin, &QDoubleSpinBox::valueChanged, this, &WenZiWeiTiaoProperty::OnChangeXoffset);
    connect(&ySpin, &QDoubleSpinBox::valueChanged, this, &WenZiWeiTiaoProperty::OnChangeYoffset);
    connect(&widthSpin, &QDoubleSpinBox::valueChanged, this, &WenZiWeiTiaoProperty::OnChangeZiWidth);
    connect(&heightSpin, &QDoubleSpinBox::valueChanged, this, &WenZiWeiTiaoProperty::OnChangeZiHeight);
    connect(&tiltSpin, &QDoubleSpinBox::valueChanged, this, &WenZiWeiTiaoProperty::OnChangeZiJiao);
    connect(&penSpin, &QDoubleSpinBox::valueChanged, this, &WenZiWeiTiaoProperty::OnChangePenWidth);
}

// Null means there is nothing to edit: no text, a layout not yet made, or an index outside the
// array. The pointer leads into the text's own array, so fetch it afresh and do not hold it across
// a new layout.
CWenZiPt* WenZiWeiTiaoProperty::placement(int index) const
{
    if (!pWenZi || !pWenZi->bPtArrValid || index < 0 || index >= pWenZi->wenZiPtArr.size())
        return nullptr;
    return &pWenZi->wenZiPtArr[index];
}

CWenZiPt* WenZiWeiTiaoProperty::editablePlacement() const
{
    return canEdit(pWenZi) ? placement(iCurIndex) : nullptr;
}

void WenZiWeiTiaoProperty::OnSelected(CWenZi* text)
{
    pWenZi = text;
    // Cleared before the list is touched, because row changes reach OnChangeWeiTiaoZi, which would
    // record the former glyph's changes against the new text.
    bWenZiJiaoChanged = bWenZiPtChanged = false;
    if (!text)
        return;
    jiaoTitle.setVisible(text->bHuanPai);
    showRow(jiaoLabel, jiaoSpin, text->bHuanPai);
    oldWenZiJiao = text->dWenZiJiao;

    listWidget.clear();
    iCurIndex = -1;
    for (int i = 0; i < text->GetLength(); ++i) {
        auto* item = new QListWidgetItem(text->GetAt(i), &listWidget);
        item->setForeground(QBrush(QColor(0, 160, 0)));
        // A character without a placement is listed but cannot be picked by the user. With four
        // characters and three placements, index 3 fails the size test and the fourth item is
        // disabled.
        if (!placement(i))
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    // The row signal does the rest: it sets iCurIndex, takes the first snapshot and fills the
    // boxes. An empty text leaves the index at -1.
    if (listWidget.count() > 0)
        listWidget.setCurrentRow(0);
}

void WenZiWeiTiaoProperty::forgetBinding()
{
    // Nulled before the list is cleared, so a row signal from clear() takes the early return in
    // OnChangeWeiTiaoZi.
    pWenZi = nullptr;
    bWenZiJiaoChanged = bWenZiPtChanged = false;
    listWidget.clear();
    PropertyBase::forgetBinding();
}

void WenZiWeiTiaoProperty::OnChangeWeiTiaoZi(int index)
{
    if (!pWenZi || index < 0) {
        iCurIndex = index;
        return;
    }
    // Has to come before iCurIndex moves, since the record needs the index of the glyph that was
    // edited. Changing glyph 2 and then picking glyph 5 hands over a record for 2, after which the
    // snapshot is taken from 5.
    if (bWenZiPtChanged)
        handRecord<CEditChangeWenZiPt>(pWenZi, iCurIndex, oldWenZiPt);
    iCurIndex = index;
    if (const CWenZiPt* pt = placement(index))
        oldWenZiPt = *pt;
    bWenZiPtChanged = false;
    setDlgValue();
}

void WenZiWeiTiaoProperty::setDlgValue()
{
    if (!pWenZi || iCurIndex < 0)
        return;
    Filling guard(this);
    show(&jiaoSpin, pWenZi->dWenZiJiao);
    const CWenZiPt* pt = placement(iCurIndex);
    // The rotation box is left out because its angle belongs to the text and needs no placement.
    for (MyDoubleSpinBox* box : {&xSpin, &ySpin, &widthSpin, &heightSpin, &tiltSpin, &penSpin})
        box->setEnabled(pt != nullptr);
    if (!pt)
        return;
    show(&xSpin, pt->offset.x());
    show(&ySpin, pt->offset.y());
    show(&widthSpin, pt->dZiWidth);
    show(&heightSpin, pt->dZiHeight);
    show(&tiltSpin, pt->dZiJiao);
    show(&penSpin, pt->dJiaCu);
}

void WenZiWeiTiaoProperty::pageSheZhiFinish()
{
    CWenZi* text = pWenZi;
    if (!recordView() || !text)
        return;
    if (bWenZiJiaoChanged)
        handRecord<CEditChangeWenZiJiao>(text, oldWenZiJiao);
    // Covers just the glyph still selected; changes to glyphs visited earlier were handed over
    // when the row changed.
    if (bWenZiPtChanged)
        handRecord<CEditChangeWenZiPt>(text, iCurIndex, oldWenZiPt);
}

// Starts a new baseline from the present values without handing anything over, so changes still
// pending must be recorded before this call.
void WenZiWeiTiaoProperty::beginNewStep()
{
    bWenZiJiaoChanged = bWenZiPtChanged = false;
    if (!pWenZi)
        return;
    oldWenZiJiao = pWenZi->dWenZiJiao;
    if (const CWenZiPt* pt = placement(iCurIndex))
        oldWenZiPt = *pt;
}

void WenZiWeiTiaoProperty::glyphEdited()
{
    // bPtArrValid stays set on purpose of the edit itself: clearing it would make placement()
    // return null and have the adjusted placements laid out again.
    editDone(pWenZi);
    bWenZiPtChanged = true;
}

void WenZiWeiTiaoProperty::OnChangeWenZiJiao(double dJiao)
{
    if (!canEdit(pWenZi))
        return;
    pWenZi->dWenZiJiao = dJiao;
    editDone(pWenZi);
    // Has its own flag, so changing the angle does not produce a glyph record.
    bWenZiJiaoChanged = true;
}

void WenZiWeiTiaoProperty::OnChangeXoffset(double dXoffset)
{
    if (CWenZiPt* pt = editablePlacement()) {
        pt->offset.setX(dXoffset);
        glyphEdited();
    }
}

void WenZiWeiTiaoProperty::OnChangeYoffset(double dYoffset)
{
    if (CWenZiPt* pt = editablePlacement()) {
        pt->offset.setY(dYoffset);
        glyphEdited();
    }
}

void WenZiWeiTiaoProperty::OnChangeZiWidth(double dWidth)
{
    if (CWenZiPt* pt = editablePlacement()) {
        pt->dZiWidth = dWidth;
        glyphEdited();
    }
}

void WenZiWeiTiaoProperty::OnChangeZiHeight(double dHeight)
{
    if (CWenZiPt* pt = editablePlacement()) {
        pt->dZiHeight = dHeight;
        glyphEdited();
    }
}

void WenZiWeiTiaoProperty::OnChangeZiJiao(double dJiao)
{
    if (CWenZiPt* pt = editablePlacement()) {
        pt->dZiJiao = dJiao;
        glyphEdited();
    }
}

void WenZiWeiTiaoProperty::OnChangePenWidth(double dWidth)
{
    if (CWenZiPt* pt = editablePlacement()) {
        // Stored as typed, unlike the text's iPenWidth: 0.25 stays 0.25, with no factor of 100.
        pt->dJiaCu = dWidth;
        glyphEdited();
    }
}
