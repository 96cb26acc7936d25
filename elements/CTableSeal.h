#pragma once

#include "model/CSealBase.h"

// 表格, the table: the main frame and a grid of rows and columns that divides the frame's box
// evenly, its lines ending at the inner edge of the frame line.
class CTableSeal : public CSealBase
{
public:
    CTableSeal();
    explicit CTableSeal(const CTableSeal* other);
    ~CTableSeal() override = default;

    // Position, colour, frame, then rows, columns and grid line width.
    CTableSeal& operator=(const CTableSeal& o);

    void SetRowNum(int n);
    void SetColNum(int n);
    void SetWidth(double w);        // mm
    void SetHeight(double h);       // mm
    void SetWaiLineWidth(double w); // frame line, mm
    void SetNeiLineWidth(double w); // grid lines, mm

    void serialize(QDataStream& s) const override;
    void deserialize(QDataStream& s, short version) override;
    void DrawShiJi(QPainter* p) override;

    double dNeiLineWidth = 0.3; // mm
    int iRowNum = 3;
    int iColNum = 4;
};
