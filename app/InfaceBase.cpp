/*
 * Lays out the options shown before a seal goes to an office program and gives the chosen
 * resolution back through getOuputDpi. Both buttons set the dialog's result first and then close
 * it.
 */
#include "app/InfaceBase.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

InfaceBase::InfaceBase(QWidget* parent, QString title) : QDialog(parent), m_dpi(tr("图像精度:"))
{
    m_okBtn.setText(tr("开始导出"));
    m_groupBox = new QGroupBox(tr("设置发送方式"));
    m_transparentBox.setText(tr("是否发送透明的印章图像?"));
    m_transparentBox.setChecked(true);
    m_noMoreBox.setText(tr("以后不再显示该对话框"));
    m_noMoreBox.setChecked(false);
    m_cancelBtn.setText(tr("取消导出"));

    auto* inGroup = new QVBoxLayout(m_groupBox);
    inGroup->addLayout(m_dpi.newRow());
    inGroup->addWidget(&m_transparentBox);
    auto* left = new QVBoxLayout;
    left->addWidget(m_groupBox);
    left->addWidget(&m_noMoreBox);
    auto* right = new QVBoxLayout;
    m_dpi.addResolutionsTo(right);
    right->addWidget(&m_okBtn);
    right->addWidget(&m_cancelBtn);
    auto* outer = new QHBoxLayout(this);
    // The nested layouts get their parent here, which makes the group box and the other widgets
    // children of the dialog.
    outer->addLayout(left);
    outer->addLayout(right);

    setMinimumSize(200, 100);
    setWindowTitle(title);

    connect(&m_okBtn, &QPushButton::released, this, &InfaceBase::OnOkbtn);
    connect(&m_cancelBtn, &QPushButton::released, this, &InfaceBase::OnCancebtn);
}

// The member widgets go before the base class deletes its children (the group box among
// them), so nothing is deleted twice.
InfaceBase::~InfaceBase() = default;

void InfaceBase::setDpiValue(double screenDpi, int printerDpi)
{
    m_dpi.setDpiValue(screenDpi, printerDpi);
}

int InfaceBase::getOuputDpi() const
{
    return m_dpi.dpiSpin.value();
}

void InfaceBase::OnOkbtn()
{
    accept();
    // accept() has hidden the dialog already, so closing it does not turn the result into a
    // rejection.
    close();
}

void InfaceBase::OnCancebtn()
{
    reject();
    close();
}
