#pragma once

#include "properties/PropertyBase.h"

class CWenZi;

// The glyph fine-tune page: per-character offset, size, tilt and stroke of one text.
class WenZiWeiTiaoProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit WenZiWeiTiaoProperty(QWidget* parent = nullptr);

    // The load operation from the tree: binds one of the seal's texts and fills.
    void OnSelected(CWenZi* text);
    void forgetBinding() override;

    void saveInitValue() override;
    void pageSheZhiFinish() override;

private:
    CWenZi* pWenZi = nullptr;  // not owned
};
