#pragma once
// The first step of registering a cloud drive on the device: the choice of
// its kind. exec() gives 1 once a kind was chosen; the opener then reads it.
#include "widget/abstractdialog.h"

#include <QString>

class QRadioButton;

namespace Dialog {

class DialogSelect_Cloud : public AbstractDialog
{
    Q_OBJECT
public:
    explicit DialogSelect_Cloud(QWidget *parent = nullptr);

    // "ftp" or "webdav" after an accepted choice, empty before.
    QString getSelectedType() const { return selectedType; }

private slots:
    void slot_clickedAdd();

private:
    QRadioButton *createRadio(const QString &p_text);

    QRadioButton *radio_ftp = nullptr;
    QRadioButton *radio_webdav = nullptr;
    QString selectedType;
};

} // namespace Dialog
