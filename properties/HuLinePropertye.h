#pragma once

#include "properties/PropertyBase.h"

// The arc page.
class HuLinePropertye : public PropertyBase
{
    Q_OBJECT
public:
    explicit HuLinePropertye(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
};
