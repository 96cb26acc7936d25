#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>

#include "properties/TextPage.h"

// The text page: content, font, box, glyph size, offsets, stroke, row or ring layout and style
// of one of a seal's texts. Everything changed during a stay is one undo step.
class WenZiProperty : public TextPage
{
    Q_OBJECT
public:
    explicit WenZiProperty(QWidget* parent = nullptr);

    // The load operation from the tree: binds one of the seal's texts and fills.
    void OnSelected(CWenZi* text);
    // The dialog's refresh: binds the seal only to show or hide the rows a personal-name seal
    // lacks; the bound text and the other controls stay.
    void reFresh(CSealBase* seal) override;
    // Relabels the controls that mean one thing for a ring text and another for rows.
    void freshRingWenZiProperty();

    void saveInitValue() override;
    void pageSheZhiFinish() override;

    CWenZi* boundText() const { return pWenZi; }
    QTextEdit* textBox() { return &textEdit; }
    MySpinBox* angleBox() { return &angleSpin; }
    MyQLabel* angleCaption() { return &angleLabel; }
    QCheckBox* ringBox() { return &huanPaiCheck; }
    QCheckBox* arcOrRowsBox() { return &artAtTopCheck; }

public slots:
    void OnChangeStr();
    void OnChangeXoffset(double xoffset);
    void OnChangeYoffset(double yoffset);
    void OnChangeAngle(int iAngle);
    void OnHuanPai(bool bCheck);
    void OnArtAtTop(bool bCheck);

private:
    void initConnect();

    PropertyTitle offsetTitle;
    QLabel fontLabel;
    QTextEdit textEdit;
    MyQLabel xLabel, yLabel;
    MyDoubleSpinBox xSpin, ySpin;
    QCheckBox huanPaiCheck;
};
