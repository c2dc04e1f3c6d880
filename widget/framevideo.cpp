/*
 * Shows a video folder as a cover and title, and asks the device for the folder's videos as soon
 * as a record is set. slot_responseHttp fills videos, which become op_data, and keeps the raw
 * array in videoArray for the page a click opens. Hover buttons and clicks first pass
 * reportUnavailable, so they go no further until at least one video has arrived.
 */
#include "widget/framevideo.h"

#include "core/datapopup.h"
#include "core/datavideoalbum.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "widget/imagelabel.h"
#include "widget/toastmsg.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const int HTTP_VIDEO_GROUP = 99;

} // namespace

FrameVideo::FrameVideo(QWidget *parent)
    : FrameWidget(5, parent)
{
    setInit();
    setUIControl();
}

void FrameVideo::setInit()
{
    data = new DataVideoAlbum(this);
}

void FrameVideo::setUIControl()
{
    lb_img = createCover(7, false, true, false);
    lb_title = createTextLabel(QStringLiteral("font-size:16px;color:#FFFFFF;margin-top:15px;"), 252);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(10, 10, 10, 10);
    vl_total->setSpacing(0);
    vl_total->addWidget(lb_img);
    vl_total->addWidget(lb_title);

    connectCover(lb_img);
}

void FrameVideo::setHover()
{
    lb_img->setHover();
}

void FrameVideo::setData(const QJsonObject &p_json)
{
    data->setData(p_json);
    setElidedText(lb_title, data->getAlbum());

    // Emptied before the request goes out, so a click in the meantime gets the toast and not the
    // previous folder's videos.
    qDeleteAll(videos);
    videos.clear();
    videoArray = QJsonArray();
    // Only the reply for the folder last given may fill the list.
    if (pendingRequest)
        pendingRequest->deleteLater();
    pendingRequest = NetworkHttp::create(this, &FrameVideo::slot_responseHttp);
    // The folder is named to the device by its album name, sent as the filter.
    const QJsonObject body{{"lirkToken", global.device.getDeviceLirkToken()}, {"filter", data->getAlbum()}};
    pendingRequest->request(HTTP_VIDEO_GROUP, DeviceApi::controlUrl(DeviceApi::video_group_data).toString(), body,
                            true, false);
}

void FrameVideo::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (sender() != pendingRequest)
        return;
    sender()->deleteLater();
    // Cleared before the reply is checked, so a refused one is not kept as pending. The list then
    // stays empty, which the user learns from the toast at the next click.
    pendingRequest = nullptr;
    const QJsonObject reply = p_jsonObject.value(QLatin1String("data")).toObject();
    if (p_id != HTTP_VIDEO_GROUP || !p_jsonObject.value(QLatin1String("flagOk")).toBool()
        || !p_jsonObject.contains(QLatin1String("status")) || !reply.contains(QLatin1String("mArr")))
        return;
    videoArray = reply.value(QLatin1String("mArr")).toArray();
    for (const QJsonValue &value : qAsConst(videoArray)) {
        // Lives for one pass and only reads the fields; what is kept is the DataPopup below, owned
        // by the tile.
        const DataVideoAlbum element(value.toObject());
        const QJsonObject json = value.toObject();
        auto *video = new DataPopup(this);
        // A field is copied only where the JSON has it, so a missing one leaves the DataPopup's
        // own initial value in place.
        if (json.contains(QLatin1String("id")))
            video->setId(element.getId());
        if (json.contains(QLatin1String("videoDuration")))
            video->setDuration(element.getVideoDuration());
        if (json.contains(QLatin1String("videoTitle"))) {
            video->setTitle(element.getVideoTitle());
            // The title fills the album field too, just as the file path below also fills the data
            // field.
            video->setAlbum(element.getVideoTitle());
        }
        if (json.contains(QLatin1String("videoFilePath"))) {
            video->setFilePath(element.getVideoFilePath());
            video->setData(element.getVideoFilePath());
        }
        videos.append(video);
    }
}

QJsonObject FrameVideo::getDataForPopup()
{
    QJsonArray items;
    for (const DataPopup *video : qAsConst(videos))
        items.append(video->getJsonData());
    return QJsonObject{
        {"mainMenuCode", 4}, {"op_type", 20}, {"op_albumImg", QString()}, {"op_cntStar", 0}, {"op_data", items},
    };
}

QJsonObject FrameVideo::clickAdditions()
{
    // The page gets the array just as the device sent it, unlike op_data, which holds the
    // converted records.
    return QJsonObject{{"video_info", QJsonObject{{"folderName", data->getAlbum()}, {"arr_video", videoArray}}}};
}

// Returns true when the caller must stop. An empty list gives the same message whether the reply
// is still on its way, failed or held no videos.
bool FrameVideo::reportUnavailable()
{
    if (!videos.isEmpty())
        return false;
    ToastMsg::show(this, QString(), tr("Video Information is temporarily unavailable."));
    return true;
}

void FrameVideo::slot_clickedHover(QString p_code)
{
    if (!reportUnavailable())
        FrameWidget::slot_clickedHover(p_code);
}

void FrameVideo::slot_clickedItem()
{
    if (!reportUnavailable())
        FrameWidget::slot_clickedItem();
}
