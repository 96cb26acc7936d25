#pragma once

#include <QCheckBox>
#include <QFontComboBox>
#include <QLabel>
#include <QTextEdit>

#include "model/CWenZi.h"
#include "properties/MyDoubleSpinBox.h"
#include "properties/PropertyBase.h"

// The text page: content, font, box, glyph size, offsets, stroke, row or ring layout and style
// of one of a seal's texts. Everything changed during a stay is one undo step.
class WenZiProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit WenZiProperty(QWidget* parent = nullptr);

    // The load operation from the tree: binds one of the seal's texts and fills.
    void OnSelected(CWenZi* text);
    // The dialog's refresh: binds the seal only to show or hide the rows a personal-name seal
    // lacks; the bound text and the other controls stay.
    void reFresh(CSealBase* seal);
    void forgetBinding() override;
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
    void OnChangeFont(QFont font);
    void OnChangeStr();
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeZiWidth(double dZiWidth);
    void OnChangeZiHeight(double dZiHeight);
    void OnChangeXoffset(double xoffset);
    void OnChangeYoffset(double yoffset);
    void OnChangePenWidth(double dWidth);
    void OnChangeAngle(int iAngle);
    void OnHollow(bool bCheck);
    void OnXieTi(bool bCheck);
    void OnXiPenWidth(bool bCheck);
    void OnHuanPai(bool bCheck);
    void OnArtAtTop(bool bCheck);
    void OnLetToRight(bool bCheck);

private:
    void initConnect();
    // Common tail of every edit; a change that moves glyphs lays the text out again.
    void edited(bool clearsLayout);

    PropertyTitle contentTitle, sizeTitle, offsetTitle, extraTitle;
    QLabel fontLabel;
    QFontComboBox fontCombo;
    QTextEdit textEdit;
    MyQLabel widthLabel, heightLabel, ziWidthLabel, ziHeightLabel, xLabel, yLabel, penLabel, angleLabel;
    MyDoubleSpinBox widthSpin, heightSpin, ziWidthSpin, ziHeightSpin, xSpin, ySpin, penSpin;
    MySpinBox angleSpin;
    QCheckBox hollowCheck, xieTiCheck, xiPenCheck, huanPaiCheck, artAtTopCheck, leftToRightCheck;

    CWenZi* pWenZi = nullptr;  // not owned
    CWenZi oldWenZi = CWenZi::standard();
    bool bWenZiChanged = false;
};
