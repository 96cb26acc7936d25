#include "properties/TableProperty.h"

#include <QVBoxLayout>

#include "model/CSealBase.h"

TableProperty::TableProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new PropertyTitle(this);
    title->setTitle(QStringLiteral("中心定位[mm]"));
    layout->addWidget(title);
    layout->addStretch();
}

void TableProperty::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
}

void TableProperty::saveInitValue() {}

void TableProperty::pageSheZhiFinish() {}
