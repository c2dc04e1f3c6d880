#pragma once
// Search field: reports every change of its text (including the syllable an
// input method is still composing), Return, and focus changes on the hub.
#include <QLineEdit>

class Linker;

class CustomLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CustomLineEdit(QWidget *parent = nullptr);

signals:
    void signal_textChanged(QString p_text);
    void signal_clickedEnter(QString p_text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_pendingText;
    Linker *m_linker;
};
