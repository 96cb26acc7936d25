#pragma once

#include "document/CEditRecord.h"
#include "model/CZhuanLun.h"

// The rotary-window lines edited on the rotary page.
class CEditSingleZhuanLun : public CEditRecord
{
public:
    CEditSingleZhuanLun(LabelGraphicsView* view, CZhuanLun* zhuanLun, CZhuanLun& old);
    void Operate() override;

    CZhuanLun saved;
    CZhuanLun* zhuanLun;
};
