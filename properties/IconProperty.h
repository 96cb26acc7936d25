#pragma once

#include "properties/PropertyBase.h"

// The icon page: the seal's icon or star, its size, place and texture lines.
class IconProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit IconProperty(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
};
