/*
 * Passes typing, Return and focus changes of the search field on as signals. Each handler lets
 * QLineEdit process the event first, so text() is already up to date.
 */
#include "widget/customlineedit.h"

#include "core/linker.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

CustomLineEdit::CustomLineEdit(QWidget *parent) : QLineEdit(parent), m_linker(Linker::getInstance())
{
}

void CustomLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Gaining focus is announced only from two characters on, losing it at any length.
    if (text().length() >= 2)
        emit m_linker->signal_searchBarFocusChanged(true);
}

void CustomLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit m_linker->signal_searchBarFocusChanged(false);
}

void CustomLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    QLineEdit::inputMethodEvent(event);
    m_pendingText = event->preeditString();
    if (!m_pendingText.isEmpty()) {
        // text() lacks the composing part: "ab" plus a composing "c" is reported as "abc".
        emit signal_textChanged(text() + m_pendingText);
        m_pendingText.clear();
    }
}

void CustomLineEdit::keyPressEvent(QKeyEvent *event)
{
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The focus-out notice goes before the search starts.
        clearFocus();
        emit signal_clickedEnter(text() + m_pendingText);
    } else if (event->key() != 0) {
        // Keys that change nothing, such as arrows, report the same text again.
        emit signal_textChanged(text() + m_pendingText);
    }
    m_pendingText.clear();
}
