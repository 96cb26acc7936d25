#pragma once

#include "model/CSealBase.h"

// What both ready-made seal families hold beside the base's frame and icon: the inner frame,
// the liner, the code ring and the rotary-window lines, with their element access. The
// families add their texts, records, drawing and resizing.
class CLinedSeal : public CSealBase
{
public:
    bool SetNeiKuang(const CChenLine& line) override;
    bool GetNeiKuang(CChenLine& line) const override;
    CChenLine* getNeiKuang() const override;
    bool SetChenXian(const CChenLine& line) override;
    bool GetChenXian(CChenLine& line) const override;
    CChenLine* getChenXian() const override;
    bool SetZhuanLunXian(const CZhuanLun& lines) override;
    bool GetZhuanLunXian(CZhuanLun& lines) const override;
    CZhuanLun* getZhuanLunXian() const override;
    bool SetSealBianMa(const CBianMa& code) override;
    bool GetSealBianMa(CBianMa& code) const override;
    CBianMa* getSealBianMa() const override;

protected:
    // A red seal at (0, 0); the family and the kind set their defaults after it.
    CLinedSeal();
    // The base part of a clone and the four lines assigned from the source; the family then
    // assigns its texts.
    explicit CLinedSeal(const CLinedSeal* other);

    CChenLine neiKuang{0, 0};  // inner frame
    CBianMa bianMa{"宋体", "", 0.8, 1.1, 8, 6, 30, 0, true, false, false, false};
    CChenLine chenXian{0, 0};  // liner
    CZhuanLun zhuanLun{0, 0, 0, 0, 0, 0, false, false};
};
