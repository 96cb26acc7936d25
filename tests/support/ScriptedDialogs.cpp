/*
 * Answers the program's dialogs from queues filled by the test, so that no window waits for a
 * user. Each call first records what was asked, where there is a record for it, and then takes the
 * next scripted answer. An empty queue acts like a user who cancels, so unscripted dialogs change
 * nothing.
 */
#include "ScriptedDialogs.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

QString ScriptedDialogs::getOpenFileName(QWidget*, const QString& caption, const QString& dir, const QString&)
{
    fileCaptions << caption;
    fileDirs << dir;
    return openFiles.isEmpty() ? QString() : openFiles.dequeue();
}

QString ScriptedDialogs::getSaveFileName(QWidget*, const QString& caption, const QString& dir,
                                         const QString& filter)
{
    fileCaptions << caption;
    fileDirs << dir;
    saveFilters << filter;
    return saveFiles.isEmpty() ? QString() : saveFiles.dequeue();
}

bool ScriptedDialogs::askYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    questions.append({icon, title, text});
    // The hook runs before the answer is dequeued, so it can inspect the program while the
    // question is open or still queue the answer.
    if (onQuestion)
        onQuestion(parent);
    // No, Cancel and a missing answer all count as false.
    return !answers.isEmpty() && answers.dequeue().answer == SealDialogs::Yes;
}

SealDialogs::Answer ScriptedDialogs::askYesNoCancel(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                    const QString& text)
{
    questions.append({icon, title, text});
    if (onQuestion)
        onQuestion(parent);
    return answers.isEmpty() ? SealDialogs::Cancel : answers.dequeue().answer;
}

void ScriptedDialogs::showMessage(QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    messages.append({icon, title, text});
}

QColor ScriptedDialogs::getColor(const QColor&, QWidget*, const QString&)
{
    return colors.isEmpty() ? QColor() : colors.dequeue();
}

QAction* ScriptedDialogs::execMenu(QMenu* menu, const QPoint&)
{
    QStringList texts;
    const QList<QAction*> actions = menu ? menu->actions() : QList<QAction*>();
    for (QAction* a : actions)
        texts << a->text();
    menusShown.append(texts);
    const QString choice = menuChoices.isEmpty() ? QString() : menuChoices.dequeue();
    if (choice.isEmpty())
        return nullptr;
    for (QAction* a : actions) {
        // A disabled entry cannot be chosen, as in a real menu. The action is triggered before it
        // is returned, so its slots have already run when the caller sees it.
        if (a->text() == choice && a->isEnabled()) {
            a->trigger();
            return a;
        }
    }
    return nullptr;
}

int ScriptedDialogs::execDialog(QDialog* dialog)
{
    ++dialogsRun;
    if (dialogHandlers.isEmpty())
        return QDialog::Rejected;
    // The handler leaves the queue before it runs, so a dialog opened from inside it takes the
    // next handler.
    return dialogHandlers.dequeue()(dialog);
}
