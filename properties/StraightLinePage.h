#pragma once

#include "model/CKuang.h"
#include "properties/ElementPage.h"

// What the horizontal and the vertical line pages share: the line's centre, its width and its
// length, then the ink-texture section. Each page says which element it edits, which frame
// field is the length, and which of its undo groups an edit belongs to.
class StraightLinePage : public ElementPage
{
    Q_OBJECT
public slots:
    void OnChangeLineWidth(double dWidth);
    void OnChangeLong(double dLong);

protected:
    // The captions are the page's own; length is the frame field the length box edits, mm.
    StraightLinePage(QWidget* parent, const char* widthCaption, const char* lengthCaption, double CKuang::*length);

private:
    void showElement() override;

    double CKuang::*lengthField;
    PropertyTitle lineTitle;
    MyQLabel lineWidthLabel, longLabel;
    MyDoubleSpinBox lineWidthSpin, longSpin;
};
