#include "app/CToolBar2.h"

#include <QComboBox>
#include <QMdiSubWindow>

#include "document/CMyMdiSubWindow.h"

CToolBar2::CToolBar2() : QToolBar(nullptr)
{
    setObjectName(QStringLiteral("CToolBar2"));
    setWindowTitle(tr("字体工具栏"));

    scaleBox = new QComboBox(this);
    scaleBox->setEditable(false);
    scaleBox->setToolTip(tr("视图比例"));
    // No 125%, 225% or 475%: a factor reached by the zoom steps of the View menu that has
    // no item leaves the box on its current item.
    scaleBox->addItems({"25%", "50%", "75%", "100%", "150%", "175%", "200%", "250%", "275%",
                        "300%", "325%", "350%", "375%", "400%", "425%", "450%", "500%", "525%",
                        "550%", "575%", "600%", "700%", "800%", "900%", "1000%"});
    scaleBox->setCurrentIndex(0);
    scaleBox->setEnabled(false);
    addWidget(scaleBox);
    connect(scaleBox, &QComboBox::currentIndexChanged, this, &CToolBar2::OnScaleIndexChange);
}

void CToolBar2::OnSubWindowActivated(QMdiSubWindow* window)
{
    if (!window) {
        scaleBox->setEnabled(false);
        return;
    }
    scaleBox->setEnabled(true);
    auto* doc = qobject_cast<CMyMdiSubWindow*>(window);
    if (!doc)
        return;
    const QString text = QString::number(int(doc->getViewScale() * 100 + 0.5)) + QStringLiteral("%");
    if (text != scaleBox->currentText())
        scaleBox->setCurrentText(text);
}

void CToolBar2::setColor(QColor c)
{
    color = c;
}

void CToolBar2::setFontOnlyChinese(bool bChinese)
{
    OnOnlyChineseFont(bChinese);
}

void CToolBar2::OnClickColorBtn()
{
    emit changeColor();
}

void CToolBar2::OnOnlyChineseFont(bool bChinese)
{
    bFontOnlyChinese = bChinese;
    emit onChangeListFont(bChinese);
}

void CToolBar2::OnFontChange(const QFont& font)
{
    emit changeFont(font);
}

void CToolBar2::OnScaleIndexChange(int index)
{
    QString text = scaleBox->itemText(index);
    text.chop(1);  // the "%"
    emit changeScaleValue(text.toFloat() / 100);
}
