#pragma once

#include <QDoubleSpinBox>

// The number box of the property pages: red digits, two decimals, steps of 0.01 over a range
// wide enough for any length in mm. Pages act on valueChanged, so every step is an edit.
class MyDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit MyDoubleSpinBox(QWidget* parent = nullptr);

signals:
    // On leaving the box, when the value moved by at least one step since it was entered.
    void valueChangeFinish(double dOld, double dNew);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    double enteredValue = 0;
};
