#pragma once

#include <QLabel>

// A row caption of the property pages. Captions of three characters ("线宽：") are padded to the
// width of five-character ones ("横向定位：") so the boxes beside them line up.
class MyQLabel : public QLabel
{
public:
    explicit MyQLabel(QWidget* parent = nullptr);

    // Hides QLabel::setText: drops all whitespace, then pads a three-character caption.
    void setText(QString text);
    static QString padded(QString text);
};
