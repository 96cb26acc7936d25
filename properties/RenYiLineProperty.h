#pragma once

#include "properties/PropertyBase.h"

// The oblique-line page.
class RenYiLineProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit RenYiLineProperty(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
};
