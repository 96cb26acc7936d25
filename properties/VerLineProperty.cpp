#include "properties/VerLineProperty.h"

#include <QVBoxLayout>

#include "model/CSealBase.h"

VerLineProperty::VerLineProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new PropertyTitle(this);
    title->setTitle(QStringLiteral("中心定位[mm]"));
    layout->addWidget(title);
    layout->addStretch();
}

void VerLineProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
}

void VerLineProperty::saveInitValue() {}

void VerLineProperty::pageSheZhiFinish() {}
