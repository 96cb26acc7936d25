#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QToolBar>

class MyColorBtn;
class QCheckBox;
class QComboBox;
class QFontComboBox;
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

    // Shows the face a text stored with that font name is drawn in (the substitute of a Windows
    // name such as "宋体"), or no family when the box does not list that face. Reports no choice:
    // the selection keeps its stored name.
    void showFamily(const QString& storedFamily);

    QColor getColor() const;
    void setColor(QColor c);
    bool isFontOnlyChinese() const;
    // Sets the Chinese-only box and filters the font list as a click on the box does (emits
    // onChangeListFont).
    void setFontOnlyChinese(bool bChinese);

    // The families that can write Simplified Chinese.
    static QList<QString> getChinsesFontName();
    // Whether the family is one of them (exact, case-sensitive), as the toolbar read them.
    bool containsChinese(const QString& family) const;

    QFontComboBox* fontBox() const { return fontCombo; }
    QCheckBox* chineseOnlyBox() const { return chineseCheck; }
    QComboBox* zoomBox() const { return scaleBox; }
    MyColorBtn* colorButton() const { return colorBtn; }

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
    // The widgets belong to the toolbar.
    QFontComboBox* fontCombo = nullptr;
    QCheckBox* chineseCheck = nullptr;
    QComboBox* scaleBox = nullptr;
    MyColorBtn* colorBtn = nullptr;
    QList<QString> chineseFonts;  // read once, when the toolbar is made
};
