/*
 * Shows a colour as a small push button painted through its style sheet, and passes the button's
 * click on as the widget's own signal.
 */
#include "app/MyColorBtn.h"

#include <QHBoxLayout>
#include <QPushButton>

MyColorBtn::MyColorBtn(QWidget* parent) : QWidget(parent)
{
    colorBtn = new QPushButton(this);
    colorBtn->setFixedSize(22, 22);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(colorBtn);
    setToolTip(tr("设置印章颜色"));
    connect(colorBtn, &QPushButton::clicked, this, &MyColorBtn::OnClickBtn);
    // The member's initial value paints nothing by itself; this call brings the button in line
    // with it.
    setColor(color);
}

void MyColorBtn::setColor(QColor c)
{
    color = c;
    // The style sheet paints the square; the alpha is not shown.
    colorBtn->setStyleSheet(QStringLiteral("border:1px solid #000000;background-color: rgb(%1,%2,%3); ")
                                .arg(c.red())
                                .arg(c.green())
                                .arg(c.blue()));
}

void MyColorBtn::OnClickBtn()
{
    emit clicked();
}
