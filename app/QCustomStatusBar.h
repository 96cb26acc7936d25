#pragma once

#include <QPointF>
#include <QSizeF>
#include <QStatusBar>
#include <QString>

class CMyMdiSubWindow;
class QLabel;

// The main window's status bar: pointer position, page size, save state and printer of the
// active document, or the company and product lines while no document is open. A fixed row
// of labels between two end caps that change sides with the window's maximised state.
class QCustomStatusBar : public QStatusBar
{
public:
    // Label positions, left to right; the last two stand on the right as permanent widgets.
    enum Label {
        LeftCap = 0,
        XIcon, XText,
        YIcon, YText,
        PageIcon, PageText,
        SaveIcon, SaveText,
        PrinterIcon, PrinterText,
        Language,
        RightCap,
        LabelCount
    };

    explicit QCustomStatusBar(QWidget* parent);

    // The document's state, or the no-document lines when w is null.
    void showDocStatus(CMyMdiSubWindow* w);
    // Pointer position in scene units (0.01 mm).
    void setMousePos(QPointF pt);
    // Page size in scene units (0.01 mm).
    void setPageSizeText(QSizeF s);
    void setSaveStatus(bool saved);
    // Stores the name; shows it at once only when show is set (otherwise at the next
    // showDocStatus with a document).
    void setPrinterName(QString name, bool show);
    void showMax(bool maximized);

    QLabel* label(int index) const { return labels[index]; }
    QString printerName() const { return strPrinterName; }

private:
    void initUI();
    void setPicture(int index, const QString& path);

    QString strPrinterName;
    QLabel* labels[LabelCount] = {};
};
