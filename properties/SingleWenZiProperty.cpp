#include "properties/SingleWenZiProperty.h"

#include <QVBoxLayout>

#include "model/CSealBase.h"

SingleWenZiProperty::SingleWenZiProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new PropertyTitle(this);
    title->setTitle(QStringLiteral("中心定位[mm]"));
    layout->addWidget(title);
    layout->addStretch();
}

void SingleWenZiProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
}

void SingleWenZiProperty::saveInitValue() {}

void SingleWenZiProperty::pageSheZhiFinish() {}
