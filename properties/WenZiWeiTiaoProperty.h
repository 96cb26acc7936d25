#pragma once

#include <QListWidget>

#include "model/CWenZiPt.h"
#include "properties/MyDoubleSpinBox.h"
#include "properties/PropertyBase.h"

class CWenZi;

// The glyph fine-tune page: one row per character of a text; the current row's offset, size,
// tilt and stroke thickening, and for a ring text the rotation of the whole text. Each glyph
// edited becomes one undo step when its row is left, the rotation one when the page is left.
class WenZiWeiTiaoProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit WenZiWeiTiaoProperty(QWidget* parent = nullptr);

    // The load operation from the tree: binds the text, lists its characters, takes the entry
    // snapshot and clears the flags. The dialog's refresh gives this page only
    // PropertyBase::reFresh.
    void OnSelected(CWenZi* text);
    void forgetBinding() override;
    // Fills the number boxes from the text and the current placement.
    void setDlgValue();

    void saveInitValue() override {}
    void pageSheZhiFinish() override;
    void beginNewStep() override;

    CWenZi* boundText() const { return pWenZi; }
    int currentIndex() const { return iCurIndex; }
    QListWidget* glyphList() { return &listWidget; }
    bool rotationRowShown() const { return !jiaoSpin.isHidden(); }

public slots:
    void OnChangeWeiTiaoZi(int index);
    void OnChangeWenZiJiao(double dJiao);
    void OnChangeXoffset(double dXoffset);
    void OnChangeYoffset(double dYoffset);
    void OnChangeZiWidth(double dWidth);
    void OnChangeZiHeight(double dHeight);
    void OnChangeZiJiao(double dJiao);
    void OnChangePenWidth(double dWidth);

private:
    void initConnect();
    // The placement behind row index, or null: a text not laid out yet (or laid out with fewer
    // glyphs than it has characters) has rows without a placement, which nothing reads or writes.
    CWenZiPt* placement(int index) const;
    // The current row's placement when an edit may write into it.
    CWenZiPt* editablePlacement() const;
    void glyphEdited();

    PropertyTitle pageTitle, jiaoTitle, posTitle, sizeTitle, tiltTitle, penTitle;
    QListWidget listWidget;
    MyQLabel jiaoLabel, xLabel, yLabel, widthLabel, heightLabel, tiltLabel, penLabel;
    MyDoubleSpinBox jiaoSpin, xSpin, ySpin, widthSpin, heightSpin, tiltSpin, penSpin;

    CWenZi* pWenZi = nullptr;  // not owned
    int iCurIndex = 0;
    CWenZiPt oldWenZiPt;
    double oldWenZiJiao = 0;
    bool bWenZiJiaoChanged = false;
    bool bWenZiPtChanged = false;
};
