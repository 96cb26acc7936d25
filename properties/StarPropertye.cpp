#include "properties/StarPropertye.h"

#include <QVBoxLayout>

#include "model/CSealBase.h"

StarPropertye::StarPropertye(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new PropertyTitle(this);
    title->setTitle(QStringLiteral("中心定位[mm]"));
    layout->addWidget(title);
    layout->addStretch();
}

void StarPropertye::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
}

void StarPropertye::saveInitValue() {}

void StarPropertye::pageSheZhiFinish() {}
