#pragma once
// Asks for the name of a new playlist. exec() gives 1 only with a name
// typed; the caller then reads it from getName().
#include "widget/abstractdialog.h"

class QLineEdit;

namespace Dialog {

class Dialog_NewPlaylist : public AbstractDialog
{
    Q_OBJECT
public:
    explicit Dialog_NewPlaylist(QWidget *parent = nullptr);

    // Runs a new dialog over p_parent modally and deletes it; true with the
    // name in p_name when one was confirmed. False also when p_parent went
    // away meanwhile.
    static bool askName(QWidget *p_parent, QString &p_name);

    QString getName() const;
    QLineEdit *getLineEdit() const { return le_name; }

private slots:
    void slot_clickedOk();

private:
    QLineEdit *le_name = nullptr;
};

} // namespace Dialog
