#include "properties/BianMaProperty.h"

#include <QVBoxLayout>

#include "model/CSealBase.h"

BianMaProperty::BianMaProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new PropertyTitle(this);
    title->setTitle(QStringLiteral("编码内容"));
    layout->addWidget(title);
    layout->addStretch();
}

void BianMaProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
}

void BianMaProperty::saveInitValue() {}

void BianMaProperty::pageSheZhiFinish() {}
