#include "properties/PropertyBase.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QtMath>

#include "document/ElementOwner.h"
#include "model/CSealBase.h"
#include "model/SealDialogs.h"
#include "model/SealPlatform.h"

namespace {

// First and last number of the built-in texture bitmaps, both included: 101.bmp to 114.bmp, 14
// pictures.
constexpr int kFirstInkMap = 101;
constexpr int kLastInkMap = 114;

}  // namespace

PropertyBase::PropertyBase(QWidget* parent) : QWidget(parent)
{
    // Raising the minimum moves the box from 0 to 1 and emits valueChanged, so the range is set
    // before the slot is connected.
    miDuSpin.setMinimum(1);
    miDuSpin.setMaximum(9999);
    connect(&miDuSpin, &QSpinBox::valueChanged, this, &PropertyBase::OnChangeMiduNum);
    // clicked comes from the user and not from setChecked(), so filling the check box does not run
    // OnDingZhi().
    connect(&dingZhiCheck, &QCheckBox::clicked, this, &PropertyBase::OnDingZhi);
    connect(&zhiWenButton, &QPushButton::clicked, this, &PropertyBase::OnChangeZhiWen);
    connect(&otherZhiWenButton, &QPushButton::clicked, this, &PropertyBase::OnSetOtherZhiWen);
    connect(&clearZhiWenButton, &QPushButton::clicked, this, &PropertyBase::OnClearZhiWen);
}

void PropertyBase::reFresh(CSealBase* seal)
{
    Filling guard(this);
    pSeal = seal;
    if (seal) {
        show(&dingZhiCheck, seal->bKuoZhanYinNi);
        zhiWenButton.setEnabled(seal->bKuoZhanYinNi);
        otherZhiWenButton.setEnabled(seal->bKuoZhanYinNi);
        // Depends on the texture alone, so a seal with the effect switched off can still have its
        // texture cleared after a refresh.
        clearZhiWenButton.setEnabled(!seal->kuoZhanMap.isNull());
        show(&miDuSpin, seal->yinNiMiDu);
    } else {
        show(&dingZhiCheck, false);
        zhiWenButton.setEnabled(false);
        otherZhiWenButton.setEnabled(false);
        clearZhiWenButton.setEnabled(false);
    }
}

void PropertyBase::OnSubWindowActivated(CMyMdiSubWindow* window)
{
    // A null window is ignored, and the page keeps the last one it was given.
    if (window)
        pWindow = window;
}

void PropertyBase::forgetBinding()
{
    pSeal = nullptr;
}

LabelGraphicsView* PropertyBase::recordView() const
{
    // A closing document has dropped its view before the window itself goes.
    return pWindow ? pWindow->getView() : nullptr;
}

void PropertyBase::editDone(CSealBase* changed)
{
    // Set first: marking the document modified refreshes the menus, which ask for it.
    edited = true;
    documentChanged(changed);
}

void PropertyBase::documentChanged(CSealBase* changed)
{
    // Done before the window test, so the seal's image is reset even when there is no view to
    // update.
    if (changed)
        changed->ResetImg();
    if (!pWindow || !pWindow->getView())
        return;
    pWindow->setDocModidy(true);
    // Tested again because marking the document modified runs other code before it returns.
    if (pWindow)
        pWindow->updateView();
}

void PropertyBase::editDone(const QObject* element)
{
    // For pages that know just the element: the seal holding it is looked up through the view, and
    // the seal overload does the rest.
    editDone(sealHoldingElement(recordView(), element));
}

// --- filling ---------------------------------------------------------------------------------

void PropertyBase::show(QDoubleSpinBox* box, double value)
{
    // Compare what the box would show: a value with more decimals than the box is not "new".
    const double shown = qBound(box->minimum(), value, box->maximum());
    // With two decimals, 12.3449 and a box at 12.34 both read "12.34", so the box is left alone. A
    // value outside the range is compared as the nearest limit, for example -3 as 0 when the
    // minimum is 0.
    if (box->textFromValue(shown) == box->textFromValue(box->value()))
        return;
    box->setValue(shown);
}

void PropertyBase::show(QSpinBox* box, int value)
{
    if (box->value() != value)
        box->setValue(value);
}

void PropertyBase::show(QCheckBox* box, bool checked)
{
    if (box->isChecked() != checked)
        box->setChecked(checked);
}

void PropertyBase::show(QComboBox* box, int index)
{
    if (box->currentIndex() != index)
        box->setCurrentIndex(index);
}

void PropertyBase::show(QTextEdit* box, const QString& text)
{
    // setPlainText() resets the cursor and the undo history, so text that is already there is not
    // set again.
    if (box->toPlainText() != text)
        box->setPlainText(text);
}

bool PropertyBase::limitLength(QTextEdit* box, int maxLength)
{
    const int excess = int(box->toPlainText().size()) - maxLength;
    if (excess <= 0)
        return false;
    QTextCursor cursor = box->textCursor();
    cursor.clearSelection();
    const int end = cursor.position();
    const int start = qMax(0, end - excess);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // The cursor stood too near the start to take it all from there: the end goes.
    if (box->toPlainText().size() > maxLength) {
        cursor.setPosition(maxLength);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    box->setTextCursor(cursor);
    return true;
}

void PropertyBase::show(QFontComboBox* box, const QString& family)
{
    // The box names the face the text is drawn in ("宋体" is drawn in a substitute), or none when
    // it does not list that face; the stored name stays as it is.
    const int index = box->findText(sealDrawnFamily(family));
    if (box->currentIndex() != index)
        box->setCurrentIndex(index);
}

// --- building ---------------------------------------------------------------------------------

void PropertyBase::addSection(QBoxLayout* layout, PropertyTitle& title, const char* text)
{
    // The captions arrive as plain char literals and must be UTF-8, or the Chinese text would come
    // out garbled.
    title.setTitle(QString::fromUtf8(text));
    layout->addWidget(&title);
}

void PropertyBase::addRow(QBoxLayout* layout, MyQLabel& caption, const char* text, QWidget& control)
{
    caption.setText(QString::fromUtf8(text));
    addPair(layout, caption, control);
}

void PropertyBase::addPair(QBoxLayout* layout, QWidget& left, QWidget& right)
{
    auto* line = new QHBoxLayout;
    line->addWidget(&left);
    line->addWidget(&right);
    layout->addLayout(line);
}

void PropertyBase::showRow(QWidget& caption, QWidget& control, bool shown)
{
    caption.setVisible(shown);
    control.setVisible(shown);
}

// --- the ink-texture section ------------------------------------------------------------------

void PropertyBase::addInkTextureSection(QBoxLayout* layout)
{
    dingZhiTitle.setTitle(QStringLiteral("定制效果"));
    miDuLabel.setText(QStringLiteral("贴图密度："));
    dingZhiCheck.setText(QStringLiteral("启用定制效果"));
    zhiWenButton.setText(QStringLiteral("指纹"));
    otherZhiWenButton.setText(QStringLiteral("其他..."));
    clearZhiWenButton.setText(QStringLiteral("清除"));

    layout->addWidget(&dingZhiTitle);
    addPair(layout, miDuLabel, miDuSpin);
    layout->addWidget(&dingZhiCheck);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&zhiWenButton);
    buttons->addWidget(&otherZhiWenButton);
    buttons->addWidget(&clearZhiWenButton);
    layout->addLayout(buttons);
    layout->addStretch();
}

// Returned by reference from a function-local static, so all pages share one position in the
// texture cycle for the life of the program.
int& PropertyBase::builtInInkMap()
{
    static int next = kFirstInkMap;
    return next;
}

int PropertyBase::nextBuiltInInkMap()
{
    // Tells which texture the next click loads without moving the counter: after 114 the counter
    // stands at 115, and the answer is 101.
    return builtInInkMap() > kLastInkMap ? kFirstInkMap : builtInInkMap();
}

void PropertyBase::inkChanged(CSealBase* seal)
{
    // Ink changes call documentChanged() and not editDone(), so they do not set the edited flag.
    documentChanged(seal);
    clearZhiWenButton.setEnabled(!seal->kuoZhanMap.isNull());
}

void PropertyBase::OnChangeMiduNum(int iMidu)
{
    if (!inkEditable())
        return;
    pSeal->setYinNiMiDu(iMidu);
    documentChanged(pSeal);
}

void PropertyBase::OnDingZhi(bool bChecked)
{
    if (!inkEditable())
        return;
    // Held in a local because documentChanged() runs other code, and the button state below must
    // come from the seal that was changed.
    CSealBase* seal = pSeal;
    seal->setKuoZhanYinNi(bChecked);
    documentChanged(seal);
    zhiWenButton.setEnabled(bChecked);
    otherZhiWenButton.setEnabled(bChecked);
    clearZhiWenButton.setEnabled(bChecked && !seal->kuoZhanMap.isNull());
}

void PropertyBase::OnChangeZhiWen(bool)
{
    if (!inkEditable())
        return;
    // A reference, so the increment below moves the shared counter. The wrap happens on the click
    // after the last picture: 114 is loaded, the counter becomes 115, and the next click starts
    // again at 101.
    int& next = builtInInkMap();
    if (next > kLastInkMap)
        next = kFirstInkMap;
    pSeal->loadKuoZhanMap(QStringLiteral(":/Simulation/rc/Simulation/%1.bmp").arg(next));
    ++next;
    inkChanged(pSeal);
}

void PropertyBase::OnSetOtherZhiWen(bool)
{
    if (!inkEditable())
        return;
    const QString path = SealDialogs::instance().getOpenFileName(
        this, QStringLiteral("装入图像..."), sealProgramDir(),
        QStringLiteral("图像文件(*.jpg *.png *.bmp *.gif);;JPEG Files(*.jpg);;PNG Files(*.png);;"
                       "BMP Files(*.bmp);;gif Files(*.gif)"));
    // Tested a second time because the binding may have changed while the dialog was open; an
    // empty path means the user cancelled.
    if (path.isEmpty() || !inkEditable())
        return;
    pSeal->loadKuoZhanMap(path);
    inkChanged(pSeal);
}

void PropertyBase::OnClearZhiWen(bool)
{
    if (!inkEditable())
        return;
    pSeal->reMoveKuoZhanMap();
    documentChanged(pSeal);
    // With the texture removed there is nothing left to clear, so the button is switched off
    // directly.
    clearZhiWenButton.setEnabled(false);
}
