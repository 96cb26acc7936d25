#pragma once

#include "properties/PropertyBase.h"

// The vertical-line page.
class VerLineProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit VerLineProperty(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
};
