#pragma once

// What a document, a template library or a drag payload may hold. No real page comes near
// these: the property pages stop at 99999 mm and 9999, the rotation box at 999 degrees, and a
// seal's text is a line or two. Past them a file is damage, refused like any other damage,
// because the drawing's work grows with them (a layout and a glyph per character) and pixel
// conversions of what lies far off the page overflow.

// Lengths, positions, sizes, offsets, gaps and line widths, in millimetres.
constexpr double kMaxFileLength = 100000;
// Glyph positions, in 0.01 mm from the seal centre. The layout places a glyph within its box
// and the box within a few lengths of the centre; ten of them leave room for every layout.
constexpr double kMaxFileGlyphPosition = 100 * 10 * kMaxFileLength;
// Angles in degrees (spreads, rotations, tilts, arc ends): the pages stop at 99999.
constexpr double kMaxFileAngle = 1000000;
// Whole numbers the pages edit (stroke widths in 0.01 mm, rows, columns, density): the pages
// stop at 9999; strokes are lengths in hundredths, bounded like them.
constexpr int kMaxFileInteger = 100 * int(kMaxFileLength);
// Characters (UTF-16 code units) of one text or code ring, and of a font family's name. The
// text boxes of the property pages take no more either.
constexpr int kMaxTextLength = 4096;
constexpr int kMaxFontNameLength = 256;
