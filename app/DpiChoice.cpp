/*
 * Sets up the resolution widgets that a dialog places through newRow and addResolutionsTo and
 * later fills through setDpiValue.
 */
#include "app/DpiChoice.h"

#include <QCoreApplication>
#include <QHBoxLayout>

DpiChoice::DpiChoice(const QString& caption)
{
    captionLabel.setText(caption);
    unitLabel.setText(QCoreApplication::translate("DpiChoice", "dpi"));
    for (QLabel* label : {&captionLabel, &unitLabel, &screenDpiLabel, &printerDpiLabel})
        label->setStyleSheet(QStringLiteral("color:blue;"));
    dpiSpin.setRange(96, 2000);
}

QHBoxLayout* DpiChoice::newRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(&captionLabel);
    row->addWidget(&dpiSpin);
    row->addWidget(&unitLabel);
    return row;
}

void DpiChoice::addResolutionsTo(QBoxLayout* layout)
{
    layout->addWidget(&screenDpiLabel);
    layout->addWidget(&printerDpiLabel);
}

void DpiChoice::setDpiValue(double screenDpi, int printerDpi)
{
    // The box clamps to 96..2000, so a 72 dpi printer starts the output at 96 while its label
    // still reads 72.
    dpiSpin.setValue(printerDpi);
    // int() cuts the fraction off: 95.9 shows as 95.
    screenDpiLabel.setText(QCoreApplication::translate("DpiChoice", "当前显示器分辨\n精度:") + QString::number(int(screenDpi)));
    printerDpiLabel.setText(QCoreApplication::translate("DpiChoice", "当前打印机分辨\n精度:") + QString::number(printerDpi));
}
