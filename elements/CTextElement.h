#pragma once

#include <QString>

#include "model/CSealBase.h"

// The starting values of a text element: its box (the frame follows it), glyph size and
// layout switches, written over the standard text.
struct TextElementDefaults
{
    int sealType;
    double width, height;     // box and frame, mm
    double ziWidth, ziHeight; // glyph, mm
    bool hengXiang, huanPai, artAtTop;
    double angle; // ring spread, or the free text's inclination, degrees
};

// The family of the free text elements (horizontal, ring and free text): one text whose box the
// main frame always equals; the frame itself is never drawn, it only carries the size that
// selection, hit testing and resizing read.
class CTextElement : public CSealBase
{
public:
    ~CTextElement() override = default;

    // The frame is brought up to the text box first, so a box the text page widened is the
    // element's rectangle at once, without a resize.
    QRectF GetSealRect() const override;
    bool SetDiYiWenZi(const CWenZi& text) override;
    CWenZi* getDiYiWenZi() const override;
    bool GetDiYiWenZi(CWenZi& text) const override;
    // Text record, then the base record.
    void serialize(QDataStream& s) const override;
    void deserialize(QDataStream& s, short version) override;
    void DrawShiJi(QPainter* p) override;
    // The base resize; the text box scales with the frame and is laid out again.
    void SetSize(double w, double h) override;

protected:
    // A red element at (0, 0); an empty text gets the sample company name.
    CTextElement(const TextElementDefaults& d, const QString& text);
    // Base part, then the source's text with its placements: no new layout.
    explicit CTextElement(const CTextElement* other);

    CWenZi diYiWenZi = CWenZi::standard();
};
