#pragma once

#include "properties/PropertyBase.h"

// The texture-line page: the lines breaking the main frame, and the ink texture.
class WenXianProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit WenXianProperty(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
};
