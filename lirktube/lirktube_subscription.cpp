/*
 * Lists the member's subscriptions and lets a row open its channel or cancel it.
 * requestSubscriptions empties the list and asks the cloud; the reply either builds the rows or
 * switches the stacked widget to a message. Rows carry their channel data as dynamic properties,
 * which the click slots read back through sender(). A cancellation is confirmed in a dialog, sent,
 * and on success followed by a full new request, so the rows are built from the cloud's answer and
 * not edited in place.
 */
#include "lirktube/lirktube_subscription.h"

#include "core/cloudapi.h"
#include "core/httpresult.h"
#include "core/jsonutil.h"
#include "lirktube/lirktuberequests.h"
#include "lirktube/lirktubetiles.h"
#include "widget/dialogconfirm.h"
#include "widget/imagelabel.h"
#include "widget/outsidetext.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace {

// The cancel button in appendRow is fixed at the same height, 70; change both together, or the
// button no longer fills its row.
const int SUB_ROW_HEIGHT = 70;
const int SUB_AVATAR_KIND = 14;

} // namespace

// Building the page requests nothing; the list stays empty until requestSubscriptions is called.
LirkTube_Subscription::LirkTube_Subscription(QWidget *parent)
    : QWidget(parent)
{
    setUIControl();
}

void LirkTube_Subscription::setUIControl()
{
    auto *widget_list = new QWidget();
    layout_list = new QVBoxLayout(widget_list);
    layout_list->setSpacing(0);
    layout_list->setContentsMargins(0, 0, 0, 0);
    // Keeps a short list at the top; without it the rows would be spread over the height of the
    // area.
    layout_list->setAlignment(Qt::AlignTop);
    widget_list->setContentsMargins(33, 10, 28, 0);

    auto *scrollArea = new QScrollArea();
    scrollArea->setWidget(widget_list);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("border:0px;"));

    auto *page_list = new QWidget();
    page_list->setContentsMargins(0, 0, 0, 0);
    auto *vl_list = new QVBoxLayout(page_list);
    vl_list->setSpacing(0);
    vl_list->setContentsMargins(0, 0, 0, 0);
    vl_list->addWidget(scrollArea);

    label_empty = new QLabel(tr("No subscription list found."));
    label_empty->setAlignment(Qt::AlignCenter);
    label_empty->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:18px;"));

    // The order of adding sets the indexes used elsewhere: 0 is the list and 1 the message.
    // showMessage, applySubscriptions and isShowingList depend on it.
    stackedWidget = new QStackedWidget();
    stackedWidget->addWidget(page_list);
    stackedWidget->addWidget(label_empty);

    auto *vl_page = new QVBoxLayout(this);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->addWidget(stackedWidget);
}

void LirkTube_Subscription::requestSubscriptions()
{
    // Only the rows go at once. The stacked widget keeps its current page until the reply arrives,
    // so an earlier message stays visible while the new request runs.
    UiUtil::clearLayout(layout_list);
    const StaleReplyGuard::Token token = listGuard.begin();
    LirkTubeRequests::send(this, LirkTubeRequests::subscriptions(HTTP_LIST), [this, token](const HttpResult &p_result) {
        if (listGuard.isCurrent(token))
            applySubscriptions(p_result);
    });
}

void LirkTube_Subscription::applySubscriptions(const HttpResult &p_result)
{
    // A good reply without the "array" key counts as a failure, while one with an empty array
    // means that the member follows no channel. The two cases get different messages.
    if (!p_result.ok || !p_result.json.contains(QLatin1String("array"))) {
        showMessage(tr("Unable to get the subscription list."));
        return;
    }
    const QJsonArray channels = JsonUtil::getJsonArray(p_result.json, QStringLiteral("array"));
    if (channels.isEmpty()) {
        showMessage(tr("No subscription list found."));
        return;
    }
    // requestSubscriptions has already emptied the layout; doing it again here keeps the rows from
    // being doubled even if this is called another way.
    UiUtil::clearLayout(layout_list);
    for (const QJsonValue &channel : channels)
        appendRow(channel.toObject());
    stackedWidget->setCurrentIndex(0);
}

void LirkTube_Subscription::showMessage(const QString &p_text)
{
    OutsideText::setLabel(label_empty, p_text);
    stackedWidget->setCurrentIndex(1);
}

void LirkTube_Subscription::appendRow(const QJsonObject &p_channel)
{
    const QString title = JsonUtil::getString(p_channel, QStringLiteral("title"));
    const QString channelId = JsonUtil::getString(p_channel, QStringLiteral("channel_id"));
    const QJsonObject thumbnail = JsonUtil::getJsonObject(
        JsonUtil::getJsonObject(p_channel, QStringLiteral("thumbnails")), QStringLiteral("default"));

    // The whole row is a button, with the picture, name and cancel button laid out inside it. The
    // style rules select it by object name, so the border and hover colour do not spread to those
    // children.
    auto *row = new QPushButton();
    row->setObjectName(QStringLiteral("wg_total"));
    row->setContentsMargins(5, 0, 0, 0);
    row->setFixedHeight(SUB_ROW_HEIGHT);
    row->setCursor(Qt::PointingHandCursor);
    row->setStyleSheet(
        QStringLiteral("#wg_total {border-bottom:1px solid #303030;} #wg_total:hover{background-color:#333333;}"));
    // The slots serve all rows and learn from these properties which channel was clicked; the
    // property names must match those read there.
    row->setProperty("title", title);
    row->setProperty("channel_id", channelId);

    auto *avatar = new ImageLabel();
    avatar->setType(SUB_AVATAR_KIND);
    avatar->setStyleSheet(QStringLiteral("background-color:transparent;"));
    avatar->setImageUrl(JsonUtil::getString(thumbnail, QStringLiteral("url")));
    // The row takes the clicks over the picture too.
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);

    QLabel *name = OutsideText::createLabel(title);
    name->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:16px;background-color:transparent;"));
    name->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Unlike the picture and the name, this button keeps its mouse events, so a click on it
    // cancels without also opening the channel.
    QPushButton *btn_cancel =
        UiUtil::createImageButton(QStringLiteral("btn_subscribe"), QStringLiteral(":images/tube_sub_ico.png"), row);
    btn_cancel->setFixedSize(60, 70);
    btn_cancel->setCursor(Qt::PointingHandCursor);
    btn_cancel->setProperty("channel_id", channelId);

    auto *hl_row = new QHBoxLayout(row);
    hl_row->setSpacing(20);
    hl_row->setContentsMargins(5, 0, 0, 0);
    hl_row->addWidget(avatar, 0, Qt::AlignVCenter);
    hl_row->addWidget(name, 0, Qt::AlignVCenter);
    hl_row->addStretch(1);
    hl_row->addWidget(btn_cancel, 0, Qt::AlignVCenter);

    connect(row, &QPushButton::clicked, this, &LirkTube_Subscription::slot_clickedChannel);
    connect(btn_cancel, &QPushButton::clicked, this, &LirkTube_Subscription::slot_clickedCancelSubscribe);
    layout_list->addWidget(row);
}

void LirkTube_Subscription::slot_clickedChannel()
{
    // sender() is null when the slot is called directly and not through a signal; there is no row
    // to read then.
    const QObject *row = sender();
    if (!row)
        return;
    emit signal_clickedChannel(QJsonObject{{"viewAllMode", "sub_channel"},
                                           {"title", row->property("title").toString()},
                                           {"channel_id", row->property("channel_id").toString()}});
}

void LirkTube_Subscription::slot_clickedCancelSubscribe()
{
    const QObject *button = sender();
    if (!button)
        return;
    // Copied before the dialog opens: exec() runs its own event loop, in which a list reply may
    // delete this row and its button. The button is not touched after that.
    const QString channelId = button->property("channel_id").toString();
    DialogConfirm dialog(this, 0);
    dialog.setTitle(tr("Subscription"));
    dialog.setText(tr("Are you sure you want to cancel your subscription?"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // This reply is not tied to listGuard, because the outcome of a cancellation matters even if
    // the list was requested again meanwhile.
    LirkTubeRequests::send(this, LirkTubeRequests::subscribe(HTTP_CANCEL, channelId, true),
                           [this](const HttpResult &p_result) { applyCancel(p_result); });
}

void LirkTube_Subscription::applyCancel(const HttpResult &p_result)
{
    // A 200 that says "fail" is a refusal too.
    if (!p_result.ok || !CloudApi::isFavoriteChangeAccepted(p_result.json)) {
        // A refusal leaves the rows as they are, so the member can try again.
        ToastMsg::show(this, QString(), tr("Unable to change subscription information."));
        return;
    }
    requestSubscriptions();
}

QList<QPushButton *> LirkTube_Subscription::rows() const
{
    // The cast keeps only push buttons, which is what appendRow puts in the layout.
    QList<QPushButton *> found;
    for (QWidget *row : LirkTubeTiles::widgetsOf(layout_list))
        if (auto *button = qobject_cast<QPushButton *>(row))
            found << button;
    return found;
}

QString LirkTube_Subscription::message() const
{
    // Returns the label's text even while the list is shown; check isShowingList to know whether
    // the member sees it.
    return label_empty->text();
}

bool LirkTube_Subscription::isShowingList() const
{
    // Also true before the first reply, since a stacked widget starts on the first page added.
    return stackedWidget->currentIndex() == 0;
}
