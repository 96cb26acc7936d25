#include "properties/WenZiProperty.h"

#include <QVBoxLayout>

WenZiProperty::WenZiProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
}

void WenZiProperty::OnSelected(CWenZi* text)
{
    pWenZi = text;
}

void WenZiProperty::forgetBinding()
{
    pWenZi = nullptr;
    PropertyBase::forgetBinding();
}

void WenZiProperty::saveInitValue() {}

void WenZiProperty::pageSheZhiFinish() {}
