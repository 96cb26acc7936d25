#pragma once

#include "properties/PropertyBase.h"

class QGraphicsItem;

// The image-element page: a picture placed on the page.
class ImageSealProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit ImageSealProperty(QWidget* parent = nullptr);

    // Binds the element when it is a picture element and fills.
    void reFresh(QGraphicsItem* item);
    // Also re-reads the window's single selected item.
    void OnSubWindowActivated(CMyMdiSubWindow* window) override;

    void saveInitValue() override;
    void pageSheZhiFinish() override;
};
