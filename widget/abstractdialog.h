#pragma once
// The frame shared by the collection dialogs: frameless and modal, 600
// wide, a title row with a close button, the body in a rounded dark box,
// and a centred row of a confirm button and "Cancel".
#include <QDialog>
#include <QString>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace Dialog {

class AbstractDialog : public QDialog
{
    Q_OBJECT
public:
    // p_flagIgnoreReturn: Return and Enter neither confirm nor close.
    explicit AbstractDialog(QWidget *parent = nullptr, bool p_flagIgnoreReturn = true);

protected:
    void setTitle(const QString &p_title);
    // The title cut with an ellipsis to p_width pixels of the title's font.
    void setElidedTitle(const QString &p_title, int p_width);
    // The box below the title row, for the dialog's own content.
    QVBoxLayout *contentLayout() const { return vl_total; }
    // Adds the confirm and "Cancel" buttons to p_layout; "Cancel" closes
    // with result 0, the confirm button is for the dialog to connect.
    QPushButton *addButtonRow(QVBoxLayout *p_layout, const QString &p_confirmText);
    // A 50-pixel text field of the dialogs' look, at most p_maxLength long.
    static QLineEdit *createInputField(int p_maxLength, const QString &p_placeholder);

    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *createTitleRow();

    bool flagIgnoreReturn;
    QLabel *lb_title = nullptr;
    QVBoxLayout *vl_total = nullptr;
};

} // namespace Dialog
