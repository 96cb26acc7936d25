#include "properties/ZhuanlunProperty.h"

#include <QVBoxLayout>

#include "model/CSealBase.h"

ZhuanlunProperty::ZhuanlunProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new PropertyTitle(this);
    title->setTitle(QStringLiteral("转轮框、中心线[mm]"));
    layout->addWidget(title);
    layout->addStretch();
}

void ZhuanlunProperty::OnSelected(CZhuanLun* lines)
{
    pZhuanLun = lines;
}

void ZhuanlunProperty::forgetBinding()
{
    pZhuanLun = nullptr;
    PropertyBase::forgetBinding();
}

void ZhuanlunProperty::saveInitValue() {}

void ZhuanlunProperty::pageSheZhiFinish() {}
