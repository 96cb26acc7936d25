#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QString>

#include "app/DpiChoice.h"

class QGroupBox;

// The options of the Word, Excel and PowerPoint exports: the resolution the seal is rendered
// at. The transparency and do-not-show boxes are shown with their defaults; the export always
// sends a transparent picture and shows this dialog every time.
class InfaceBase : public QDialog
{
    Q_OBJECT
public:
    InfaceBase(QWidget* parent, QString title);
    ~InfaceBase() override;

    // Shows both resolutions beside the choice and starts the output at the printer's.
    void setDpiValue(double screenDpi, int printerDpi);
    int getOuputDpi() const;

    // The controls, for those who inspect or drive the dialog.
    QSpinBox* dpiSpinBox() { return &m_dpi.dpiSpin; }
    QCheckBox* transparentBox() { return &m_transparentBox; }
    QCheckBox* noMoreBox() { return &m_noMoreBox; }
    QPushButton* okButton() { return &m_okBtn; }
    QPushButton* cancelButton() { return &m_cancelBtn; }
    QLabel* screenDpiLabel() { return &m_dpi.screenDpiLabel; }
    QLabel* printerDpiLabel() { return &m_dpi.printerDpiLabel; }

private slots:
    void OnOkbtn();
    void OnCancebtn();

private:
    DpiChoice m_dpi;
    QPushButton m_okBtn;
    QGroupBox* m_groupBox = nullptr;  // owned by the dialog through its layout
    QCheckBox m_transparentBox;
    QCheckBox m_noMoreBox;
    QPushButton m_cancelBtn;
};
