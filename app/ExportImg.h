#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QString>

#include "app/DpiChoice.h"

// The options of "导出印章图像...": output resolution, clipboard or file, antialiasing and the
// file format. It only collects them; the caller reads the accessors after exec().
class ExportImg : public QDialog
{
    Q_OBJECT
public:
    explicit ExportImg(QWidget* parent);
    ~ExportImg() override;

    // Shows both resolutions beside the choice and starts the output at the printer's.
    void setDpiValue(double screenDpi, int printerDpi);
    int getImgDpi() const;
    bool bExportToClipBoard() const;
    bool bUseAnti() const;
    // After OK: "ClipBoard" or the save filter of the chosen format, e.g. "图像文件(*.png)".
    QString strImgFormat() const;

    // The controls, for those who inspect or drive the dialog.
    QSpinBox* dpiSpinBox() { return &m_dpi.dpiSpin; }
    QCheckBox* clipBoardBox() { return &m_clipBoardBox; }
    QCheckBox* antiBox() { return &m_antiBox; }
    QLineEdit* formatEdit() { return &m_formatEdit; }
    QListWidget* formatList() { return &m_formatList; }
    QPushButton* okButton() { return &m_okBtn; }
    QPushButton* cancelButton() { return &m_cancelBtn; }
    QLabel* screenDpiLabel() { return &m_dpi.screenDpiLabel; }
    QLabel* printerDpiLabel() { return &m_dpi.printerDpiLabel; }

private slots:
    void OnOkbtn();
    void OnCancebtn();
    void OnItemSelectionChange();
    void OnExportClipBoard(bool bClipBoard);

private:
    void initListWidget();

    QGroupBox m_groupBox;
    DpiChoice m_dpi;  // after the group box, which holds its row
    QString m_format;
    QCheckBox m_clipBoardBox;
    QCheckBox m_antiBox;
    QLineEdit m_formatEdit;
    QListWidget m_formatList;
    QPushButton m_okBtn;
    QPushButton m_cancelBtn;
};
