#pragma once

#include <QCheckBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPointF>

#include "model/CWenZi.h"
#include "properties/MySpinBox.h"
#include "properties/CentreRows.h"
#include "properties/PropertyBase.h"

// The text-element page: the horizontal, ring or free text element's centre and its one text
// (font, content, box and glyph size, stroke, layout switches), then the ink-texture section.
// Each kind shows only its own rows. A stay gives up to two undo steps, the text first, then
// the centre.
class SingleWenZiProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit SingleWenZiProperty(QWidget* parent = nullptr);

    // Binds the element (null, or a seal this page does not edit, binds nothing) and fills.
    void reFresh(CSealBase* seal);

    void saveInitValue() override;
    void pageSheZhiFinish() override;
    void forgetBinding() override;

public slots:
    void OnChangeXoffset(double xoffset);
    void OnChangeYoffset(double yoffset);
    void OnChangeFont(QFont font);
    void OnChangeStr(QString text);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeZiWidth(double dZiWidth);
    void OnChangeZiHeight(double dZiHeight);
    void OnChangePenWidth(double dWidth);
    void OnChangeAngle(int iAngle);
    void OnChangeRowNum(int iNum);
    void OnChangeQinJiao(int iAngle);
    void OnHollow(bool bCheck);
    void OnXieTi(bool bCheck);
    void OnXiPenWidth(bool bCheck);
    void OnArtAtTop(bool bCheck);
    void OnHengPai(bool bCheck);
    void OnLetToRight(bool bCheck);

private:
    void initConnect();
    void showRowsOf(int sealType);
    // Whether the bound element is of that kind.
    bool boundIs(int sealType) const;
    // The tail of every text edit: the document calls, then the text's flag.
    void textEdited();
    // The same after a change that moves the glyphs: the layout is made again at the next paint.
    void layoutEdited();
    enum Glyphs
    {
        KeepsGlyphs,
        MovesGlyphs
    };
    // An edit that writes one field of the text.
    template <class T, class V> void setField(T CWenZi::*field, V value, Glyphs glyphs)
    {
        if (!canEdit(pWenZi))
            return;
        pWenZi->*field = value;
        if (glyphs == MovesGlyphs)
            layoutEdited();
        else
            textEdited();
    }

    CentreRows centre;
    PropertyTitle contentTitle, sizeTitle, extraTitle;
    MyQLabel fontLabel, widthLabel, heightLabel, ziWidthLabel, ziHeightLabel, penWidthLabel, angleLabel,
        rowNumLabel, qinJiaoLabel;
    QFontComboBox fontCombo;
    QLineEdit textEdit;
    MyDoubleSpinBox widthSpin, heightSpin, ziWidthSpin, ziHeightSpin, penWidthSpin;
    MySpinBox angleSpin, rowNumSpin, qinJiaoSpin;
    QCheckBox hollowCheck, xieTiCheck, xiPenWidthCheck, artAtTopCheck, hengPaiCheck, leftToRightCheck;

    CWenZi* pWenZi = nullptr;
    CWenZi oldWenZi = CWenZi::standard();
    QPointF oldCenter;
    bool bWenZiChanged = false;
    bool bCenterChanged = false;
};
