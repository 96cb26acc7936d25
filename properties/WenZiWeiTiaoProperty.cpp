#include "properties/WenZiWeiTiaoProperty.h"

#include <QVBoxLayout>

WenZiWeiTiaoProperty::WenZiWeiTiaoProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
}

void WenZiWeiTiaoProperty::OnSelected(CWenZi* text)
{
    pWenZi = text;
}

void WenZiWeiTiaoProperty::forgetBinding()
{
    pWenZi = nullptr;
    PropertyBase::forgetBinding();
}

void WenZiWeiTiaoProperty::saveInitValue() {}

void WenZiWeiTiaoProperty::pageSheZhiFinish() {}
