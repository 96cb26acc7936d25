/*
 * Puts the program's modal questions behind one replaceable object. Callers go through instance(),
 * which returns the installed object or else the built-in Qt one, whose methods block until the
 * user answers. The choice sits in one global pointer that owns nothing, so an installed object
 * must stay alive until install() replaces it.
 */
#include "model/SealDialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace {
SealDialogs* g_installed = nullptr;

// Qt's box treats Escape and its close button as a click on "否" (its one NoRole button);
// here both close the box with no button clicked.
class CancellableQuestion : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            // reject() ends exec() without a click, so clickedButton() stays null.
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    // QMessageBox::closeEvent would record the escape button as clicked, so the call goes straight
    // to QDialog.
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};
}  // namespace

SealDialogs& SealDialogs::instance()
{
    // Built on the first call, even when another object is installed.
    static QtSealDialogs qtDialogs;
    return g_installed ? *g_installed : qtDialogs;
}

void SealDialogs::install(SealDialogs* d)
{
    g_installed = d;
}

QString QtSealDialogs::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString QtSealDialogs::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

bool QtSealDialogs::askYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
    box.exec();
    // For buttons added by role exec() returns an opaque value, so the clicked pointer decides.
    // Escape counts as a click on "否" here and gives false.
    return box.clickedButton() == yes;
}

SealDialogs::Answer QtSealDialogs::askYesNoCancel(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                  const QString& text)
{
    CancellableQuestion box(icon, title, text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
    box.exec();
    if (box.clickedButton() == yes)
        return Yes;
    // After Escape or the close button the pointer is null and matches neither button, which
    // leaves Cancel.
    return box.clickedButton() == no ? No : Cancel;
}

void QtSealDialogs::showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

QColor QtSealDialogs::getColor(const QColor& initial, QWidget* parent, const QString& title)
{
    return QColorDialog::getColor(initial, parent, title);
}

QAction* QtSealDialogs::execMenu(QMenu* menu, const QPoint& globalPos)
{
    return menu ? menu->exec(globalPos) : nullptr;
}

int QtSealDialogs::execDialog(QDialog* dialog)
{
    // A null dialog counts as rejected, just as a null menu in execMenu counts as nothing chosen.
    return dialog ? dialog->exec() : QDialog::Rejected;
}
