#pragma once

#include "properties/PropertyBase.h"

// The horizontal-line page.
class horizLineProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit horizLineProperty(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
};
