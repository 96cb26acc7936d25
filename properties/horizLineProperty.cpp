#include "properties/horizLineProperty.h"

#include <QVBoxLayout>

#include "model/CSealBase.h"

horizLineProperty::horizLineProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new PropertyTitle(this);
    title->setTitle(QStringLiteral("中心定位[mm]"));
    layout->addWidget(title);
    layout->addStretch();
}

void horizLineProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
}

void horizLineProperty::saveInitValue() {}

void horizLineProperty::pageSheZhiFinish() {}
