#pragma once

#include "tests/support/CTestSeal.h"

// A test seal that draws its main frame as a plain ring of the frame's size and band width,
// in the seal colour, and nothing else. Page-level tests (printing, selection images, files
// that must look the same after a round trip) measure where its ink lands without depending
// on how the seal kinds draw. It holds every element of CTestSeal, so its records are full.
class CRingTestSeal : public CTestSeal
{
public:
    // diameter and band in mm; the ring's outer edge is the frame's size.
    CRingTestSeal(int kind, double diameter = 42, double band = 1.2);
    explicit CRingTestSeal(const CRingTestSeal* other);

    void DrawShiJi(QPainter* p) override;
};

// The factory entry that makes ring seals of the kind number, for ScopedTestSealKind:
//     const ScopedTestSealKind ring(20, ringTestSealKind(20));
// The entry makes ring seals of the last kind number asked for.
SealKind ringTestSealKind(int kind);
