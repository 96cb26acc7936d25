#pragma once

#include <QCheckBox>
#include <QFontComboBox>

#include "model/CWenZi.h"
#include "properties/MyDoubleSpinBox.h"
#include "properties/MySpinBox.h"
#include "properties/PropertyBase.h"

// What the seal's text page and the text element's page share: the one text they edit, its
// font, box and glyph size, stroke and style switches, the edits of those, and the text's undo
// snapshot. Each page places the controls in its own order and adds its own.
class TextPage : public PropertyBase
{
    Q_OBJECT
public:
    void forgetBinding() override;

public slots:
    void OnChangeFont(QFont font);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeZiWidth(double dZiWidth);
    void OnChangeZiHeight(double dZiHeight);
    void OnChangePenWidth(double dWidth);
    void OnHollow(bool bCheck);
    void OnXieTi(bool bCheck);
    void OnXiPenWidth(bool bCheck);
    void OnLetToRight(bool bCheck);

protected:
    explicit TextPage(QWidget* parent);

    // "文字尺寸[mm]": box width and height, glyph width and height.
    void addSizeSection(QBoxLayout* layout);
    // "增补属性[mm/度]" with its stroke and wrap-angle rows; the page adds the switches.
    void addExtraSection(QBoxLayout* layout);
    // Fills the controls this class owns from the text; the caller holds a Filling guard.
    void showText(const CWenZi& text);

    enum Glyphs
    {
        KeepsGlyphs,
        MovesGlyphs
    };
    // The tail of every text edit: a change that moves the glyphs has the layout made again at
    // the next paint; then the document calls and the text's flag.
    void textEdited(Glyphs glyphs);
    // An edit that writes one field of the text.
    template <class T, class V> void setField(T CWenZi::*field, V value, Glyphs glyphs)
    {
        if (!canEdit(pWenZi))
            return;
        pWenZi->*field = value;
        textEdited(glyphs);
    }

    PropertyTitle contentTitle, sizeTitle, extraTitle;
    QFontComboBox fontCombo;
    MyQLabel widthLabel, heightLabel, ziWidthLabel, ziHeightLabel, penLabel, angleLabel;
    MyDoubleSpinBox widthSpin, heightSpin, ziWidthSpin, ziHeightSpin, penSpin;
    MySpinBox angleSpin;
    QCheckBox hollowCheck, xieTiCheck, xiPenCheck, artAtTopCheck, leftToRightCheck;

    CWenZi* pWenZi = nullptr;  // not owned
    CWenZi oldWenZi = CWenZi::standard();
    bool bWenZiChanged = false;

private:
    // The document calls after an edit; the element page names its element directly.
    virtual void markEdited() { editDone(pWenZi); }
};
