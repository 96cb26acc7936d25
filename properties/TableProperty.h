#pragma once

#include "properties/PropertyBase.h"

// The table page.
class TableProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit TableProperty(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
};
