#include "app/MyColorBtn.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace {

// A flat square in the swatch's colour inside a one-pixel black border, the same whether
// pressed, hovered or focused. The alpha is not shown.
class SwatchButton : public QPushButton
{
public:
    explicit SwatchButton(QWidget* parent) : QPushButton(parent) {}

    void setSwatch(QColor c)
    {
        c.setAlpha(255);
        swatch = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect r = rect();
        painter.fillRect(r, Qt::black);
        painter.fillRect(r.adjusted(1, 1, -1, -1), swatch);
    }

private:
    QColor swatch;
};

}  // namespace

MyColorBtn::MyColorBtn(QWidget* parent) : QWidget(parent)
{
    colorBtn = new SwatchButton(this);
    colorBtn->setFixedSize(22, 22);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(colorBtn);
    setToolTip(tr("设置印章颜色"));
    connect(colorBtn, &QPushButton::clicked, this, &MyColorBtn::OnClickBtn);
    setColor(color);
}

void MyColorBtn::setColor(QColor c)
{
    color = c;
    static_cast<SwatchButton*>(colorBtn)->setSwatch(c);
}

void MyColorBtn::OnClickBtn()
{
    emit clicked();
}
