#pragma once
// The account of a new cloud drive (an FTP or a WebDAV server) that the
// device mounts itself. exec() gives 1 once the device has taken the drive;
// a refusal leaves the form open with what was typed.
#include "widget/abstractdialog.h"

#include <QJsonObject>

class QLineEdit;

namespace Dialog {

class DialogAdd_Cloud : public AbstractDialog
{
    Q_OBJECT
public:
    // p_type 0 for FTP, 1 for WebDAV.
    explicit DialogAdd_Cloud(int p_type, QWidget *parent = nullptr);

private slots:
    void slot_clickedOk();
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    QLineEdit *createField(int p_maxLength, const QString &p_placeholder, const QString &p_text = QString());
    bool checkFields();

    const int HTTP_SET_CLOUD = 99;

    int type;
    QLineEdit *le_name = nullptr;
    QLineEdit *le_host = nullptr;
    QLineEdit *le_port = nullptr;
    QLineEdit *le_user = nullptr;
    QLineEdit *le_password = nullptr;
    bool flagRequesting = false;
};

} // namespace Dialog
