#pragma once

#include <QPointer>
#include <QToolBar>

class CMyMdiSubWindow;
class CSealBase;
class QCheckBox;
class QGraphicsItem;
class QLabel;
class QSpinBox;

// The quick-property toolbar of the single selected seal (second toolbar row): rotation, blur,
// yang face, star, icon, mirror and emboss, each written straight into the seal. The edits
// mark the document modified but make no undo record. The main window tells the toolbar which
// document is active and what is selected.
class CToolBarInMenu : public QToolBar
{
    Q_OBJECT
public:
    CToolBarInMenu();

    // Remembers the document (or none) and loads its single selected item.
    void OnSubWindowActivated(CMyMdiSubWindow* window);
    // Loads the item: a seal is shown and edited, anything else (none, a group) disables the
    // controls, which keep their last values. Loading writes nothing back to the seal.
    void OnCurSelectedSeal(QGraphicsItem* item);

    CMyMdiSubWindow* document() const { return pWindow; }
    CSealBase* seal() const { return pSeal; }

    QSpinBox* rotationBox() const { return rotateBox; }
    QSpinBox* blurBox() const { return moHuBox; }
    QCheckBox* yangBox() const { return yangCheck; }
    QCheckBox* starBox() const { return starCheck; }
    QCheckBox* iconBox() const { return iconCheck; }
    QCheckBox* mirrorBox() const { return mirrorCheck; }
    QCheckBox* embossBox() const { return embossCheck; }

private slots:
    void OnChangeRotate(int iNewVal);
    void OnChangeMoHu(int iMoHu);
    void OnChangeYang(bool checked);
    void OnIconStar(bool checked);
    void OnHasIcon(bool checked);
    void OnChangeMirror(bool checked);
    void OnEmboss(bool bChecked);

private:
    void initSignalSlot();
    // The seven controls in toolbar order.
    QList<QWidget*> controls() const;
    // The editing protocol after a change: the document is marked modified and repainted.
    void finishEdit();
    // Calls the setter on the seal, if one is loaded, and finishes the edit.
    template <typename T>
    void applyToSeal(void (CSealBase::*setter)(T), T value);

    // The controls belong to the toolbar.
    QLabel* rotateLabel = nullptr;
    QSpinBox* rotateBox = nullptr;
    QLabel* moHuLabel = nullptr;
    QSpinBox* moHuBox = nullptr;
    QCheckBox* yangCheck = nullptr;
    QCheckBox* starCheck = nullptr;
    QCheckBox* iconCheck = nullptr;
    QCheckBox* mirrorCheck = nullptr;
    QCheckBox* embossCheck = nullptr;
    QPointer<CMyMdiSubWindow> pWindow;
    // The seal lives in pWindow's scene; it is forgotten when that document goes.
    CSealBase* pSeal = nullptr;
    QMetaObject::Connection windowGone;
};
