/*
 * Keeps a list of channel records and a column of row widgets in step with the device's
 * subscription list. requestData() empties both and asks the device; applyList() then adds one
 * record and one row per channel, or shows a message in place of the list. Clicks come back
 * through the index stored on the row or its button, which picks the record. A cancel does not
 * edit the list locally: once the device accepts it, a forced reload rebuilds the rows from the
 * device's answer.
 */
#include "podcast/podcast_subscription.h"

#include "core/constants.h"
#include "core/data_pc_channel.h"
#include "core/deviceapi.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "podcast/podcastapi.h"
#include "widget/dialogconfirm.h"
#include "widget/imagelabel.h"
#include "widget/outsidetext.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const char *const PROPERTY_INDEX = "index";

} // namespace

Podcast_Subscription::Podcast_Subscription(QWidget *parent)
    : QWidget(parent)
{
    vl_rows = new QVBoxLayout();
    vl_rows->setSpacing(0);
    vl_rows->setContentsMargins(0, 0, 0, 0);
    // Keeps a short list at the top instead of spreading its rows over the whole height.
    vl_rows->setAlignment(Qt::AlignTop);

    auto *widget_rows = new QWidget();
    widget_rows->setContentsMargins(33, 10, 28, 0);
    widget_rows->setLayout(vl_rows);

    auto *scrollArea = new QScrollArea();
    scrollArea->setWidget(widget_rows);
    scrollArea->setWidgetResizable(true);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("border:0px;"));

    widget_listPage = new QWidget();
    auto *vl_list = new QVBoxLayout(widget_listPage);
    vl_list->setSpacing(0);
    vl_list->setContentsMargins(0, 0, 0, 0);
    vl_list->addWidget(scrollArea);

    lb_message = new QLabel(tr("There is no subscription list."));
    lb_message->setObjectName(QStringLiteral("lb_message"));
    lb_message->setAlignment(Qt::AlignCenter);
    lb_message->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:18px;"));

    stackedWidget = new QStackedWidget();
    // The first widget added becomes the current one, so the empty list page shows until an answer
    // picks a page.
    stackedWidget->addWidget(widget_listPage);
    stackedWidget->addWidget(lb_message);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->addWidget(stackedWidget);
}

Podcast_Subscription::~Podcast_Subscription()
{
    // list_channel holds plain pointers to records created in applyList(), so they are freed by
    // hand, unlike the child widgets.
    clearChannels();
}

int Podcast_Subscription::rowCount() const
{
    return vl_rows->count();
}

QString Podcast_Subscription::shownMessage() const
{
    return stackedWidget->currentWidget() == lb_message ? lb_message->text() : QString();
}

void Podcast_Subscription::clearChannels()
{
    qDeleteAll(list_channel);
    list_channel.clear();
}

void Podcast_Subscription::requestData(bool force)
{
    // Without force a filled list is kept. An empty one is asked for again on each call, which
    // covers both a failed load and a device that had no subscriptions.
    if (!force && !list_channel.isEmpty())
        return;
    // Both must be emptied together, or the indexes of new rows would no longer match their
    // records. Rows keep an index and no pointer to the record, so the records can go first.
    clearChannels();
    UiUtil::clearLayout(vl_rows);
    // Another load can start while one is still out, because the list is empty until the answer
    // comes. Only the newest answer gets through; otherwise both would append and the channels
    // would show twice.
    const auto token = guard.begin();
    NetworkHttp::create(this, [this, token](const HttpResult &p_result) {
                           if (guard.isCurrent(token))
                               slot_responseHttp(p_result.id, p_result.json);
                       })
        ->request(HTTP_LIST, DeviceApi::controlUrl(PodcastApi::get_pod_subscribe_list).toString(), QJsonObject(),
                  true, false);
}

// Cancels by position without the question that the row's button asks; a position outside the list
// does nothing.
void Podcast_Subscription::requestCancelSubscribe(int index)
{
    if (index < 0 || index >= list_channel.size())
        return;
    sendCancel(list_channel.at(index)->getJsonData());
}

void Podcast_Subscription::sendCancel(const QJsonObject &p_channel)
{
    // The device gets the whole channel record back. insert() replaces a key that is already
    // there, so both flags go out as true whatever the record held.
    QJsonObject body = p_channel;
    body.insert(QStringLiteral("isInit"), true);
    body.insert(QStringLiteral("isSubScribe"), true);
    // There is no token check here, unlike in the list request: a reload started in the meantime
    // must not swallow the outcome of a cancel.
    NetworkHttp::create(this, [this](const HttpResult &p_result) { slot_responseHttp(p_result.id, p_result.json); })
        ->request(HTTP_CANCEL, DeviceApi::controlUrl(PodcastApi::set_pod_subscribe_item).toString(), body, true,
                  false);
}

void Podcast_Subscription::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id == HTTP_LIST) {
        applyList(p_jsonObject);
    } else if (p_id == HTTP_CANCEL) {
        // The reload has to be forced, since the list still holds the cancelled channel and an
        // unforced call would return at once.
        if (PodcastApi::isDeviceSuccess(p_jsonObject))
            requestData(true);
        else
            ToastMsg::show(this, QString(), tr("You cannot cancel your subscription."));
    }
}

// Appends to what is already there, so it relies on requestData() having emptied rows and records.
// Both message cases leave the list empty, so the next unforced requestData() asks the device
// again.
void Podcast_Subscription::applyList(const QJsonObject &p_reply)
{
    if (!PodcastApi::isDeviceSuccess(p_reply) || !p_reply.contains(QLatin1String("subScribeArr"))) {
        showMessage(tr("Could not get subscription list."));
        return;
    }
    const QJsonArray channels = p_reply.value(QLatin1String("subScribeArr")).toArray();
    // A "subScribeArr" that is not an array converts to an empty one and ends here too.
    if (channels.isEmpty()) {
        showMessage(tr("There is no subscription list."));
        return;
    }
    for (const QJsonValue &value : channels) {
        auto *channel = new Data_PC_Channel(value.toObject());
        list_channel.append(channel);
        appendChannelRow(channel);
    }
    stackedWidget->setCurrentWidget(widget_listPage);
}

void Podcast_Subscription::showMessage(const QString &p_text)
{
    OutsideText::setLabel(lb_message, p_text);
    stackedWidget->setCurrentWidget(lb_message);
}

void Podcast_Subscription::appendChannelRow(const Data_PC_Channel *p_channel)
{
    // The count before adding is the new row's position: with two rows present it is 2, and the
    // record that applyList() appended just before is at list_channel[2] as well.
    const int index = vl_rows->count();

    auto *lb_picture = new ImageLabel();
    lb_picture->setType(14);
    lb_picture->setStyleSheet(QStringLiteral("background-color:transparent;"));
    lb_picture->setImageUrl(p_channel->getArtworkUrl100());

    QLabel *lb_name = OutsideText::createLabel(p_channel->getCollectionName());
    lb_name->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:16px;background-color:transparent;"));

    QPushButton *btn_cancel =
        UiUtil::createImageButton(QStringLiteral("btn_subscribe"), QStringLiteral(":images/tube_sub_ico.png"), nullptr);
    btn_cancel->setFixedSize(60, 70);
    btn_cancel->setProperty(PROPERTY_INDEX, index);
    btn_cancel->setCursor(Qt::PointingHandCursor);
    connect(btn_cancel, &QPushButton::clicked, this, &Podcast_Subscription::slot_clickedCancelSubscribe);

    // The row is itself a button with the cancel button laid out inside it. The inner button takes
    // the clicks on its own area, so cancelling does not open the channel as well.
    auto *row = new QPushButton();
    row->setObjectName(QStringLiteral("wg_total"));
    row->setContentsMargins(5, 0, 0, 0);
    row->setFixedHeight(70);
    row->setCursor(Qt::PointingHandCursor);
    row->setStyleSheet(
        QStringLiteral("#wg_total {border-bottom:1px solid #303030;} #wg_total:hover{background-color:#333333;}"));
    row->setProperty(PROPERTY_INDEX, index);
    connect(row, &QPushButton::clicked, this, &Podcast_Subscription::slot_clickedChannel);

    auto *hl_row = new QHBoxLayout(row);
    hl_row->setSpacing(20);
    hl_row->setContentsMargins(0, 0, 0, 0);
    hl_row->addWidget(lb_picture, 0, Qt::AlignVCenter);
    hl_row->addWidget(lb_name, 0, Qt::AlignVCenter);
    hl_row->addStretch();
    hl_row->addWidget(btn_cancel, 0, Qt::AlignVCenter);

    vl_rows->addWidget(row);
}

void Podcast_Subscription::slot_clickedChannel()
{
    const QObject *row = sender();
    // Without a sender, as in a direct call, the index becomes -1 and the range check below ends
    // the slot.
    const int index = row ? row->property(PROPERTY_INDEX).toInt() : -1;
    if (index < 0 || index >= list_channel.size())
        return;
    emit Linker::getInstance()->signal_clickedMovePage(
        QJsonObject{{"pageCode", PAGECODE_PC_SUB_CHANNEL}, {"data", list_channel.at(index)->getJsonData()}});
}

void Podcast_Subscription::slot_clickedCancelSubscribe()
{
    const QObject *button = sender();
    const int index = button ? button->property(PROPERTY_INDEX).toInt() : -1;
    if (index < 0 || index >= list_channel.size())
        return;
    // Taken before asking: a reload while the question is open renumbers
    // the rows.
    const QJsonObject channel = list_channel.at(index)->getJsonData();
    // exec() runs its own event loop, in which this page can be destroyed and its child dialog
    // with it. The QPointer is null then, and the slot must return without touching the page or
    // deleting the dialog a second time.
    QPointer<DialogConfirm> dialog = new DialogConfirm(this, 0);
    dialog->setTitle(tr("subscribe"));
    dialog->setText(tr("Are you sure you want to cancel your subscription?"));
    const int result = dialog->exec();
    if (!dialog)
        return;
    delete dialog;
    if (result == QDialog::Accepted)
        sendCancel(channel);
}
