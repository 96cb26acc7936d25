#pragma once

#include "properties/PropertyBase.h"

class CWenZi;

// The text page: content, font, box, glyph size, offsets, stroke and layout of one text.
class WenZiProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit WenZiProperty(QWidget* parent = nullptr);

    // The load operation from the tree: binds one of the seal's texts and fills.
    void OnSelected(CWenZi* text);
    void forgetBinding() override;

    void saveInitValue() override;
    void pageSheZhiFinish() override;

private:
    CWenZi* pWenZi = nullptr;  // not owned
};
