#pragma once

#include "model/CBianMa.h"
#include "model/CChenLine.h"
#include "model/CSealBase.h"
#include "model/CWenZi.h"
#include "model/CZhuanLun.h"
#include "model/SealFactory.h"

// A seal kind for tests that holds every element a seal can have: four texts, the inner
// frame and the liner, the rotary lines and the code ring, besides the base's frame and icon.
// It lets the model, the stream and the factory be exercised without any real seal kind.
class CTestSeal : public CSealBase
{
public:
    // A default test seal: a 40 mm round frame with texts, lines and code ring, in red,
    // at (0, 0), with its sealType set to kind.
    explicit CTestSeal(int kind);
    // Clone: the base part from the base clone, the elements assigned from other.
    explicit CTestSeal(const CTestSeal* other);
    ~CTestSeal() override;

    // Objects alive right now: tests check that a failed read deleted what it made.
    static int instances();

    bool SetNeiKuang(const CChenLine& line) override;
    bool GetNeiKuang(CChenLine& line) const override;
    CChenLine* getNeiKuang() const override;
    bool SetChenXian(const CChenLine& line) override;
    bool GetChenXian(CChenLine& line) const override;
    CChenLine* getChenXian() const override;
    bool SetZhuanLunXian(const CZhuanLun& lines) override;
    bool GetZhuanLunXian(CZhuanLun& lines) const override;
    CZhuanLun* getZhuanLunXian() const override;
    bool SetDiYiWenZi(const CWenZi& text) override;
    bool SetDiErWenZi(const CWenZi& text) override;
    bool SetDiSanWenZi(const CWenZi& text) override;
    bool SetDiSiWenZi(const CWenZi& text) override;
    CWenZi* getDiYiWenZi() const override;
    CWenZi* getDiErWenZi() const override;
    CWenZi* getDiSanWenZi() const override;
    CWenZi* getDiSiWenZi() const override;
    bool GetDiYiWenZi(CWenZi& text) const override;
    bool GetDiErWenZi(CWenZi& text) const override;
    bool GetDiSanWenZi(CWenZi& text) const override;
    bool GetDiSiWenZi(CWenZi& text) const override;
    bool SetSealBianMa(const CBianMa& code) override;
    bool GetSealBianMa(CBianMa& code) const override;
    CBianMa* getSealBianMa() const override;

    // Frame, inner frame, liner, rotary lines, texts, code ring, and the icon last, all with
    // the ink-texture brush.
    void DrawShiJi(QPainter* p) override;
    // The elements in declaration order, then the seal base record.
    void serialize(QDataStream& s) const override;
    void deserialize(QDataStream& s, short version) override;

    // How often DrawShiJi ran on this object (not copied by the clone).
    int drawShiJiCalls = 0;

    CWenZi wenZi1;
    CWenZi wenZi2;
    CWenZi wenZi3;
    CWenZi wenZi4;
    CChenLine neiKuang;
    CChenLine chenXian;
    CZhuanLun zhuanLun;
    CBianMa bianMa;

private:
    // The getters hand out pointers to the elements from const functions, as the base's
    // interface asks; the elements belong to this object, so the cast is safe.
    CTestSeal* self() const { return const_cast<CTestSeal*>(this); }
};

// Registers CTestSeal under a kind number for the lifetime of the object, so createSeal,
// Copy and the item list reader make test seals; the kind's previous entry comes back in the
// destructor. Kinds not yet built by the program (a free number) are the natural choice.
class ScopedTestSealKind
{
public:
    explicit ScopedTestSealKind(int kind);
    // Registers another test kind's entry under the number instead.
    ScopedTestSealKind(int kind, SealKind entry);
    ~ScopedTestSealKind();
    ScopedTestSealKind(const ScopedTestSealKind&) = delete;
    ScopedTestSealKind& operator=(const ScopedTestSealKind&) = delete;

    int kind() const { return m_kind; }

private:
    int m_kind;
    SealKind m_previous;
};
