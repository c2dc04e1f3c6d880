#pragma once
// Registers a network share on the device: its address, user and
// password. The opener may fill the fields first (setData), then runs the
// dialog with exec(). Only the form is here so far: checking the address,
// connecting the share and telling the device come with the share pages.
#include "music/abstractdialog.h"

#include <QJsonObject>

class QLineEdit;

namespace Dialog {

class DialogAdd_Network : public AbstractDialog
{
    Q_OBJECT
public:
    explicit DialogAdd_Network(QWidget *parent = nullptr);

    void setData(QString p_address, QString p_id, QString p_pw);

private slots:
    void slot_ok();
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    QLineEdit *createField(int p_maxLength, const QString &p_placeholder);

    const int HTTP_ADD_NETWORK = 99;

    QLineEdit *le_address = nullptr;
    QLineEdit *le_id = nullptr;
    QLineEdit *le_pw = nullptr;
};

} // namespace Dialog
