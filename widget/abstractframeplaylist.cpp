/*
 * Shows one playlist as a tile and keeps its record up to date from the cloud. setData stores the
 * listed playlist and at once asks for the full one; the reply replaces the record if it belongs
 * to the latest request. At most one fetch counts as current, held in pendingFetch, and a reply
 * from another sender is dropped. When the popup is asked for, the record's tracks are rewritten
 * one by one into network play entries.
 */
#include "widget/abstractframeplaylist.h"

#include "core/cloudapi.h"
#include "core/data_m_playlist.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "widget/imagelabel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Sent along with the request and compared in slot_responseHttp with the id that comes back.
const int HTTP_PLAYLIST_TRACKS = 99;
// The device reaches files of other devices through its own relay.
const QString relayAddress = QStringLiteral("http://127.0.0.1:7080");

} // namespace

AbstractFramePlayList::AbstractFramePlayList(const Look &p_look, QWidget *parent)
    : FrameWidget(p_look.kind, parent), look(p_look)
{
    setInit();
    setUIControl();
}

void AbstractFramePlayList::setInit()
{
    data = new Data_M_PlayList(this);
}

void AbstractFramePlayList::setUIControl()
{
    lb_img = createCover(look.coverType, false, true, true);
    lb_title = createTextLabel(QStringLiteral("font-size:16px;color:#FFFFFF;margin-top:15px;"), look.textWidth);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(lb_img);
    vl_total->addWidget(lb_title);
    if (look.flagFriend) {
        lb_owner = createTextLabel(QStringLiteral("font-size:16px;color:#999999;margin-top:5px;"), look.textWidth);
        vl_total->addWidget(lb_owner);
    }

    connectCover(lb_img);
}

void AbstractFramePlayList::setHover()
{
    lb_img->setHover();
}

void AbstractFramePlayList::setData(const QJsonObject &p_json)
{
    data->setData(p_json);
    requestTracks();
}

void AbstractFramePlayList::requestTracks()
{
    // A newer fetch replaces the one still running, whose reply would be stale.
    if (pendingFetch)
        pendingFetch->deleteLater();
    // deleteLater only acts once control is back in the event loop, so the pointer would not be
    // null yet. Clearing it by hand also makes the old fetch fail the sender check if the return
    // below is taken.
    pendingFetch = nullptr;
    // Without a device address and ID no request is made, and the tile keeps the playlist as it
    // was listed.
    if (global.device.getDeviceIP().isEmpty() || global.device.getDeviceID().isEmpty())
        return;
    const QString playlistNo = QString::number(data->getId());
    const QUrl url = look.flagFriend ? CloudApi::friendPlaylist(global.api_legacyV3, playlistNo)
                                     : CloudApi::playlist(global.api_legacyV3, playlistNo);
    pendingFetch = NetworkHttp::create(this, &AbstractFramePlayList::slot_responseHttp);
    pendingFetch->request(HTTP_PLAYLIST_TRACKS, url.toString(), CloudApi::deviceIdentity(), true, true);
}

void AbstractFramePlayList::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (sender() != pendingFetch)
        return;
    // The sender is still emitting its signal here, so it must not be deleted directly.
    sender()->deleteLater();
    pendingFetch = nullptr;
    // A refused or incomplete reply leaves the listed playlist in place.
    if (p_id != HTTP_PLAYLIST_TRACKS || !p_jsonObject.value(QLatin1String("flagOk")).toBool()
        || !p_jsonObject.contains(QLatin1String("playlist")))
        return;
    QJsonObject playlist = p_jsonObject.value(QLatin1String("playlist")).toObject();
    playlist.insert(QStringLiteral("isFavorite"), true);
    // This fills the record directly; the tile's own setData would start another fetch for each
    // reply, without end.
    data->setData(playlist);
}

void AbstractFramePlayList::paintFirstTime()
{
    if (global.flagConnected)
        loadWebCover(lb_img, data->getThumbnailUrl());
    setElidedText(lb_title, data->getName());
    // The owner label exists only on a friend's tile and is null otherwise.
    if (lb_owner)
        setElidedText(lb_owner, data->getUser_name());
}

QJsonObject AbstractFramePlayList::networkPlayTrack(const QJsonObject &p_entry)
{
    QJsonObject track = p_entry;
    const QStringList pieces = p_entry.value(QLatin1String("path")).toString().split(QLatin1Char('/'));
    QString folder;
    // Joins all pieces but the last: "/music/rock/a.flac" splits into "", "music", "rock" and
    // "a.flac", giving the folder "/music/rock/" and the name "a.flac". An empty path still splits
    // into one empty piece, so last() below has an element to return.
    for (int i = 0; i + 1 < pieces.size(); ++i)
        folder += pieces.at(i) + QLatin1Char('/');
    track.insert(QStringLiteral("ip"), QLatin1Char('?') + p_entry.value(QLatin1String("ip")).toString());
    track.insert(QStringLiteral("name"), pieces.last());
    track.insert(QStringLiteral("path"), relayAddress + folder);
    return track;
}

QJsonObject AbstractFramePlayList::getDataForPopup()
{
    QJsonArray tracks;
    // These are the tracks the record holds now; before the cloud has replied, that is whatever
    // the listing carried.
    const int count = data->getTracks().size();
    for (int i = 0; i < count; ++i) {
        const QJsonObject entry = data->getTrackJsonData(i);
        QJsonObject track = networkPlayTrack(entry);
        if (look.flagFriend) {
            // Shared unless the file lies on the device being controlled.
            track.insert(QStringLiteral("isShare"), entry.value(QLatin1String("ip")).toString()
                                                        != global.device.getDeviceID());
        }
        tracks.append(track);
    }
    return QJsonObject{
        {"op_mainTitle", data->getName()},
        {"op_subTitle", look.flagFriend ? data->getUser_name() : QString()},
        {"op_type", look.flagFriend ? 3 : 2},
        {"op_albumImg", data->getThumbnailUrl()},
        {"op_cntStar", data->getStar()},
        {"op_data", tracks},
        {"mainMenuCode", 3},
        {"playListNo", data->getId()},
        {"flagPlayListMy", !look.flagFriend},
    };
}
