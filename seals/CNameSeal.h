#pragma once

#include <QList>
#include <QPointF>

#include "seals/CLinedSeal.h"

class QBrush;
class QPainter;

// The starting values of one ready-made name-seal kind. Every field a table leaves out keeps
// the family default.
struct NameSealDefaults
{
    // Layout switches of text 1; a switch not named is off.
    enum TextFlag : unsigned {
        Horizontal = 1,   // rows (off: columns)
        LeftToRight = 2,  // reading starts at the left (or the left column)
        Vertical = 4,     // vertical only: the generic layout skips its row pass
        Row = Horizontal | LeftToRight,
    };
    // The code ring in place of the family default (only one kind has its own).
    struct Code
    {
        double ziWidth, ziHeight, length, offset, angle;  // mm, degrees
        int penWidth;                                      // 0.01 mm
        bool atTop, italic;
    };

    int sealType;
    double frameWidth, frameHeight, frameLine;  // mm, always a plain rectangle
    const char* sample;                          // UTF-8, shown by a seal made with no text
    bool takesText;                              // false: the constructor's text is ignored
    double width, height, ziWidth, ziHeight;     // text box and glyph, mm
    int rows;
    double angle;                                // ring spread, degrees (only the ring layout reads it)
    unsigned flags;                              // TextFlag
    double linerGap;                             // mm; the liner has no width in any kind
    const Code* code = nullptr;
};

// The layout shared by the personal-name seals: beside the base's frame and icon, one text
// (the name), an inner frame, a code ring, a liner and the rotary lines.
//
// Most kinds set the name in a fixed number of glyph cells of their own: cell i carries
// character i whatever the length of the text, so a short name leaves cells empty and a long
// one has its extra characters undrawn. A new cell layout keeps each cell's fine-tuning by
// index, so a user's touch on one glyph survives a change of glyph size or reading order.
// The kinds without cells keep the name to two characters and use the text's own layout.
class CNameSeal : public CLinedSeal
{
public:
    ~CNameSeal() override;

    // Kinds with cells lay the new text out at once; the others cut it to two characters.
    bool SetDiYiWenZi(const CWenZi& text) override;
    CWenZi* getDiYiWenZi() const override;
    bool GetDiYiWenZi(CWenZi& text) const override;

    // Record: text 1, inner frame, code ring, liner, rotary lines, then the base record.
    void serialize(QDataStream& s) const override;
    // The cells are laid out right after the text is read, keeping the stored fine-tuning.
    void deserialize(QDataStream& s, short version) override;
    // Frame, inner frame, liner, code ring, rotary lines, the name, the icon on top.
    void DrawShiJi(QPainter* p) override;
    // The text box follows the frame; the new layout starts every cell without fine-tuning.
    void SetSize(double w, double h) override;

    // The kind's own cell layout: marks text 1 laid out and places its cells, keeping the
    // fine-tuning of the old placements by index. Does nothing more for kinds without cells.
    void InitWenZiPt();

    using CSealBase::DrawSealText;

protected:
    // A red seal at (0, 0) with the family defaults; applyDefaults() follows in the kind.
    CNameSeal();
    // The base part from the source, then every element assigned from it: placements,
    // fine-tuning and the layout flag come along and nothing is laid out again.
    explicit CNameSeal(const CNameSeal* other);

    // Writes a kind's table over the family defaults, takes the text (or the sample) and
    // lays out the cells.
    void applyDefaults(const NameSealDefaults& d, const QString& text);

    // Lower-left corners of the glyph cells in 0.01 mm from the seal centre, in cell order,
    // from text 1's box, glyph size and flags. Empty: the kind uses the text's own layout.
    virtual QList<QPointF> cellCorners() const;
    // The cell drawn enlarged, or -1; its glyph is scaled by these factors.
    virtual int enlargedCell() const;
    virtual double enlargedWidth() const;
    virtual double enlargedHeight() const;
    // Whether emptying the text keeps the old cells (and so their fine-tuning) for the next.
    virtual bool keepsCellsWhileEmpty() const;

    // Corners that the kinds' layouts combine, in 0.01 mm (see cellCorners()).
    struct CellBox
    {
        double left;     // a glyph starts at the box's left edge
        double right;    // a glyph ends at the box's right edge
        double middleX;  // a glyph is centred across the box
        double top;      // a glyph starts at the box's top edge
        double bottom;   // a glyph ends at the box's bottom edge
        double middleY;  // a glyph is centred on the box's middle line
        double cw, ch;   // glyph size, 0.01 mm
        double xo, yo;   // box centre, 0.01 mm
    };
    CellBox cellBox() const;

    CWenZi diYiWenZi = CWenZi::standard();

private:
    bool hasCells() const;
    // Draws the cells as two copies of text 1, the enlarged cell alone in one of them.
    void drawEnlarged(QPainter* p, const QBrush* brush);
};
