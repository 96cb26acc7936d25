#pragma once

#include <QColor>
#include <QFont>
#include <QToolBar>

class QComboBox;
class QMdiSubWindow;

// The font, zoom and colour toolbar (second toolbar row). It shows the active document's
// zoom factor and the colour new drawing elements take, and reports what the user picks.
class CToolBar2 : public QToolBar
{
    Q_OBJECT
public:
    CToolBar2();

    // Shows the document's zoom factor in the zoom box; disables the box without a document.
    void OnSubWindowActivated(QMdiSubWindow* window);

    QColor getColor() const { return color; }
    void setColor(QColor c);
    bool isFontOnlyChinese() const { return bFontOnlyChinese; }
    // Sets the Chinese-only filter as a click on its box does (emits onChangeListFont).
    void setFontOnlyChinese(bool bChinese);

    QComboBox* zoomBox() const { return scaleBox; }

signals:
    void changeColor();
    void onChangeListFont(bool bChinese);
    void changeFont(const QFont& font);
    void changeScaleValue(float fScale);

public slots:
    void OnClickColorBtn();
    void OnOnlyChineseFont(bool bChinese);
    void OnFontChange(const QFont& font);
    void OnScaleIndexChange(int index);

private:
    QComboBox* scaleBox = nullptr;
    QColor color = QColor(255, 0, 0);
    bool bFontOnlyChinese = false;
};
