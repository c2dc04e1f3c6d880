#pragma once
// Answers modal dialogs and message boxes from a single-shot timer, so that
// a test can run code that calls exec(). Each answerNext() call answers one
// dialog, in the order given; what was seen is kept for the test to check.
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;

namespace DialogHook {

enum Answer { Accept, Reject };

struct Seen {
    QString className;
    QString title;       // window title
    QString text;        // message box text, or the texts of the visible labels joined by "\n"
    QStringList buttons; // texts of the visible buttons
    QRect geometry;      // frame geometry on screen
};

// Accepts or rejects the next modal dialog.
void answerNext(Answer p_answer);
// Clicks the visible button of the next modal dialog whose text (without
// "&") or object name is p_button; rejects the dialog when there is none.
void answerNext(const QString &p_button);
// Runs p_action on the next modal dialog; the action must close it.
void answerNext(std::function<void(QDialog *)> p_action);

// Answers not yet used (a dialog that never opened leaves its answer here).
int pending();
QList<Seen> seen();
void reset();

// How long an answer waits for its dialog before it is dropped with a warning.
void setTimeout(int p_ms);

} // namespace DialogHook
