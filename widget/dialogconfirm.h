#pragma once
// The program's modal question (kind 0: close, "Confirm", "Cancel") or
// notice (any other kind: "Confirm" only). exec() gives 1 for "Confirm".
#include <QDialog>

class QLabel;
class QPushButton;

class DialogConfirm : public QDialog {
    Q_OBJECT
public:
    explicit DialogConfirm(QWidget *parent = nullptr, int p_kind = 0);

    void setTitle(const QString &p_title);
    void setText(const QString &p_text);
    // A question without "Cancel": "Confirm" and the close button remain.
    void hideCancelButton();

    // As wide as the dialog is fixed, as tall as its wrapped text needs at
    // that width: the text label alone would ask for a wider, lower box.
    QSize sizeHint() const override;

private:
    QWidget *createTopBar();
    QLayout *createButtonRow();
    // Sized anew for a changed text, once the dialog has a size at all.
    void fitToText();

    int m_kind;
    QLabel *m_title;
    QLabel *m_text;
    QPushButton *m_cancel = nullptr;
};
