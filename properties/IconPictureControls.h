#pragma once

#include <QCheckBox>
#include <QWidget>
#include <functional>

#include "properties/MyDoubleSpinBox.h"
#include "properties/MyQLabel.h"
#include "properties/MySpinBox.h"
#include "properties/PropertyTitle.h"

class CIcon;

// The texture-line and colour controls of an icon's picture ("图符纹线[mm/条]" and "色彩属性"),
// shown by the icon page and by the image-element page, which both edit a CIcon with them.
//
// The page that shows them binds the icon and keeps the editing protocol: setEditor() says how
// the controls reach the bound icon and what follows each write, and the page's fill calls
// fill() inside its own Filling guard.
class IconPictureControls : public QWidget
{
    Q_OBJECT
public:
    explicit IconPictureControls(QWidget* parent = nullptr);

    // `target` gives the icon an edit writes into, or null when the page may not edit now (it is
    // filling, or nothing is bound); `edited` runs after every write (the page's editing tail:
    // the document calls, then its modified flag).
    void setEditor(std::function<CIcon*()> target, std::function<void()> edited);
    // Texture-line width and count refuse values below 0 (the icon page does; the image page
    // keeps the boxes' full ranges).
    void setNonNegative();
    // Shows the icon's settings; writes nothing. The caller holds its page's Filling guard.
    void fill(const CIcon& icon);

    MyDoubleSpinBox wenXianWidthSpin;  // mm
    MySpinBox wenXianNumSpin;
    QCheckBox zhiXianCheck;
    QCheckBox colorFromPenCheck;
    QCheckBox whiteToTransCheck;

public slots:
    void OnChangeWenXianLineWidth(double dWidth);
    void OnChangeWenXianNum(int iNum);
    void OnZhiXian(bool bZhiXian);
    void OnColorFromPen(bool bFromPen);
    void OnWhiteToTrans(bool bWhiteToTrans);

private:
    // Writes into the icon the page lets the controls edit, then runs the page's editing tail;
    // nothing when the page may not edit now.
    template <class Write> void editIcon(Write write) const
    {
        CIcon* icon = target ? target() : nullptr;
        if (!icon)
            return;
        write(*icon);
        if (edited)
            edited();
    }

    PropertyTitle wenXianTitle;
    MyQLabel wenXianWidthLabel;
    MyQLabel wenXianNumLabel;
    PropertyTitle colourTitle;
    std::function<CIcon*()> target;
    std::function<void()> edited;
};
