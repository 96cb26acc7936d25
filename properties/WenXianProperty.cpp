#include "properties/WenXianProperty.h"

#include <QVBoxLayout>

#include "model/CSealBase.h"

WenXianProperty::WenXianProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new PropertyTitle(this);
    title->setTitle(QStringLiteral("主边框纹线[mm/条]"));
    layout->addWidget(title);
    layout->addStretch();
}

void WenXianProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
}

void WenXianProperty::saveInitValue() {}

void WenXianProperty::pageSheZhiFinish() {}
