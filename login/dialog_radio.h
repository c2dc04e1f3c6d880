#pragma once
// Asks for one entry of a short list, shown as radio buttons, confirmed with
// "Add". The opener sets the title and the list, runs exec() and, when it
// gives 1, reads the chosen index; "Add" stays disabled until an entry is
// checked, so an accepted dialog always names one.
#include "widget/abstractdialog.h"

#include <QList>
#include <QString>
#include <QStringList>

class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace Dialog {

class Dialog_Radio : public AbstractDialog
{
    Q_OBJECT
public:
    explicit Dialog_Radio(QWidget *parent = nullptr);
    ~Dialog_Radio() override;

    // Shown cut with an ellipsis to 450 pixels.
    void setTitle(QString p_title);
    // Replaces the entries; none is checked afterwards.
    void setRadioList(QStringList p_list);
    // The checked entry's position, or -1.
    int getSelectedIndex() const;

    // A radio button of the dialogs' look.
    static QRadioButton *createRadioButton(const QString &p_text);

private slots:
    void slot_clickedOk();
    void slot_toggled();

private:
    QVBoxLayout *vl_radio = nullptr;
    QList<QRadioButton *> list_radio;
    QPushButton *btn_add = nullptr;
};

} // namespace Dialog
