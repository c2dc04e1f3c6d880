/*
 * Takes a channel name and URL, checks them and asks the device to add the channel. A press on
 * Confirm runs checkInput, and only input that passes goes on to requestAddChannel, which locks
 * the button. The reply comes back through slot_responseHttp to setResultAddChannel, which unlocks
 * the button and either shows why the channel was refused or closes the dialog.
 */
#include "radio/dialogeditradio.h"

#include "radio/radiorequests.h"
#include "widget/toastmsg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace Dialog {

namespace {

const int HTTP_ADD_CHANNEL = 99;
const int NAME_MAX_LENGTH = 30;
const int URL_MAX_LENGTH = 100;

} // namespace

DialogEditRadio::DialogEditRadio(QWidget *parent)
    : AbstractDialog(parent, true)
{
    setFixedSize(600, 360);
    setTitle(tr("Add Broadcast Channel"));

    le_name = createInputField(NAME_MAX_LENGTH, tr("Channel Name"));
    le_url = createInputField(URL_MAX_LENGTH, QStringLiteral("http://xxx.xxx"));

    auto *vl_body = new QVBoxLayout();
    vl_body->setAlignment(Qt::AlignTop);
    vl_body->setContentsMargins(25, 25, 25, 30);
    vl_body->setSpacing(0);
    vl_body->addWidget(createFieldLabel(tr("Channel Name")));
    vl_body->addSpacing(8);
    vl_body->addWidget(le_name);
    vl_body->addSpacing(15);
    vl_body->addWidget(createFieldLabel(tr("Channel URL")));
    vl_body->addSpacing(8);
    vl_body->addWidget(le_url);
    vl_body->addSpacing(34);
    // Kept as a member because it is disabled while a request is under way.
    btn_confirm = addButtonRow(vl_body, tr("Confirm"));
    connect(btn_confirm, &QPushButton::clicked, this, &DialogEditRadio::slot_clickedSave);
    contentLayout()->addLayout(vl_body);
}

QLabel *DialogEditRadio::createFieldLabel(const QString &p_text)
{
    auto *label = new QLabel(p_text);
    label->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:18px;padding-left:6px;"));
    return label;
}

bool DialogEditRadio::isChannelUrl(const QString &p_url)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(https?):\/\/([^:\/\s]+)(:([^\/]*))?((\/[^\s/\/]+)*)?(\/)?([^#\s\?]*)(\?([^#\s]*))?(#(\w*))?$)"));
    return pattern.match(p_url).hasMatch();
}

void DialogEditRadio::slot_clickedSave()
{
    if (checkInput())
        requestAddChannel();
}

bool DialogEditRadio::checkInput()
{
    QString message;
    // The first failing check picks the message: with an empty name and a malformed URL, only the
    // name is reported.
    if (le_name->text().trimmed().isEmpty())
        message = tr("Please enter the channel name.");
    else if (le_url->text().trimmed().isEmpty())
        message = tr("Please enter channel Url.");
    else if (!isChannelUrl(le_url->text().trimmed()))
        message = tr("Please check the channel Url.");
    if (message.isEmpty())
        return true;
    ToastMsg::show(this, QString(), message);
    return false;
}

void DialogEditRadio::requestAddChannel()
{
    // One add at a time: a second press would add the channel twice.
    btn_confirm->setEnabled(false);
    RadioRequests::send(this, HTTP_ADD_CHANNEL, RadioRequests::addChannel(le_name->text(), le_url->text()));
}

void DialogEditRadio::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // The id given to send comes back with the reply; other ids are ignored.
    if (p_id == HTTP_ADD_CHANNEL)
        setResultAddChannel(p_jsonObject);
}

void DialogEditRadio::setResultAddChannel(const QJsonObject &p_jsonObject)
{
    // Unlocked before the result is judged, so that after either refusal the user can correct the
    // input and press again.
    btn_confirm->setEnabled(true);
    // Tested ahead of the general check so that a name already in use gets its own message.
    if (RadioRequests::isDuplicateName(p_jsonObject)) {
        ToastMsg::show(this, QString(), RadioRequests::duplicateNameMessage);
        return;
    }
    if (!RadioRequests::isChangeAccepted(p_jsonObject)) {
        ToastMsg::show(this, QString(), tr("Unable to add radio user channel."));
        return;
    }
    // Reached only when neither refusal applied; both return earlier and leave the dialog open
    // with the typed text.
    accept();
}

} // namespace Dialog
