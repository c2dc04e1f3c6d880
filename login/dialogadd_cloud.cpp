/*
 * Collects the connection details of an FTP or WebDAV server and sends them to the device in one
 * request. The constructor builds the same five fields for both kinds and varies their captions
 * and presets by type. A click on "Confirm" runs checkFields(), then posts the trimmed texts, and
 * slot_responseHttp() decides whether the dialog closes. flagRequesting spans the time between the
 * two and keeps a second request from starting.
 */
#include "login/dialogadd_cloud.h"

#include "core/deviceapi.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dialog {

namespace {

const QString CLOUD_FIELD_STYLE =
    QStringLiteral("font-size:20px;background-color:#212121;border-radius:2px;border:1px solid #4d4d4d;");

} // namespace

DialogAdd_Cloud::DialogAdd_Cloud(int p_type, QWidget *parent)
    : AbstractDialog(parent, true)
    , type(p_type == 1 ? 1 : 0)
{
    // By now a p_type other than 1 has become 0, so a value such as 5 also opens the FTP form.
    const bool flagFtp = type == 0;
    setFixedHeight(490);
    setTitle(flagFtp ? tr("FTP") : tr("Webdav"));

    le_name = createField(30, tr("Remote name"));
    // The WebDAV preset is real text, not a placeholder. Its 7 characters count towards the limit
    // of 50, which leaves 43 for the rest.
    le_host = flagFtp ? createField(50, tr("FTP host to connect to")) : createField(50, QString(), QStringLiteral("http://"));
    le_host->setFixedSize(410, 50);
    le_port = createField(50, tr("Port"), flagFtp ? QStringLiteral("21") : QStringLiteral("5005"));
    le_port->setAlignment(Qt::AlignCenter);
    // Keeps letters and numbers above 65535 from being typed. An emptied field is still possible,
    // which is why checkFields() tests for it.
    le_port->setValidator(new QIntValidator(0, 65535, le_port));
    le_user = createField(50, flagFtp ? tr("FTP Username") : tr("User name"));
    le_password = createField(30, flagFtp ? tr("FTP Password") : tr("Password"));
    le_password->setEchoMode(QLineEdit::Password);

    auto *hl_host = new QHBoxLayout();
    hl_host->setContentsMargins(0, 0, 0, 0);
    hl_host->setSpacing(30);
    hl_host->addWidget(le_host);
    hl_host->addWidget(le_port);

    auto *vl_body = new QVBoxLayout();
    vl_body->setContentsMargins(25, 25, 25, 30);
    vl_body->setSpacing(30);
    vl_body->addWidget(le_name);
    vl_body->addLayout(hl_host);
    vl_body->addWidget(le_user);
    vl_body->addWidget(le_password);
    vl_body->addSpacing(5);
    QPushButton *btn_ok = addButtonRow(vl_body, tr("Confirm"));
    connect(btn_ok, &QPushButton::clicked, this, &DialogAdd_Cloud::slot_clickedOk);
    contentLayout()->addLayout(vl_body);
}

QLineEdit *DialogAdd_Cloud::createField(int p_maxLength, const QString &p_placeholder, const QString &p_text)
{
    auto *field = new QLineEdit();
    field->setMaxLength(p_maxLength);
    field->setPlaceholderText(p_placeholder);
    field->setText(p_text);
    field->setFixedHeight(50);
    field->setTextMargins(23, 14, 23, 14);
    UiUtil::styleInputField(field, CLOUD_FIELD_STYLE);
    return field;
}

bool DialogAdd_Cloud::checkFields()
{
    // The tests run from the top field down and stop at the first failure, so one message is shown
    // at a time. User name and password are not tested and may be sent empty.
    QString message;
    if (le_name->text().trimmed().isEmpty())
        message = tr("Please enter the cloud name.");
    else if (le_host->text().trimmed().isEmpty())
        message = type == 0 ? tr("Please enter the FTP host name.") : tr("Please enter the URL.");
    else if (le_port->text().trimmed().isEmpty())
        message = tr("Please enter the port.");
    if (!message.isEmpty())
        ToastMsg::show(this, QString(), message);
    return message.isEmpty();
}

void DialogAdd_Cloud::slot_clickedOk()
{
    // One registration per confirmation: a second click waits for the answer.
    if (flagRequesting || !checkFields())
        return;
    // The port travels as text, not as a number. The device gets type 16 for FTP and 28 for WebDAV
    // in place of the 0 or 1 kept here.
    const QJsonObject data{{"remoteName", le_name->text().trimmed()},
                           {"url", le_host->text().trimmed()},
                           {"port", le_port->text().trimmed()},
                           {"userName", le_user->text().trimmed()},
                           {"pw", le_password->text().trimmed()},
                           {"type", type == 0 ? 16 : 28}};
    flagRequesting = true;
    // The device takes this without its token and without the member's Authorization.
    NetworkHttp *http = NetworkHttp::create(this, &DialogAdd_Cloud::slot_responseHttp);
    http->request(HTTP_SET_CLOUD, DeviceApi::controlUrl(DeviceApi::set_rclone_info).toString(),
                  QJsonObject{{"data", data}}, true, false);
}

void DialogAdd_Cloud::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_SET_CLOUD)
        return;
    // Cleared before the reply is judged, so the user can confirm again after a refusal.
    flagRequesting = false;
    if (JsonUtil::isFlagOk(p_jsonObject) && p_jsonObject.contains(QStringLiteral("status")))
        accept();
}

} // namespace Dialog
