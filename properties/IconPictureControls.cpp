/*
 * Shows and edits the line pattern and colour options of a CIcon as a block that can sit inside a
 * page. It knows neither page nor element: the owner supplies both callbacks through setEditor and
 * shows a picture with fill. Each control's slot wraps its change in a small lambda and passes it
 * to editIcon.
 */
#include "properties/IconPictureControls.h"

#include <QVBoxLayout>

#include "model/CIcon.h"
#include "properties/PropertyBase.h"

IconPictureControls::IconPictureControls(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // This widget is not a PropertyBase, so it borrows that class's static helpers to give its
    // rows the same build as a page's.
    PropertyBase::addSection(layout, wenXianTitle, "图符纹线[mm/条]");
    PropertyBase::addRow(layout, wenXianWidthLabel, "线宽：", wenXianWidthSpin);
    PropertyBase::addRow(layout, wenXianNumLabel, "条 数：", wenXianNumSpin);
    zhiXianCheck.setText(QStringLiteral("直线(贝塞尔曲线)"));
    layout->addWidget(&zhiXianCheck);
    PropertyBase::addSection(layout, colourTitle, "色彩属性");
    colorFromPenCheck.setText(QStringLiteral("颜色跟随画笔"));
    layout->addWidget(&colorFromPenCheck);
    whiteToTransCheck.setText(QStringLiteral("图符透明白色)"));
    layout->addWidget(&whiteToTransCheck);

    connect(&wenXianWidthSpin, &QDoubleSpinBox::valueChanged, this,
            &IconPictureControls::OnChangeWenXianLineWidth);
    connect(&wenXianNumSpin, &QSpinBox::valueChanged, this, &IconPictureControls::OnChangeWenXianNum);
    connect(&zhiXianCheck, &QCheckBox::clicked, this, &IconPictureControls::OnZhiXian);
    connect(&colorFromPenCheck, &QCheckBox::clicked, this, &IconPictureControls::OnColorFromPen);
    connect(&whiteToTransCheck, &QCheckBox::clicked, this, &IconPictureControls::OnWhiteToTrans);
}

void IconPictureControls::setEditor(std::function<CIcon*()> t, std::function<void()> e)
{
    // Both callbacks are replaced together, so the picture that target returns and the follow-up
    // in edited belong to the same owner.
    target = std::move(t);
    edited = std::move(e);
}

void IconPictureControls::setNonNegative()
{
    // The signals are connected since the constructor, so raising a minimum above the current
    // value would count as an edit; it is best done before a picture is shown.
    wenXianWidthSpin.setMinimum(0);
    wenXianNumSpin.setMinimum(0);
}

void IconPictureControls::fill(const CIcon& icon)
{
    // No Filling guard is taken here, although setting the two spin boxes can emit valueChanged;
    // the guard is up to the caller.
    PropertyBase::show(&wenXianWidthSpin, icon.dWenXianWidth);
    PropertyBase::show(&wenXianNumSpin, icon.iWenXianNum);
    PropertyBase::show(&zhiXianCheck, icon.bWenXianZhiXian);
    PropertyBase::show(&colorFromPenCheck, icon.bColorFromPen);
    PropertyBase::show(&whiteToTransCheck, icon.bWhiteToTrans);
}

// The setters draw a new random set of lines for a new count or kind, and drop the recoloured
// picture for a new width or colour option.

void IconPictureControls::OnChangeWenXianLineWidth(double dWidth)
{
    editIcon([dWidth](CIcon& icon) { icon.setWenXianWidth(dWidth); });
}

void IconPictureControls::OnChangeWenXianNum(int iNum)
{
    editIcon([iNum](CIcon& icon) { icon.setWenXianNum(iNum); });
}

void IconPictureControls::OnZhiXian(bool bZhiXian)
{
    editIcon([bZhiXian](CIcon& icon) { icon.setWenXianZhiXian(bZhiXian); });
}

void IconPictureControls::OnColorFromPen(bool bFromPen)
{
    editIcon([bFromPen](CIcon& icon) { icon.setColorFromPen(bFromPen); });
}

void IconPictureControls::OnWhiteToTrans(bool bWhiteToTrans)
{
    editIcon([bWhiteToTrans](CIcon& icon) {
        // Read only when the picture is recoloured, so the recoloured copy goes.
        icon.bWhiteToTrans = bWhiteToTrans;
        // The field is written directly, not through a setter as in the other slots, so the
        // temporary picture has to be dropped by hand.
        icon.clearTmpImg();
    });
}
