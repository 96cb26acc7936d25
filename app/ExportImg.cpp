/*
 * Lays out the image export options and turns the user's choices into values the caller reads once
 * the dialog has ended. One table supplies both the list texts and the save filters, so a list row
 * indexes its filter directly. Selecting a row copies its text to the read-only field, ticking the
 * clipboard box disables list and field, and OK stores the result in m_format. Cancel leaves
 * m_format untouched.
 */
#include "app/ExportImg.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <iterator>

namespace {

// List texts and the save filter each row stands for, in list order.
struct FormatRow
{
    const char* text;
    const char* filter;
};
// Row order ties the list to the filters. kDefaultRow is an index into this table and has to move
// when a row is inserted before it.
constexpr FormatRow kFormatRows[] = {
    {QT_TRANSLATE_NOOP("ExportImg", "Bmp Windows位图"), QT_TRANSLATE_NOOP("ExportImg", "图像文件(*.bmp)")},
    {QT_TRANSLATE_NOOP("ExportImg", "JPG JPEG压缩影像"), QT_TRANSLATE_NOOP("ExportImg", "图像文件(*.jpg)")},
    {QT_TRANSLATE_NOOP("ExportImg", "TIF Tags影像"), QT_TRANSLATE_NOOP("ExportImg", "图像文件(*.tif)")},
    {QT_TRANSLATE_NOOP("ExportImg", "透明GIF CompuServe GIF"), QT_TRANSLATE_NOOP("ExportImg", "图像文件(*.gif)")},
    {QT_TRANSLATE_NOOP("ExportImg", "透明PNG Portable Network"), QT_TRANSLATE_NOOP("ExportImg", "图像文件(*.png)")},
};
constexpr int kDefaultRow = 3;  // transparent GIF

}  // namespace

ExportImg::ExportImg(QWidget* parent) : QDialog(parent), m_dpi(tr("输出精度:"))
{
    m_groupBox.setTitle(tr("设置图像导出方式"));
    m_clipBoardBox.setText(tr("导出到Windows剪贴板?"));
    m_clipBoardBox.setChecked(false);
    m_antiBox.setText(tr("是否使用数字虚拟视觉效果?"));
    m_antiBox.setChecked(true);
    m_formatEdit.setReadOnly(true);
    m_formatEdit.setStyleSheet(QStringLiteral("color:red;"));
    m_okBtn.setText(tr("导出"));
    m_cancelBtn.setText(tr("取消"));

    auto* left = new QVBoxLayout(&m_groupBox);
    left->addLayout(m_dpi.newRow());
    left->addWidget(&m_clipBoardBox);
    left->addWidget(&m_antiBox);
    left->addWidget(&m_formatEdit);
    left->addWidget(&m_formatList);
    auto* right = new QVBoxLayout;
    m_dpi.addResolutionsTo(right);
    right->addWidget(&m_okBtn);
    right->addWidget(&m_cancelBtn);
    auto* outer = new QHBoxLayout(this);
    outer->addWidget(&m_groupBox);
    outer->addLayout(right);

    // Runs before the connections below, so the default selection does not reach
    // OnItemSelectionChange; initListWidget fills the text field itself.
    initListWidget();
    setWindowTitle(tr("导出为图像"));

    connect(&m_okBtn, &QPushButton::released, this, &ExportImg::OnOkbtn);
    connect(&m_cancelBtn, &QPushButton::released, this, &ExportImg::OnCancebtn);
    connect(&m_formatList, &QListWidget::itemSelectionChanged, this, &ExportImg::OnItemSelectionChange);
    connect(&m_clipBoardBox, &QCheckBox::clicked, this, &ExportImg::OnExportClipBoard);
}

// The member widgets go before the base class deletes its children (the group box among
// them), so nothing is deleted twice.
ExportImg::~ExportImg() = default;

void ExportImg::setDpiValue(double screenDpi, int printerDpi)
{
    m_dpi.setDpiValue(screenDpi, printerDpi);
}

int ExportImg::getImgDpi() const
{
    return m_dpi.dpiSpin.value();
}

bool ExportImg::bExportToClipBoard() const
{
    return m_clipBoardBox.isChecked();
}

bool ExportImg::bUseAnti() const
{
    return m_antiBox.isChecked();
}

QString ExportImg::strImgFormat() const
{
    return m_format;
}

void ExportImg::initListWidget()
{
    for (const FormatRow& row : kFormatRows)
        m_formatList.addItem(tr(row.text));
    m_formatList.setCurrentRow(kDefaultRow);
    m_formatEdit.setText(m_formatList.currentItem()->text());
}

void ExportImg::OnOkbtn()
{
    // Hides the dialog and sends accepted() at once, before m_format is set: the format is ready
    // when exec() returns, not yet in a slot connected to accepted().
    accept();
    if (m_clipBoardBox.isChecked()) {
        m_format = QStringLiteral("ClipBoard");
    } else {
        const int row = m_formatList.currentRow();
        // With no current row currentRow() is -1 and m_format keeps its earlier value. Row 4 gives
        // the PNG filter.
        if (row >= 0 && row < int(std::size(kFormatRows)))
            m_format = tr(kFormatRows[row].filter);
    }
    // The dialog is hidden by now, so this close does not reject it and the accepted result stays.
    close();
}

void ExportImg::OnCancebtn()
{
    // Closing a visible dialog rejects it.
    close();
}

void ExportImg::OnItemSelectionChange()
{
    if (QListWidgetItem* item = m_formatList.currentItem())
        m_formatEdit.setText(item->text());
}

void ExportImg::OnExportClipBoard(bool bClipBoard)
{
    m_formatList.setEnabled(!bClipBoard);
    m_formatEdit.setEnabled(!bClipBoard);
}
