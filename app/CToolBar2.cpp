#include "app/CToolBar2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QMdiSubWindow>

#include "app/MyColorBtn.h"
#include "document/CMyMdiSubWindow.h"
#include "model/SealPlatform.h"

CToolBar2::CToolBar2() : QToolBar(nullptr)
{
    setObjectName(QStringLiteral("CToolBar2"));
    setWindowTitle(tr("字体工具栏"));

    fontCombo = new QFontComboBox(this);
    fontCombo->setEditable(false);
    chineseCheck = new QCheckBox(tr("仅中文"), this);
    chineseCheck->setCheckable(true);
    chineseCheck->setChecked(false);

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

    colorBtn = new MyColorBtn(this);
    chineseFonts = getChinsesFontName();

    addWidget(chineseCheck);
    addWidget(fontCombo);
    addWidget(scaleBox);
    addWidget(colorBtn);

    connect(chineseCheck, &QCheckBox::clicked, this, &CToolBar2::OnOnlyChineseFont);
    // Only a family the user chooses goes to the selection: the current font also changes when
    // the list is filtered or refilled, and that must not rewrite the fonts of selected seals.
    connect(fontCombo, &QComboBox::activated, this,
            [this](int index) { OnFontChange(QFont(fontCombo->itemText(index))); });
    connect(scaleBox, &QComboBox::currentIndexChanged, this, &CToolBar2::OnScaleIndexChange);
    connect(colorBtn, &MyColorBtn::clicked, this, &CToolBar2::OnClickColorBtn);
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

void CToolBar2::showFamily(const QString& storedFamily)
{
    const int index = fontCombo->findText(sealDrawnFamily(storedFamily));
    if (index != fontCombo->currentIndex())
        fontCombo->setCurrentIndex(index);
}

QColor CToolBar2::getColor() const
{
    return colorBtn->getColor();
}

void CToolBar2::setColor(QColor c)
{
    colorBtn->setColor(c);
}

bool CToolBar2::isFontOnlyChinese() const
{
    return chineseCheck->isChecked();
}

void CToolBar2::setFontOnlyChinese(bool bChinese)
{
    chineseCheck->setChecked(bChinese);
    OnOnlyChineseFont(bChinese);
}

QList<QString> CToolBar2::getChinsesFontName()
{
    return QFontDatabase::families(QFontDatabase::SimplifiedChinese);
}

bool CToolBar2::containsChinese(const QString& family) const
{
    return chineseFonts.contains(family, Qt::CaseSensitive);
}

void CToolBar2::OnClickColorBtn()
{
    emit changeColor();
}

void CToolBar2::OnOnlyChineseFont(bool bChinese)
{
    if (bChinese) {
        // Removing an item leaves the walk on the same index, which now holds the next one.
        for (int i = 0; i < fontCombo->count();) {
            if (containsChinese(fontCombo->itemText(i)))
                ++i;
            else
                fontCombo->removeItem(i);
        }
    } else {
        // Refilling makes Qt's default family current; the family shown before stays shown.
        const QString shown = fontCombo->currentText();
        fontCombo->clear();
        fontCombo->setFontFilters(QFontComboBox::AllFonts);  // refills it with every family
        const int index = fontCombo->findText(shown);
        if (index >= 0)
            fontCombo->setCurrentIndex(index);
    }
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
