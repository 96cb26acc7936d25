#include "properties/HuLinePropertye.h"

#include <QVBoxLayout>

#include "model/CSealBase.h"

HuLinePropertye::HuLinePropertye(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new PropertyTitle(this);
    title->setTitle(QStringLiteral("中心定位[mm]"));
    layout->addWidget(title);
    layout->addStretch();
}

void HuLinePropertye::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
}

void HuLinePropertye::saveInitValue() {}

void HuLinePropertye::pageSheZhiFinish() {}
