/*
 * Whole-number box from -9999 to 9999 that remembers its value on gaining focus and reports a
 * changed one on losing it.
 */
#include "properties/MySpinBox.h"

MySpinBox::MySpinBox(QWidget* parent) : QSpinBox(parent)
{
    setStyleSheet(QStringLiteral("color:red"));
    setRange(-9999, 9999);
    setSingleStep(1);
}

void MySpinBox::focusInEvent(QFocusEvent* event)
{
    enteredValue = value();
    QSpinBox::focusInEvent(event);
}

void MySpinBox::focusOutEvent(QFocusEvent* event)
{
    if (enteredValue != value())
        emit valueChangeFinish(enteredValue, value());
    QSpinBox::focusOutEvent(event);
}
