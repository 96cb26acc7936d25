#pragma once

#include "properties/PropertyBase.h"

class CZhuanLun;

// The rotary-lines page: the window of lines through a rotary seal's centre.
class ZhuanlunProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit ZhuanlunProperty(QWidget* parent = nullptr);

    // The load operation from the tree: binds the rotary lines and fills. The dialog's refresh
    // gives this page only PropertyBase::reFresh.
    void OnSelected(CZhuanLun* lines);
    void forgetBinding() override;

    void saveInitValue() override;
    void pageSheZhiFinish() override;

private:
    CZhuanLun* pZhuanLun = nullptr;  // not owned
};
