#pragma once

#include <QSpinBox>

// The whole-number box of the property pages: red digits, steps of 1.
class MySpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit MySpinBox(QWidget* parent = nullptr);

signals:
    // On leaving the box, when the value differs from the one it was entered with.
    void valueChangeFinish(int iOld, int iNew);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int enteredValue = 0;
};
