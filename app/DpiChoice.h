#pragma once

#include <QLabel>
#include <QSpinBox>

class QBoxLayout;
class QHBoxLayout;

// The resolution choice both export dialogs start with: the output resolution in dpi, with the
// screen's and the printer's shown beside it. The dialog owns it by value and places its rows.
struct DpiChoice
{
    QLabel captionLabel;
    QSpinBox dpiSpin;
    QLabel unitLabel;
    QLabel screenDpiLabel;
    QLabel printerDpiLabel;

    // Captions, range and colours; the caption names the resolution ("输出精度:" ...).
    explicit DpiChoice(const QString& caption);
    // The caption, the box and its unit, in one row.
    QHBoxLayout* newRow();
    // The screen's and the printer's resolution, one under the other.
    void addResolutionsTo(QBoxLayout* layout);
    // Shows both resolutions and starts the output at the printer's.
    void setDpiValue(double screenDpi, int printerDpi);
};
