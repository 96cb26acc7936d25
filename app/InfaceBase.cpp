#include "app/InfaceBase.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

InfaceBase::InfaceBase(QWidget* parent, QString title) : QDialog(parent)
{
    m_dpiSpin.setRange(96, 2000);
    m_okBtn.setText(tr("开始导出"));
    m_groupBox = new QGroupBox(tr("设置发送方式"));
    m_captionLabel.setText(tr("图像精度:"));
    m_unitLabel.setText(tr("dpi"));
    for (QLabel* label : {&m_captionLabel, &m_unitLabel, &m_screenDpiLabel, &m_printerDpiLabel})
        label->setStyleSheet(QStringLiteral("color:blue;"));
    m_transparentBox.setText(tr("是否发送透明的印章图像?"));
    m_transparentBox.setCheckable(true);
    m_transparentBox.setChecked(true);
    m_noMoreBox.setText(tr("以后不再显示该对话框"));
    m_noMoreBox.setChecked(false);
    m_cancelBtn.setText(tr("取消导出"));

    auto* dpiRow = new QHBoxLayout;
    dpiRow->addWidget(&m_captionLabel);
    dpiRow->addWidget(&m_dpiSpin);
    dpiRow->addWidget(&m_unitLabel);
    auto* inGroup = new QVBoxLayout(m_groupBox);
    inGroup->addLayout(dpiRow);
    inGroup->addWidget(&m_transparentBox);
    auto* left = new QVBoxLayout;
    left->addWidget(m_groupBox);
    left->addWidget(&m_noMoreBox);
    auto* right = new QVBoxLayout;
    right->addWidget(&m_screenDpiLabel);
    right->addWidget(&m_printerDpiLabel);
    right->addWidget(&m_okBtn);
    right->addWidget(&m_cancelBtn);
    auto* outer = new QHBoxLayout(this);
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
    m_printerDpi = printerDpi;
    m_screenDpi = int(screenDpi);
    m_dpiSpin.setValue(printerDpi);
    m_screenDpiLabel.setText(tr("当前显示器分辨\n精度:") + QString::number(m_screenDpi));
    m_printerDpiLabel.setText(tr("当前打印机分辨\n精度:") + QString::number(m_printerDpi));
}

int InfaceBase::getOuputDpi() const
{
    return m_dpiSpin.value();
}

void InfaceBase::OnOkbtn()
{
    accept();
    close();
}

void InfaceBase::OnCancebtn()
{
    reject();
    close();
}
