#include "properties/MyDoubleSpinBox.h"

#include <QtMath>

MyDoubleSpinBox::MyDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    setStyleSheet(QStringLiteral("color:red"));
    setRange(-99999, 99999);
    setSingleStep(0.01);
    setDecimals(2);
}

void MyDoubleSpinBox::focusInEvent(QFocusEvent* event)
{
    enteredValue = value();
    QDoubleSpinBox::focusInEvent(event);
}

void MyDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    // A difference of one step (0.01) or more; the box holds two-decimal values, which are not
    // exact in binary (0.29 - 0.28 is just below 0.01), so half a step is the dividing line.
    if (qAbs(enteredValue - value()) >= 0.005)
        emit valueChangeFinish(enteredValue, value());
    QDoubleSpinBox::focusOutEvent(event);
}
