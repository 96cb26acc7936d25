#pragma once

#include <QColor>
#include <QMessageBox>
#include <QPoint>
#include <QString>

class QAction;
class QDialog;
class QMenu;
class QWidget;

// Every modal dialog, question box, message box and popup menu of the program goes through
// this one seam, so that tests can answer them without a nested event loop. The program uses
// the Qt implementation; tests install a scripted one (tests/support/ScriptedDialogs.h).
class SealDialogs
{
public:
    virtual ~SealDialogs() = default;

    // The seam in use; the Qt one unless a test installed another.
    static SealDialogs& instance();
    // Installs d (not owned); null restores the Qt implementation.
    static void install(SealDialogs* d);

    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    // A question with the buttons "是" and "否"; true only when the user chose "是"
    // (closing the box counts as no).
    virtual bool askYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                          const QString& text) = 0;
    enum Answer { Yes, No, Cancel };
    // A question that guards unsaved work, with the same two buttons: only "否" lets the work
    // go; Escape and the box's own close button answer Cancel, so nothing is lost by them.
    virtual Answer askYesNoCancel(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                  const QString& text) = 0;
    virtual void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                             const QString& text) = 0;
    // An invalid colour when cancelled.
    virtual QColor getColor(const QColor& initial, QWidget* parent, const QString& title) = 0;
    // The chosen entry of a popup menu, or null.
    virtual QAction* execMenu(QMenu* menu, const QPoint& globalPos) = 0;
    // Runs a modal dialog (print, page setup, the program's own dialogs); QDialog::DialogCode.
    virtual int execDialog(QDialog* dialog) = 0;
};

// The real dialogs.
class QtSealDialogs : public SealDialogs
{
public:
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    bool askYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) override;
    Answer askYesNoCancel(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                          const QString& text) override;
    void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) override;
    QColor getColor(const QColor& initial, QWidget* parent, const QString& title) override;
    QAction* execMenu(QMenu* menu, const QPoint& globalPos) override;
    int execDialog(QDialog* dialog) override;
};
