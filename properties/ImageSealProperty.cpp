#include "properties/ImageSealProperty.h"

#include <QGraphicsItem>
#include <QVBoxLayout>

#include "model/CSealBase.h"

ImageSealProperty::ImageSealProperty(QWidget* parent) : PropertyBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new PropertyTitle(this);
    title->setTitle(QStringLiteral("中心定位"));
    layout->addWidget(title);
    layout->addStretch();
}

void ImageSealProperty::reFresh(QGraphicsItem* item)
{
    PropertyBase::reFresh(qgraphicsitem_cast<CSealBase*>(item));
}

void ImageSealProperty::OnSubWindowActivated(CMyMdiSubWindow* window)
{
    PropertyBase::OnSubWindowActivated(window);
}

void ImageSealProperty::saveInitValue() {}

void ImageSealProperty::pageSheZhiFinish() {}
