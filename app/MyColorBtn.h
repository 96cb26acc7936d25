#pragma once

#include <QColor>
#include <QWidget>

class QPushButton;

// The colour swatch of the font toolbar: a small square in the colour new drawing elements
// take. A click only reports itself; the main window opens the colour dialog.
class MyColorBtn : public QWidget
{
    Q_OBJECT
public:
    explicit MyColorBtn(QWidget* parent);

    void setColor(QColor c);
    QColor getColor() const { return color; }
    QPushButton* button() const { return colorBtn; }

signals:
    void clicked();

private slots:
    void OnClickBtn();

private:
    QColor color = QColor(255, 0, 0);
    QPushButton* colorBtn = nullptr;
};
