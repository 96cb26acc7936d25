#pragma once

#include "properties/PropertyBase.h"

// The code page: the code ring along the frame.
class BianMaProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit BianMaProperty(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
};
