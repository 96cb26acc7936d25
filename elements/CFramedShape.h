#pragma once

#include <array>

#include "seals/CFullSeal.h"

// The starting values of one framed shape beside the full-seal table: which texts have thin
// strokes, and the code ring's geometry (its text is always empty).
struct FramedShapeDefaults
{
    struct CodeRing
    {
        double ziWidth, ziHeight; // glyph, mm
        double length;            // along a straight edge, mm
        double offset;            // from the main frame, mm
        double angle;             // degrees over an elliptic frame
        bool atFrame;             // sits on the frame line
    };

    FullSealDefaults seal;
    std::array<bool, 4> thinTexts; // CWenZi::bXiPenWidth of texts 1..4
    CodeRing codeRing;
};

// Texts shared by more than one shape: the rounded and chamfered rectangles' (text 1 a ring over
// the upper 260 degrees), and the family's standard text in all four places of the triangle and
// the diamond. Strings are empty: a new shape shows no text.
inline const std::array<FullSealDefaults::Text, 4> kCornerRectTexts{{
    {"", 15.5, 18, 3, 4, 0, 260,
     FullSealDefaults::Horizontal | FullSealDefaults::Ring | FullSealDefaults::ArcAtTop},
    {"", 18, 8, 4, 4.3, 0, 235, FullSealDefaults::Horizontal},
    {"", 18, 18, 3, 4, 7, 235, FullSealDefaults::Horizontal},
    {"", 18, 18, 4.5, 4.5, 14, 235, FullSealDefaults::Horizontal},
}};
inline const std::array<FullSealDefaults::Text, 4> kStandardShapeTexts{{
    {"", 20, 8, 4, 4.3, 0, 235, FullSealDefaults::Horizontal},
    {"", 20, 8, 4, 4.3, 0, 235, FullSealDefaults::Horizontal},
    {"", 20, 8, 4, 4.3, 0, 235, FullSealDefaults::Horizontal},
    {"", 20, 8, 4, 4.3, 0, 235, FullSealDefaults::Horizontal},
}};

// The six outlines of the drawing toolbar (circle, rectangle, rounded and chamfered rectangle,
// triangle, diamond). Each is a full seal whose texts and code ring start empty and whose
// lines have no width, so a new shape shows only its main frame; the user builds a seal of
// their own on it in the property editor.
class CFramedShape : public CFullSeal
{
protected:
    explicit CFramedShape(const FramedShapeDefaults& d);
    explicit CFramedShape(const CFramedShape* other) : CFullSeal(other) {}
};
