/*
 * Shows a playlist as a cover and a title and collects its videos in the background. setData
 * stores the record and asks for the tracks at once, without waiting for the first paint;
 * slot_responseHttp turns the reply into track and item objects, and getDataForPopup hands out the
 * items as op_data. A click before the first reply has arrived therefore sends an empty video
 * list.
 */
#include "widget/framelirktubeplaylist.h"

#include "core/cloudapi.h"
#include "core/data_lt_playlist.h"
#include "core/data_lt_track.h"
#include "core/datapopup.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"
#include "widget/framelirktube.h"
#include "widget/imagelabel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const int HTTP_TUBE_PLAYLIST_TRACKS = 99;

} // namespace

FrameLirkTubePlayList::FrameLirkTubePlayList(int p_type, bool p_flagSmall, QWidget *parent)
    : FrameWidget(12, parent), popupType(p_type), flagSmall(p_flagSmall)
{
    setInit();
    setUIControl();
}

void FrameLirkTubePlayList::setInit()
{
    data = new Data_LT_PlayList(this);
}

void FrameLirkTubePlayList::setUIControl()
{
    lb_img = createCover(flagSmall ? 12 : 10, false, true, true);
    lb_title = createTextLabel(QStringLiteral("font-size:16px;color:#FFFFFF;margin-top:15px;"), flagSmall ? 252 : 340);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(10, 10, 10, 10);
    vl_total->setSpacing(0);
    vl_total->addWidget(lb_img);
    vl_total->addWidget(lb_title);

    connectCover(lb_img);
}

void FrameLirkTubePlayList::setHover()
{
    lb_img->setHover();
}

void FrameLirkTubePlayList::setData(const QJsonObject &p_json)
{
    data->setData(p_json);
    qDeleteAll(tracks);
    tracks.clear();

    // Dropping the earlier request leaves the playlist last given as the only one whose reply is
    // accepted.
    if (pendingFetch)
        pendingFetch->deleteLater();
    pendingFetch = NetworkHttp::create(this, &FrameLirkTubePlayList::slot_responseHttp);
    QUrlQuery form;
    UrlUtil::addValue(form, QStringLiteral("playlistno"), QString::number(data->getNo()));
    // The record's total count goes into building the URL and its number into the form, so data
    // must be filled before this point.
    pendingFetch->request(HTTP_TUBE_PLAYLIST_TRACKS,
                          CloudApi::playlistTrackFetch(global.api_legacyMod, data->getTotalcount()).toString(), form,
                          true, true);
}

void FrameLirkTubePlayList::slot_responseHttp(int p_id, QJsonObject p_jsonData)
{
    if (sender() != pendingFetch)
        return;
    sender()->deleteLater();
    // Cleared before the reply is judged, so a failed fetch does not leave a finished request
    // behind as pending.
    pendingFetch = nullptr;
    if (p_id != HTTP_TUBE_PLAYLIST_TRACKS || !p_jsonData.value(QLatin1String("flagOk")).toBool()
        || !p_jsonData.contains(QLatin1String("tracks")))
        return;
    const QJsonArray array = p_jsonData.value(QLatin1String("tracks")).toArray();
    for (const QJsonValue &value : array) {
        auto *track = new Data_LT_Track(this);
        track->setData(value.toObject());
        tracks.append(track);
        auto *item = new DataPopup(this);
        // The same mapping as for a single video tile, so a video has the same item record whether
        // it is played alone or from its playlist.
        FrameLirkTube::mirrorTrack(*track, *item);
        items.append(item);
    }
}

void FrameLirkTubePlayList::paintFirstTime()
{
    loadWebCover(lb_img, data->getCoverimg());
    setElidedText(lb_title, data->getTitle());
}

QJsonObject FrameLirkTubePlayList::getDataForPopup()
{
    QJsonArray videos;
    // The videos keep the order in which the cloud listed the tracks.
    for (const DataPopup *item : qAsConst(items))
        videos.append(item->getJsonData());
    return QJsonObject{
        {"op_mainTitle", data->getTitle()},
        {"op_subTitle", QString()},
        {"op_type", popupType},
        {"op_albumImg", data->getCoverimg()},
        {"op_cntStar", data->getStar()},
        {"playurl", QString()},
        {"op_data", videos},
        {"mainMenuCode", 7},
        {"playListNo", data->getNo()},
    };
}

// The hover code is ignored: whichever button is pressed, the page code and playlist record are
// the same as for a click.
QJsonObject FrameLirkTubePlayList::hoverAdditions(const QString &)
{
    return clickAdditions();
}

QJsonObject FrameLirkTubePlayList::clickAdditions()
{
    return QJsonObject{{"pageCode", pageCode()}, {"playList_info", data->getJsonData()}};
}
