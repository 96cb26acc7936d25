#pragma once

#include "properties/PropertyBase.h"

// The text-element page: a free, horizontal, vertical or ring text element.
class SingleWenZiProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit SingleWenZiProperty(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
};
