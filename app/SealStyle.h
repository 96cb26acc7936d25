#pragma once

#include <QProxyStyle>

// The program's style: the platform's own, except for the few standard pictures the main
// window shows at start (a toolbar's overflow arrow), which are drawn here instead of being read
// from Qt's picture files; reading those probes every image plugin for the format, several
// milliseconds before the first frame.
//
// Tall toolbars, frames, tabs and scroll bars are drawn in bands of a few rows. Qt's raster engine
// hands any fill of about a hundred spans or more to its thread pool in pieces and waits for
// them; for the few hundred pixels of these elements, waking the threads costs far more than the
// fill (up to half a millisecond each, many times in the first frame). In bands every fill stays
// on the painting thread, and every pixel comes out the same.
class SealStyle : public QProxyStyle
{
    Q_OBJECT
public:
    SealStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    // The rows of one band: few enough that even an antialiased outline stays below the size at
    // which the engine splits a fill.
    static constexpr int kBandRows = 16;
    // The columns of one piece of a band holding a horizontal edge.
    static constexpr int kBandColumns = 64;

    // The overflow arrow of a toolbar: a double chevron pointing right (horizontal bar) or down.
    static QIcon extensionIcon(Qt::Orientation orientation);

private:
    // Drawn once each, on first use: every toolbar asks for its arrow.
    mutable QIcon across;
    mutable QIcon down;
};
