#pragma once

#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>

#include "model/CBianMa.h"
#include "properties/MyDoubleSpinBox.h"
#include "properties/PropertyBase.h"

// The code page: the row of small code characters along the main frame, its font, text, glyph
// size, how far round or along the frame it runs, its distance from the frame, stroke and style.
// All changes of a stay become one undo step when it is left.
class BianMaProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit BianMaProperty(QWidget* parent = nullptr);

    // The load operation (from the tree) and the dialog's refresh: binds the seal (null binds
    // nothing) and fills; a kind without a code ring leaves the controls as they are.
    void reFresh(CSealBase* seal) override;

    void saveInitValue() override;
    void pageSheZhiFinish() override;

    // Which of the rows that depend on the seal are shown.
    bool angleRowShown() const { return !angleSpin.isHidden(); }
    bool lengthRowShown() const { return !longSpin.isHidden(); }
    bool offsetRowShown() const { return !offsetSpin.isHidden(); }

public slots:
    void OnChangeFont(QFont font);
    void OnChangeStr(QString text);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeAngle(int iAngle);
    void OnChangeLong(double dLong);
    void OnChangeOffsetValue(double dOffset);
    void OnChangePenWidth(double dWidth);
    void OnHollow(bool bHollow);
    void OnXieTi(bool bXieTi);
    void OnAtKuang(bool bAtKuang);
    void OnAtTop(bool bAtShangBu);

private:
    void initConnect();
    // The bound seal's code ring when an edit may write into it, else null.
    CBianMa* editableCode() const;
    // Writes one field of the code ring, then the editing tail.
    template <class T> void editCode(T CBianMa::*field, T value);

    PropertyTitle contentTitle, sizeTitle, moreTitle;
    QLabel fontLabel;
    QFontComboBox fontCombo;
    QLineEdit textEdit;
    MyQLabel widthLabel, heightLabel, angleLabel, longLabel, offsetLabel, penWidthLabel;
    MyDoubleSpinBox widthSpin, heightSpin, longSpin, offsetSpin, penWidthSpin;
    MySpinBox angleSpin;  // whole degrees
    QCheckBox hollowCheck, xieTiCheck, atKuangCheck, atTopCheck;

    CBianMa oldBianMa = CBianMa(QString(), QString(), 0, 0, 0, 0, 0, 0, false, false, false, false);
    bool bBianMaChanged = false;
};
