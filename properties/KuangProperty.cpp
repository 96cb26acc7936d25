/*
 * Edits a seal's centre, main frame, liner and inner frame in place, keeping a separate old value
 * and changed flag for each of these four groups. reFresh() binds the seal and fills the boxes,
 * saveInitValue() clears the flags and takes the old values, and the slots write to the seal and
 * raise their group's flag through edited(). pageSheZhiFinish() then hands over one record per
 * raised flag. The old values must be taken after binding and before the first edit.
 */
#include "properties/KuangProperty.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "document/CEditChangeSingleCenter.h"
#include "document/CEditChangeSingleChenLine.h"
#include "document/CEditChangeSingleKuang.h"
#include "document/CEditChangeSingleNeiKuang.h"
#include "model/CSealBase.h"

namespace {

// Styles for which dQieJiao has a box on the page; the row is hidden for the others.
bool hasCorner(int style)
{
    return style == KUANG_QIE_RECT || style == KUANG_YUAN_RECT;
}

}  // namespace

KuangProperty::KuangProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    addSection(layout, centerTitle, "中心定位[mm]");
    addRow(layout, xLabel, "横向定位：", xSpin);
    addRow(layout, yLabel, "纵向定位：", ySpin);
    addSection(layout, kuangTitle, "主边框[mm]");
    addRow(layout, kuangLineLabel, "线宽：", kuangLineSpin);
    addRow(layout, kuangWidthLabel, "宽度：", kuangWidthSpin);
    addRow(layout, kuangHeightLabel, "高度：", kuangHeightSpin);
    // The entry order must match the values of KUANG_TYPE, because the index is cast straight to
    // the type and the type is shown as an index. Picking the third entry sends 2, which is stored
    // as KUANG_TYPE(2).
    styleCombo.addItems({QStringLiteral("矩形边框"), QStringLiteral("切角矩形"), QStringLiteral("圆角矩形"),
                         QStringLiteral("(椭)圆形"), QStringLiteral("棱形边框"), QStringLiteral("三角形")});
    addRow(layout, styleLabel, "边框类型：", styleCombo);
    addRow(layout, qieJiaoLabel, "切角尺寸：", qieJiaoSpin);
    addSection(layout, chenXianTitle, "主边框衬线[mm]");
    addRow(layout, chenLineLabel, "线宽：", chenLineSpin);
    addRow(layout, chenGapLabel, "间距：", chenGapSpin);
    addSection(layout, neiKuangTitle, "内边框[mm]");
    addRow(layout, neiLineLabel, "线宽：", neiLineSpin);
    addRow(layout, neiGapLabel, "间距：", neiGapSpin);
    layout->addStretch();

    // Frame sizes, line widths and gaps start at 0. The two centre boxes are left out because a
    // coordinate may be negative.
    for (MyDoubleSpinBox* box : {&kuangLineSpin, &kuangWidthSpin, &kuangHeightSpin, &chenLineSpin, &chenGapSpin,
                                 &neiLineSpin, &neiGapSpin})
        box->setMinimum(0);
    // Gives the page a defined layout before the first seal is bound: a plain rectangle has no
    // corner row.
    showCornerRow(KUANG_RECT);
    initConnect();
}

void KuangProperty::initConnect()
{
    connect(&xSpin, &QDoubleSpinBox::valueChanged, this, &KuangProperty::OnChangeXPos);
    connect(&ySpin, &QDoubleSpinBox::valueChanged, this, &KuangProperty::OnChangeYPos);
    connect(&kuangLineSpin, &QDoubleSpinBox::valueChanged, this, &KuangProperty::OnChangeMainKuangLineWidth);
    connect(&kuangWidthSpin, &QDoubleSpinBox::valueChanged, this, &KuangProperty::OnChangeMainKuangWidth);
    connect(&kuangHeightSpin, &QDoubleSpinBox::valueChanged, this, &KuangProperty::OnChangeMainKuangHeight);
    connect(&styleCombo, &QComboBox::currentIndexChanged, this, &KuangProperty::OnChangeKuangStyle);
    connect(&qieJiaoSpin, &QDoubleSpinBox::valueChanged, this, &KuangProperty::OnChangeQieJiaoSize);
    connect(&chenLineSpin, &QDoubleSpinBox::valueChanged, this, &KuangProperty::OnChangeChenXianLineWidth);
    connect(&chenGapSpin, &QDoubleSpinBox::valueChanged, this, &KuangProperty::OnChangeChenXianJianJu);
    connect(&neiLineSpin, &QDoubleSpinBox::valueChanged, this, &KuangProperty::OnChangeNeiKuangLineWidth);
    connect(&neiGapSpin, &QDoubleSpinBox::valueChanged, this, &KuangProperty::OnChangeNeiKuangJianJu);
}

void KuangProperty::showCornerRow(int style)
{
    showRow(qieJiaoLabel, qieJiaoSpin, hasCorner(style));
}

void KuangProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    if (!seal)
        return;
    // The base class has its own guard, which ended with its call. This one covers the boxes
    // below, whose valueChanged signals would otherwise reach the slots as edits.
    Filling guard(this);
    const QPointF centre = seal->GetCenterPt();
    show(&xSpin, centre.x());
    show(&ySpin, centre.y());
    const CKuang& frame = seal->mainKuang;
    show(&kuangHeightSpin, frame.dHeight);
    show(&kuangWidthSpin, frame.dWidth);
    show(&kuangLineSpin, frame.dLineWidth);
    show(&styleCombo, frame.kuangType);
    // Called directly because the style slot returns early while the page is filling.
    showCornerRow(frame.kuangType);
    show(&qieJiaoSpin, frame.dQieJiao);
    // A seal may have no liner or no inner frame. Their boxes then keep what they showed before,
    // and their slots refuse to write.
    if (const CChenLine* liner = seal->getChenXian()) {
        show(&chenGapSpin, liner->dJianJu);
        show(&chenLineSpin, liner->dLineWidth);
    }
    if (const CChenLine* inner = seal->getNeiKuang()) {
        show(&neiGapSpin, inner->dJianJu);
        show(&neiLineSpin, inner->dLineWidth);
    }
}

void KuangProperty::saveInitValue()
{
    // Cleared before the null test, so changes from an earlier stay are not recorded for a later
    // one.
    bCenterChanged = bKuangChanged = bChenXianChanged = bNeiKuangChanged = false;
    if (!pSeal)
        return;
    oldCenter = pSeal->GetCenterPt();
    oldKuang = pSeal->mainKuang;
    pSeal->GetChenXian(oldChenXian);
    pSeal->GetNeiKuang(oldNeiKuang);
}

void KuangProperty::pageSheZhiFinish()
{
    // Each record handed over refreshes the dialog, which rebinds this page.
    CSealBase* seal = pSeal;
    // The seal is held in a local because pSeal may change between two records. Without a view to
    // take the records, nothing is handed over.
    if (!recordView() || !seal)
        return;
    // Records go out in this fixed order, not in the order of editing: changing the frame width
    // and then the centre gives a centre record followed by a frame record.
    if (bCenterChanged)
        handRecord<CEditChangeSingleCenter>(seal, oldCenter);
    if (bKuangChanged)
        handRecord<CEditChangeSingleKuang>(seal, oldKuang);
    if (bChenXianChanged)
        handRecord<CEditChangeSingleChenLine>(seal, oldChenXian);
    if (bNeiKuangChanged)
        handRecord<CEditChangeSingleNeiKuang>(seal, oldNeiKuang);
}

// The flag is one of the four group members, passed by reference so that every slot can share this
// tail.
void KuangProperty::edited(bool& flag)
{
    editDone(pSeal);
    flag = true;
}

void KuangProperty::OnChangeXPos(double x)
{
    if (!canEdit(pSeal))
        return;
    // The other coordinate comes from the seal, so the move stays on one axis: with the centre at
    // (10, 5), typing 12 gives (12, 5).
    pSeal->SetCenterPt(QPointF(x, pSeal->GetCenterPt().y()));
    edited(bCenterChanged);
}

void KuangProperty::OnChangeYPos(double y)
{
    if (!canEdit(pSeal))
        return;
    pSeal->SetCenterPt(QPointF(pSeal->GetCenterPt().x(), y));
    edited(bCenterChanged);
}

void KuangProperty::OnChangeMainKuangLineWidth(double dWidth)
{
    if (!canEdit(pSeal))
        return;
    pSeal->mainKuang.dLineWidth = dWidth;
    edited(bKuangChanged);
}

void KuangProperty::OnChangeMainKuangWidth(double dWidth)
{
    if (!canEdit(pSeal))
        return;
    pSeal->mainKuang.dWidth = dWidth;
    edited(bKuangChanged);
}

void KuangProperty::OnChangeMainKuangHeight(double dHeight)
{
    if (!canEdit(pSeal))
        return;
    pSeal->mainKuang.dHeight = dHeight;
    edited(bKuangChanged);
}

void KuangProperty::OnChangeKuangStyle(int iStyle)
{
    if (!canEdit(pSeal))
        return;
    // The corner row follows the new style at once, without waiting for a refresh. The stored
    // dQieJiao is kept when the row disappears, so it is still there on returning to a cornered
    // style.
    showCornerRow(iStyle);
    pSeal->mainKuang.kuangType = KUANG_TYPE(iStyle);
    edited(bKuangChanged);
}

void KuangProperty::OnChangeQieJiaoSize(double dQieJiao)
{
    if (!canEdit(pSeal))
        return;
    pSeal->mainKuang.dQieJiao = dQieJiao;
    edited(bKuangChanged);
}

void KuangProperty::OnChangeChenXianLineWidth(double dWidth)
{
    // The liner is optional, so its pointer is tested as well as the seal before anything is
    // written or flagged.
    if (!canEdit(pSeal) || !pSeal->getChenXian())
        return;
    pSeal->getChenXian()->dLineWidth = dWidth;
    edited(bChenXianChanged);
}

void KuangProperty::OnChangeChenXianJianJu(double dJianJu)
{
    if (!canEdit(pSeal) || !pSeal->getChenXian())
        return;
    pSeal->getChenXian()->dJianJu = dJianJu;
    edited(bChenXianChanged);
}

void KuangProperty::OnChangeNeiKuangLineWidth(double dWidth)
{
    // Same rule as for the liner: without an inner frame the typed value is dropped and no flag is
    // raised.
    if (!canEdit(pSeal) || !pSeal->getNeiKuang())
        return;
    pSeal->getNeiKuang()->dLineWidth = dWidth;
    edited(bNeiKuangChanged);
}

void KuangProperty::OnChangeNeiKuangJianJu(double dJianJu)
{
    if (!canEdit(pSeal) || !pSeal->getNeiKuang())
        return;
    pSeal->getNeiKuang()->dJianJu = dJianJu;
    edited(bNeiKuangChanged);
}
