#pragma once

#include <array>

#include "seals/CLinedSeal.h"

class QBrush;
class QPainter;

// The starting values of one ready-made full-seal kind, written by its init(). Each kind keeps
// one such table; every field a table leaves out keeps the family default.
struct FullSealDefaults
{
    // Layout switches of a text; a switch not named is off.
    enum TextFlag : unsigned {
        Horizontal = 1,   // rows (off: columns)
        LeftToRight = 2,  // starts at the left (or the top of a column)
        Ring = 4,         // laid along the ellipse of its box
        ArcAtTop = 8,     // the ring runs over the upper arc
        // The usual shapes of the ready-made texts: the company name read left to right
        // along the upper arc, and a single row read left to right.
        UpperRing = Ring | ArcAtTop | LeftToRight,
        Row = Horizontal | LeftToRight,
    };

    struct Frame
    {
        double height, width, lineWidth;  // mm
        KUANG_TYPE shape;
        double corner;  // mm; for a triangle its sign picks the apex
    };
    struct Line
    {
        double lineWidth, gap;  // mm; no width draws nothing
    };
    struct Rotary
    {
        double lineWidth, width, height, gap, xOffset, yOffset;  // mm; positive y moves up
        bool centreLine, toFrame;
    };
    struct Icon
    {
        bool show, star;
        double width, height;  // mm
    };
    // A text built on the standard text ("宋体", no stroke, no rotation, Chinese rows). A row
    // without a string keeps the standard text as it is.
    struct Text
    {
        const char* text = nullptr;  // UTF-8
        double width, height;        // box, or the ellipse of a ring, mm
        double ziWidth, ziHeight;    // glyph, mm
        double yOffset;              // box centre below the seal centre, mm
        double angle;                // degrees a ring spreads over
        unsigned flags;              // TextFlag
    };

    int sealType;
    Frame frame;
    Line neiKuang;  // inner frame
    Line chenXian;  // liner
    Rotary zhuanLun;
    Icon icon;
    std::array<Text, 4> texts;
};

// The layout shared by the official seals and the framed shapes: beside the base's frame and
// icon, four texts, an inner frame, a code ring, a liner and the rotary-window lines. A kind
// only states its defaults and, where it differs from the official one, its drawing order.
//
// Texts are laid out lazily: nothing here lays a text out except a resize, so building,
// copying and reading many seals costs no layout until they are drawn.
class CFullSeal : public CLinedSeal
{
public:
    ~CFullSeal() override;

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

    // Record: texts 1 to 4, inner frame, code ring, liner, rotary lines, then the base record.
    void serialize(QDataStream& s) const override;
    void deserialize(QDataStream& s, short version) override;
    // Main frame, the inner elements and the texts in the kind's order, the icon last so it
    // lies over everything else.
    void DrawShiJi(QPainter* p) override;
    // Text boxes follow the frame; offsets, glyph sizes and the lines' own sizes stay.
    void SetSize(double w, double h) override;

    // The primitive that draws one text stays reachable beside the family's own overload.
    using CSealBase::DrawSealText;

protected:
    // A red seal at (0, 0) with the family defaults; the kind's init() follows.
    CFullSeal();
    // The base part from the source, then every element assigned from it, so the texts keep
    // their placements and fine-tuning and are not laid out again.
    explicit CFullSeal(const CFullSeal* other);

    // Writes a kind's table over the family defaults (straight into the fields: no setter,
    // no layout, the icon's colour and picture untouched).
    void applyDefaults(const FullSealDefaults& d);

    // The record, with or without the inner frame and the code ring between text 4 and the
    // liner (one kind's files have always lacked those two).
    void writeRecord(QDataStream& s, bool innerFrameAndCode) const;
    void readRecord(QDataStream& s, short version, bool innerFrameAndCode);

    // Drawing order. Only where elements overlap does it show, so kinds differ in it.
    enum InnerElement { InnerFrame, Liner, CodeRing, RotaryLines };
    using InnerOrder = std::array<InnerElement, 4>;
    using TextOrder = std::array<int, 4>;  // 0..3 for texts 1..4
    // The official order: inner frame, liner, code ring, rotary lines.
    virtual InnerOrder innerOrder() const;
    // Texts 1, 2, 3, 4.
    virtual TextOrder textOrder() const;

    // The four texts in the kind's order, each laid out first when it is not yet.
    void DrawSealText(QPainter* p, const QBrush* brush);

    CWenZi& text(int i);

    // The family defaults; a kind's table is written over them.
    CWenZi diYiWenZi = CWenZi::standard();
    CWenZi diErWenZi = CWenZi::standard();
    CWenZi diSanWenZi = CWenZi::standard();
    CWenZi diSiWenZi = CWenZi::standard();
};
