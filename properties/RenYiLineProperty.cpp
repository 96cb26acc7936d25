#include "properties/RenYiLineProperty.h"

#include <QVBoxLayout>

#include "model/CSealBase.h"

RenYiLineProperty::RenYiLineProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new PropertyTitle(this);
    title->setTitle(QStringLiteral("中心定位[mm]"));
    layout->addWidget(title);
    layout->addStretch();
}

void RenYiLineProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
}

void RenYiLineProperty::saveInitValue() {}

void RenYiLineProperty::pageSheZhiFinish() {}
