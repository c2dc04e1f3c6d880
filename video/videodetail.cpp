/*
 * Shows the videos of one album and asks the device to play them. setData() rebuilds list_video
 * and the visible rows together, so a row's index is also the position of its video in list_video.
 * A click on either header button or on a row ends in getPlayList(), which turns the chosen videos
 * into JSON, and requestPlay(), which sends them. The widgets are built in the constructor, so
 * setData() may be called straight away and again for another album.
 */
#include "video/videodetail.h"

#include "core/datavideoalbum.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/httpresult.h"
#include "core/networkhttp.h"
#include "widget/delegate/videodelegate.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString DETAIL_NO_IMAGE = QStringLiteral(":images/no_image_video.png");
const int DETAIL_MUSIC_TYPE = 11;
const int DETAIL_PLAY_TYPE = 21;

} // namespace

VideoDetail::VideoDetail(QWidget *parent)
    : AbstractPage(parent)
{
    setUIControl();
}

void VideoDetail::setUIControl()
{
    listWidget = new QListWidget();
    // A view does not take ownership of its delegate, so the page is given as its parent.
    auto *delegate = new VideoDelegate(this);
    listWidget->setItemDelegate(delegate);
    listWidget->setCursor(Qt::PointingHandCursor);
    listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both bars off the list still scrolls by wheel; there is just no bar to drag.
    listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->setStyleSheet(QStringLiteral("border:none;"));
    connect(delegate, &VideoDelegate::signal_clickedBtn, this, &VideoDetail::slot_delegateClicked);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setAlignment(Qt::AlignTop);
    vl_total->setSpacing(0);
    vl_total->setContentsMargins(33, 70, 28, 0);
    vl_total->addWidget(createHeader());
    vl_total->addSpacing(30);
    vl_total->addWidget(listWidget);
}

QWidget *VideoDetail::createHeader()
{
    QLabel *lb_img = UiUtil::createImageLabel(DETAIL_NO_IMAGE, nullptr);
    lb_img->setFixedSize(300, 166);
    lb_img->setScaledContents(true);

    lb_title = new QLabel();
    lb_title->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:30px;"));
    lb_title->setContentsMargins(18, 0, 0, 0);
    lb_info = new QLabel();
    lb_info->setStyleSheet(QStringLiteral("color:#CCCCCC;font-size:20px;"));
    lb_info->setContentsMargins(18, 0, 0, 0);

    // The shared play row: its buttons draw no black box behind them.
    QPushButton *btn_play = nullptr;
    // The row builder hands both buttons back through these pointers, so the connects have to come
    // after it.
    QPushButton *btn_shuffle = nullptr;
    UiUtil::PlayRowLayout rowLayout;
    rowLayout.margins = QMargins(16, 0, 0, 0);
    QWidget *widget_buttons = UiUtil::createPlayButtonRow(tr("Play All"), tr("Shuffle Play"), &btn_play, &btn_shuffle, rowLayout);
    connect(btn_play, &QPushButton::clicked, this, &VideoDetail::slot_clickedPlay);
    connect(btn_shuffle, &QPushButton::clicked, this, &VideoDetail::slot_clickedShuffle);

    auto *vl_right = new QVBoxLayout();
    vl_right->setAlignment(Qt::AlignTop);
    vl_right->setSpacing(0);
    vl_right->setContentsMargins(0, 47, 0, 0);
    vl_right->addWidget(lb_title);
    vl_right->addSpacing(10);
    vl_right->addWidget(lb_info);
    vl_right->addSpacing(10);
    vl_right->addWidget(widget_buttons);

    auto *header = new QWidget();
    auto *hl_header = new QHBoxLayout(header);
    hl_header->setSpacing(12);
    hl_header->setContentsMargins(0, 0, 0, 0);
    hl_header->addWidget(lb_img, 0, Qt::AlignTop);
    hl_header->addLayout(vl_right, 1);
    return header;
}

void VideoDetail::setData(QJsonObject videoInfo)
{
    clearList();
    // Without a folderName the title, its tooltip and the menu name stay as the previous call left
    // them, while the rows are still replaced.
    if (videoInfo.contains(QLatin1String("folderName"))) {
        const QString name = videoInfo.value(QLatin1String("folderName")).toString();
        // Before the first layout the label's width says little, so the name is cut to no less
        // than 600: a width of 100 counts as 600, one of 900 stays 900. The tooltip and the signal
        // carry the uncut name.
        OutsideText::setLabel(lb_title, UiUtil::elidedText(name, qMax(lb_title->width(), 600), lb_title->font()));
        OutsideText::setToolTip(lb_title, name);
        emit signal_changedMenuName(name);
    }
    qint64 total = 0;
    const QJsonArray videos = videoInfo.value(QLatin1String("arr_video")).toArray();
    for (int i = 0; i < videos.size(); ++i) {
        // An entry that is not a JSON object becomes an empty one and still gets its video and
        // row, which keeps the indexes in step.
        auto *video = new DataVideoAlbum(videos.at(i).toObject(), this);
        // Has to come before appendRow(), which reads the video back from list_video by this
        // index.
        list_video.append(video);
        total += video->getVideoDuration();
        appendRow(i);
    }
    // Three videos of 3725000 ms in all read "3EA Video / 1:02:05" when untranslated. For a total
    // under one second formatDuration() gives no text, and the line ends after the slash.
    lb_info->setText(QString::number(videos.size()) + tr("EA Video") + QStringLiteral(" / ")
                     + formatDuration(total));
}

void VideoDetail::clearList()
{
    // The page owns the video objects. qDeleteAll() frees them but leaves the pointers in the
    // list, so the list is cleared right after; the rows go too, since their indexes would point
    // at nothing.
    qDeleteAll(list_video);
    list_video.clear();
    listWidget->clear();
}

void VideoDetail::appendRow(int index)
{
    const DataVideoAlbum *video = list_video.at(index);
    auto *item = new QListWidgetItem();
    // The index stored here is the position in list_video, the number slot_delegateClicked()
    // checks and passes on.
    item->setData(Qt::UserRole, QVariantMap{{"index", index},
                                            {"duration", formatDuration(video->getVideoDuration())},
                                            {"title", video->getVideoTitle()}});
    item->setData(Qt::DecorationRole, QPixmap(DETAIL_NO_IMAGE));
    listWidget->addItem(item);
}

// Gives h:mm:ss, m:ss or 0:ss, with the leading unit unpadded. 3725000 ms is 62 minutes, which
// become 1 hour and 2 minutes, with 5 seconds left: "1:02:05". 65000 ms gives "1:05" and 5000 ms
// gives "0:05".
QString VideoDetail::formatDuration(qint64 milliseconds)
{
    qint64 minutes = milliseconds / 60000;
    qint64 hours = 0;
    if (minutes >= 60) {
        hours = milliseconds / 3600000;
        minutes -= 60 * hours;
    }
    // The whole minutes are worked out afresh, because the variable minutes may already have lost
    // its hours: 3725 - 60 * 62 = 5.
    const qint64 seconds = milliseconds / 1000 - 60 * (milliseconds / 60000);
    const auto two = [](qint64 p_value) { return QStringLiteral("%1").arg(p_value, 2, 10, QLatin1Char('0')); };
    if (hours > 0)
        return QString::number(hours) + ":" + two(minutes) + ":" + two(seconds);
    if (minutes > 0)
        return QString::number(minutes) + ":" + two(seconds);
    if (seconds > 0)
        return "0:" + two(seconds);
    // Less than one full second, zero or a negative length gives an empty text rather than "0:00".
    return QString();
}

QJsonArray VideoDetail::getPlayList(int index) const
{
    QJsonArray items;
    for (int i = 0; i < list_video.size(); ++i) {
        // An index past the end matches no video and leaves the array empty.
        if (index >= 0 && i != index)
            continue;
        const DataVideoAlbum *video = list_video.at(i);
        // The same file path goes out under data, filePath and path.
        items.append(QJsonObject{{"album", video->getVideoTitle()},
                                 {"data", video->getVideoFilePath()},
                                 {"filePath", video->getVideoFilePath()},
                                 {"path", video->getVideoFilePath()},
                                 {"duration", video->getVideoDuration()},
                                 {"id", video->getId()},
                                 {"isFile", true},
                                 {"isSelect", false},
                                 {"title", video->getVideoTitle()}});
    }
    return items;
}

void VideoDetail::slot_clickedPlay()
{
    if (!list_video.isEmpty())
        requestPlay(getPlayList(-1), false);
}

void VideoDetail::slot_clickedShuffle()
{
    // A single video has no order to shuffle, so the button does nothing below two.
    if (list_video.size() >= 2)
        requestPlay(getPlayList(-1), true);
}

void VideoDetail::slot_delegateClicked(int p_index, int p_btnType)
{
    // The lower bound matters as much as the upper one: getPlayList() takes a negative index to
    // mean the whole album, so a stray -1 would play everything.
    if (p_btnType == VideoDelegate::BtnRow && p_index >= 0 && p_index < list_video.size())
        requestPlay(getPlayList(p_index), false);
}

// The device gets no member Authorization: that stays with the cloud.
void VideoDetail::requestPlay(QJsonArray items, bool shuffle)
{
    const QJsonObject body{{"currentPosition", 0},     {"musicType", DETAIL_MUSIC_TYPE},
                           {"playType", DETAIL_PLAY_TYPE}, {"shuffle", shuffle ? 1 : 0},
                           {"lirkToken", global.device.getDeviceLirkToken()}, {"music", items}};
    // The reply is not looked at; the page keeps its state whether or not the device accepts the
    // list.
    NetworkHttp::create(this, [](const HttpResult &) {})
        ->request(HTTP_PLAY, DeviceApi::controlUrl(DeviceApi::external_usb).toString(), body, true, false);
}
