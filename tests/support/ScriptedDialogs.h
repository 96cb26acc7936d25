#pragma once

#include <QColor>
#include <QList>
#include <QMessageBox>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>

#include "model/SealDialogs.h"

// A dialog seam that answers from queues and records what was asked. Installs itself while
// it lives. An empty queue answers "cancel": an empty file name, "否" (Cancel where the
// question offers it), an invalid colour, no menu entry, a rejected dialog.
class ScriptedDialogs : public SealDialogs
{
public:
    ScriptedDialogs() { SealDialogs::install(this); }
    ~ScriptedDialogs() override { SealDialogs::install(nullptr); }

    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    // One answer to a question: true is "是", false is "否", or SealDialogs::Cancel (Escape or
    // the box's close button), which a plain yes-or-no question takes as "否".
    struct Reply
    {
        Reply(bool yes) : answer(yes ? SealDialogs::Yes : SealDialogs::No) {}
        Reply(SealDialogs::Answer a) : answer(a) {}
        SealDialogs::Answer answer;
    };

    QQueue<QString> openFiles;
    QQueue<QString> saveFiles;
    QQueue<Reply> answers;
    QQueue<QColor> colors;
    // Chooses the menu entry by its text; empty chooses nothing.
    QQueue<QString> menuChoices;
    // Each dialog run pops one handler, which may fill the dialog and returns its result.
    QQueue<std::function<int(QDialog*)>> dialogHandlers;

    // Runs as each question is asked, with the widget it is asked over, before it is answered.
    std::function<void(QWidget* parent)> onQuestion;

    QList<Message> questions;
    QList<Message> messages;
    QStringList fileCaptions;
    QStringList fileDirs;
    QStringList saveFilters;  // the filter of each save dialog, in order
    QList<QStringList> menusShown;  // entry texts of each menu shown
    int dialogsRun = 0;

    QString getOpenFileName(QWidget*, const QString& caption, const QString& dir, const QString&) override;
    QString getSaveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter) override;
    bool askYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) override;
    SealDialogs::Answer askYesNoCancel(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                       const QString& text) override;
    void showMessage(QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text) override;
    QColor getColor(const QColor& initial, QWidget*, const QString&) override;
    QAction* execMenu(QMenu* menu, const QPoint&) override;
    int execDialog(QDialog* dialog) override;
};
