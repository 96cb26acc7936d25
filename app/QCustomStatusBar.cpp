/*
 * Keeps a row of labels showing the state of a document. The constructor creates the labels and
 * then fills in the no-document lines; showDocStatus later rewrites the row as a whole, while the
 * smaller setters each refresh one part between such calls.
 */
#include "app/QCustomStatusBar.h"

#include <QLabel>
#include <QPixmap>

#include "document/CMyMdiSubWindow.h"
#include "model/SealPlatform.h"

namespace {
const QString kRes = QStringLiteral(":/statusBar/rc/statusBar/");
}

QCustomStatusBar::QCustomStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    initUI();
    showDocStatus(nullptr);
}

void QCustomStatusBar::initUI()
{
    // Every label must exist before the calls below, since setPicture and the setters use the
    // pointers unchecked.
    for (int i = 0; i < LabelCount; ++i)
        labels[i] = new QLabel(this);
    labels[XText]->setStyleSheet(QStringLiteral("color:red;"));
    labels[YText]->setStyleSheet(QStringLiteral("color:red;"));
    labels[PageText]->setStyleSheet(QStringLiteral("color:blue;"));
    labels[SaveText]->setStyleSheet(QStringLiteral("color:green;"));
    labels[PrinterText]->setStyleSheet(QStringLiteral("color:blue;"));
    labels[Language]->setText(QStringLiteral("简体中文"));
    // The caps start as showMax(true) would set them.
    setPicture(LeftCap, kRes + QStringLiteral("right.png"));
    setPicture(RightCap, kRes + QStringLiteral("left.png"));

    // The loop relies on the enum order: a label placed between LeftCap and PrinterText joins the
    // left row by itself, while one placed after PrinterText needs its own call.
    for (int i = LeftCap; i <= PrinterText; ++i)
        addWidget(labels[i], 0);
    addPermanentWidget(labels[Language], 0);
    addPermanentWidget(labels[RightCap], 0);
}

void QCustomStatusBar::setPicture(int index, const QString& path)
{
    labels[index]->setPixmap(QPixmap::fromImage(loadSealPicture(path)));
}

void QCustomStatusBar::showDocStatus(CMyMdiSubWindow* w)
{
    if (!w) {
        setPicture(XIcon, kRes + QStringLiteral("eye.png"));
        labels[XText]->setText(QStringLiteral("江北青禾应用软件公司"));
        setPicture(YIcon, kRes + QStringLiteral("soft.png"));
        labels[YText]->setText(QStringLiteral("墨岚工坊13.0"));
        return;
    }
    setPicture(XIcon, kRes + QStringLiteral("x.png"));
    labels[XText]->setText(QStringLiteral("0.00mm"));
    // The minimum width keeps the labels to the right from shifting as short coordinates change
    // length.
    labels[XText]->setMinimumWidth(70);
    setPicture(YIcon, kRes + QStringLiteral("y.png"));
    labels[YText]->setText(QStringLiteral("0.00mm"));
    labels[YText]->setMinimumWidth(70);
    setPicture(PageIcon, kRes + QStringLiteral("page.png"));
    labels[PageText]->setText(QStringLiteral("0.00mm x 0.00mm"));
    setPicture(SaveIcon, kRes + QStringLiteral("save.png"));
    setPicture(PrinterIcon, kRes + QStringLiteral("printer.png"));
    labels[PrinterText]->setText(strPrinterName);
    // These two calls replace the placeholder size and set the save text from the document itself.
    setPageSizeText(w->getPageSize());
    setSaveStatus(!w->docIsModify());
}

void QCustomStatusBar::setMousePos(QPointF pt)
{
    // Dividing by 100 turns 0.01 mm units into millimetres, and the field is padded to seven
    // characters: 1234 becomes 12.34 with two leading spaces.
    labels[XText]->setText(QString::asprintf("%7.2f", pt.x() / 100) + QStringLiteral("mm"));
    labels[YText]->setText(QString::asprintf("%7.2f", pt.y() / 100) + QStringLiteral("mm"));
}

void QCustomStatusBar::setPageSizeText(QSizeF s)
{
    // A page of 21000 by 29700 units reads as 210.00mm x 297.00mm, each number padded to seven
    // characters.
    labels[PageText]->setText(QString::asprintf("%7.2fmm", s.width() / 100) +
                              QString::asprintf(" x %7.2fmm", s.height() / 100));
}

void QCustomStatusBar::setSaveStatus(bool saved)
{
    if (saved) {
        labels[SaveText]->setStyleSheet(QStringLiteral("color:green;"));
        labels[SaveText]->setText(QStringLiteral("Saved!"));
    } else {
        labels[SaveText]->setStyleSheet(QStringLiteral("color:red;"));
        labels[SaveText]->setText(QStringLiteral("Modied!"));
    }
}

void QCustomStatusBar::setPrinterName(QString name, bool show)
{
    // The name is kept even when not shown, because showDocStatus reads it from here.
    strPrinterName = name;
    if (show)
        labels[PrinterText]->setText(strPrinterName);
}

void QCustomStatusBar::showMax(bool maximized)
{
    // The parentheses are needed: + binds tighter than ?:, so without them the path would be
    // joined to the flag.
    setPicture(LeftCap, kRes + (maximized ? QStringLiteral("right.png") : QStringLiteral("left.png")));
    setPicture(RightCap, kRes + (maximized ? QStringLiteral("left.png") : QStringLiteral("right.png")));
}
