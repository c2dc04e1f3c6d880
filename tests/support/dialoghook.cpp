/*
 * Polls for the active modal dialog and hands it to the oldest queued answer. answerNext() queues
 * a function and sees that a single-shot timer is running; since exec() runs an event loop of its
 * own, poll() fires inside it, records the dialog, runs the function and starts the next timer
 * while answers remain. All of this shares one State, which outlives a test until reset() clears
 * its queue and its record.
 */
#include "dialoghook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace DialogHook {
namespace {

const int kPollInterval = 10;

struct State {
    QList<std::function<void(QDialog *)>> answers;
    QList<Seen> seen;
    // A QPointer turns null when the dialog is deleted, so a later dialog at the same address is
    // not taken for the old one.
    QPointer<QDialog> lastAnswered;
    QDeadlineTimer deadline;
    bool flagPolling = false;
    int timeoutMs = 5000;
};

State &state()
{
    static State s;
    return s;
}

QString plainText(const QString &p_text)
{
    // Drops every "&": "&OK" becomes "OK", while "Save && quit" keeps both spaces and no "&".
    return QString(p_text).remove('&');
}

Seen describe(QDialog *p_dialog)
{
    Seen seen;
    seen.className = p_dialog->metaObject()->className();
    seen.title = p_dialog->windowTitle();
    seen.geometry = p_dialog->frameGeometry();
    if (auto *box = qobject_cast<QMessageBox *>(p_dialog)) {
        seen.text = box->text();
    } else {
        QStringList texts;
        for (QLabel *label : p_dialog->findChildren<QLabel *>())
            if (label->isVisibleTo(p_dialog) && !label->text().isEmpty())
                texts << label->text();
        seen.text = texts.join('\n');
    }
    for (QAbstractButton *button : p_dialog->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(p_dialog))
            seen.buttons << plainText(button->text());
    return seen;
}

QDialog *dialogToAnswer()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return nullptr;
    // The one just answered may still be closing.
    if (dialog == state().lastAnswered)
        return nullptr;
    return dialog;
}

void poll()
{
    State &s = state();
    s.flagPolling = false;
    if (s.answers.isEmpty())
        return;
    // Once hidden, the same dialog object may be shown again and take another answer.
    if (s.lastAnswered && !s.lastAnswered->isVisible())
        s.lastAnswered = nullptr;
    if (QDialog *dialog = dialogToAnswer()) {
        // The answer is taken and the dialog described before the action runs, because the action
        // closes the dialog and may cause its deletion.
        const auto action = s.answers.takeFirst();
        s.seen.append(describe(dialog));
        s.lastAnswered = dialog;
        s.deadline.setRemainingTime(s.timeoutMs);
        action(dialog);
    } else if (s.deadline.hasExpired()) {
        qWarning("DialogHook: no modal dialog opened in time; answer dropped");
        s.answers.removeFirst();
        s.deadline.setRemainingTime(s.timeoutMs);
    }
    if (!s.answers.isEmpty()) {
        s.flagPolling = true;
        QTimer::singleShot(kPollInterval, qApp, &poll);
    }
}

void enqueue(std::function<void(QDialog *)> p_action)
{
    State &s = state();
    // The wait starts here only for the first in the queue; poll() restarts it for the others.
    // With 5000 ms, two answers and no dialog, they are dropped after about 5 and 10 seconds.
    if (s.answers.isEmpty())
        s.deadline.setRemainingTime(s.timeoutMs);
    s.answers.append(std::move(p_action));
    if (!s.flagPolling) {
        s.flagPolling = true;
        QTimer::singleShot(kPollInterval, qApp, &poll);
    }
}

} // namespace

void answerNext(Answer p_answer)
{
    enqueue([p_answer](QDialog *dialog) {
        if (p_answer == Accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

void answerNext(const QString &p_button)
{
    enqueue([p_button](QDialog *dialog) {
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->isVisibleTo(dialog)
                && (plainText(button->text()) == p_button || button->objectName() == p_button)) {
                button->click();
                return;
            }
        }
        qWarning("DialogHook: no button \"%s\"; dialog rejected", qPrintable(p_button));
        // Without this the dialog would stay open and the code under test would not return from
        // exec().
        dialog->reject();
    });
}

void answerNext(std::function<void(QDialog *)> p_action)
{
    enqueue(std::move(p_action));
}

int pending()
{
    return state().answers.size();
}

QList<Seen> seen()
{
    return state().seen;
}

void reset()
{
    // The waiting time stays as set. A timer already running is left alone: it serves answers
    // queued in the meantime, or finds none and ends.
    State &s = state();
    s.answers.clear();
    s.seen.clear();
    s.lastAnswered = nullptr;
}

void setTimeout(int p_ms)
{
    // A wait already running keeps its old limit; the new one counts from the next restart of the
    // deadline.
    state().timeoutMs = p_ms;
}

} // namespace DialogHook
