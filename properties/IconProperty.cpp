#include "properties/IconProperty.h"

#include <QVBoxLayout>

#include "model/CSealBase.h"

IconProperty::IconProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new PropertyTitle(this);
    title->setTitle(QStringLiteral("图符尺寸[mm]"));
    layout->addWidget(title);
    layout->addStretch();
}

void IconProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
}

void IconProperty::saveInitValue() {}

void IconProperty::pageSheZhiFinish() {}
