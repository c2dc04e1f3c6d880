/*
 * Shows one video as a cover with three lines of text and turns clicks into linker signals and
 * cloud requests. A record enters through setData or setDataTrack, is held in track and copied
 * into item, which later supplies op_data; cover and texts are filled in paintFirstTime. One
 * request reads the favourite state and one toggles it, and both answer in slot_responseHttp.
 * enableTrackInfoRequest has to come before the record is set, because the flag is read only at
 * that moment.
 */
#include "widget/framelirktube.h"

#include "core/cloudapi.h"
#include "core/data_lt_track.h"
#include "core/datapopup.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"
#include "core/recordjson.h"
#include "widget/imagelabel.h"
#include "widget/toastmsg.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

// Both requests answer in the same slot, so each carries its own id, which comes back with the
// reply.
const int HTTP_FAVORITE = 99;
const int HTTP_TRACK_INFO = 98;

// The one form field both requests send: the cloud is told the video by its play URL, not by the
// id cut out of it.
QUrlQuery playurlForm(const QString &p_playurl)
{
    QUrlQuery form;
    UrlUtil::addValue(form, QStringLiteral("playurl"), p_playurl);
    return form;
}

} // namespace

FrameLirkTube::FrameLirkTube(int p_type, bool p_flagSmall, QWidget *parent)
    : FrameWidget(13, parent), popupType(p_type), flagSmall(p_flagSmall)
{
    // Called from a constructor, these virtual methods resolve to this class's versions, even when
    // a derived object is being built.
    setInit();
    setUIControl();
}

void FrameLirkTube::setInit()
{
    track = new Data_LT_Track(this);
    item = new DataPopup(this);
}

void FrameLirkTube::setUIControl()
{
    const int width = flagSmall ? 252 : 340;
    lb_img = createCover(flagSmall ? 11 : 9, true, true, true);
    lb_title = createTextLabel(QStringLiteral("font-size:16px;color:#FFFFFF;"), width);
    lb_channel = createTextLabel(QStringLiteral("font-size:16px;color:#999999;"), width);
    lb_views = createTextLabel(QStringLiteral("font-size:16px;color:#999999;"), width);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(10, 10, 10, 10);
    vl_total->setSpacing(0);
    vl_total->addWidget(lb_img);
    vl_total->addSpacing(10);
    vl_total->addWidget(lb_title);
    vl_total->addSpacing(6);
    vl_total->addWidget(lb_channel);
    vl_total->addSpacing(6);
    vl_total->addWidget(lb_views);

    connectCover(lb_img);
}

void FrameLirkTube::setHover()
{
    lb_img->setHover();
}

// The heart is drawn at once from the record's own mark; if the extra request is enabled, its
// reply may correct the heart later.
void FrameLirkTube::setData(const QJsonObject &p_json)
{
    track->setData(p_json);
    mirrorTrack(*track, *item);
    lb_img->setFavorite(isFavorite());
    if (flagRequestTrackInfo)
        requestTrackInfo();
}

void FrameLirkTube::setDataTrack(const QJsonObject &p_json)
{
    // Remembered for paintFirstTime, which shows a crawled view count and duration as they came
    // instead of converting them.
    flagCrawled = true;
    track->setData_crawling(p_json);
    mirrorTrack(*track, *item);
    if (flagRequestTrackInfo)
        requestTrackInfo();
}

QJsonObject FrameLirkTube::getData() const
{
    return track->getJsonData();
}

bool FrameLirkTube::isFavorite() const
{
    return track->getFavorites() == QLatin1String("1");
}

void FrameLirkTube::mirrorTrack(const Data_LT_Track &p_track, DataPopup &p_item)
{
    const QString playurl = p_track.getPlayurl();
    // The last "?v=" counts: a URL ending in "watch?v=abc" gives the id "abc", the 3 being the
    // marker's length. Without the marker the whole URL serves as the id.
    const int marker = playurl.lastIndexOf(QLatin1String("?v="));
    p_item.setId(marker < 0 ? playurl : playurl.mid(marker + 3));
    p_item.channelId = p_track.getChannelId();
    p_item.setTitle(p_track.getTitle());
    p_item.setArtist(p_track.getChannelTitle());
    p_item.channelName = p_track.getChannelTitle();
    p_item.setData(playurl);
    p_item.thumbnailUrl = p_track.getThumbnail();
    p_item.setFavorite_id(p_track.getNo());
}

QString FrameLirkTube::viewCountText(const QString &p_viewCount)
{
    bool ok = false;
    // Surrounding blanks are cut before parsing, so " 1234 " reads as 1234, while an empty text or
    // "12k" leaves ok false. The English locale keeps the comma as the grouping sign whatever the
    // system's language.
    const qlonglong count = p_viewCount.trimmed().toLongLong(&ok);
    return QStringLiteral("%1 %2").arg(tr("View Count"), QLocale(QLocale::English).toString(ok && count > 0 ? count : 0));
}

void FrameLirkTube::paintFirstTime()
{
    loadWebCover(lb_img, track->getThumbnail());
    setElidedText(lb_title, track->getTitle());
    setElidedText(lb_channel, track->getChannelTitle());
    setElidedText(lb_views, flagCrawled ? track->getViewCount() : viewCountText(track->getViewCount()));
    // A record without a duration gets no badge at all rather than an empty one.
    if (!track->getDuration().isEmpty())
        lb_img->setBadgeText(flagCrawled ? track->getDuration() : track->getDurationConvert());
}

QJsonObject FrameLirkTube::getDataForPopup()
{
    // op_data is an array even for a single video; the playlist tile fills the same key with one
    // entry per track.
    return QJsonObject{
        {"op_mainTitle", track->getTitle()},
        {"op_subTitle", track->getChannelTitle()},
        {"op_type", popupType},
        {"op_albumImg", track->getThumbnail()},
        {"op_cntStar", track->getStar()},
        {"playurl", track->getPlayurl()},
        {"op_data", QJsonArray{item->getJsonData()}},
        {"mainMenuCode", 6},
        {"data", QJsonObject{{"channel_id", track->getChannelId()}, {"title", track->getChannelTitle()}}},
        {"playListNo", track->getPlaylistno()},
    };
}

void FrameLirkTube::slot_clickedHover(QString p_code)
{
    // Only the heart is handled here; the other hover codes take the base's usual way.
    if (p_code != QLatin1String("fav")) {
        FrameWidget::slot_clickedHover(p_code);
        return;
    }
    // The cover switched its heart at the click; it shows what the cloud
    // holds until the change is accepted.
    lb_img->setFavorite(isFavorite());
    requestFavorite();
}

void FrameLirkTube::slot_clickedItem()
{
    // This tile's pageCode is empty, so a click sends the "play" code with the popup data instead
    // of naming a page.
    emit linker->signal_clickedHoverItem(QStringLiteral("play"), getDataForPopup());
}

void FrameLirkTube::requestTrackInfo()
{
    // The record holds the member's own mark: a guest has none to ask for.
    if (global.user.getAccessToken().isEmpty())
        return;
    // A new record makes the older question pointless, so its request is dropped; only the newest
    // one can still pass the sender check in slot_responseHttp.
    if (pendingTrackInfo)
        pendingTrackInfo->deleteLater();
    pendingTrackInfo = NetworkHttp::create(this, &FrameLirkTube::slot_responseHttp);
    pendingTrackInfo->request(HTTP_TRACK_INFO, CloudApi::url(global.api_legacyMod, CloudApi::path_playlistTrackGet).toString(),
                              playurlForm(track->getPlayurl()), true, true);
}

void FrameLirkTube::requestFavorite()
{
    // One change at a time: the cloud toggles, so a second would undo the first.
    if (pendingFavorite)
        return;
    // Held in a QPointer, which turns null if the request object is destroyed, so the guard above
    // cannot stay shut because of a dead request.
    pendingFavorite = NetworkHttp::create(this, &FrameLirkTube::slot_responseHttp);
    pendingFavorite->request(HTTP_FAVORITE,
                             CloudApi::url(global.api_legacyMod_beta, CloudApi::path_playlistTrackFavorites).toString(),
                             playurlForm(track->getPlayurl()), true, true);
}

void FrameLirkTube::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // The sender ties a reply to its request: one that has been replaced matches neither pointer
    // and changes nothing.
    QObject *source = sender();
    if (source != pendingTrackInfo && source != pendingFavorite)
        return;
    // The request is still emitting its signal here, so it must not be deleted directly;
    // deleteLater waits for the event loop.
    source->deleteLater();
    const bool flagOk = p_jsonObject.value(QLatin1String("flagOk")).toBool();
    if (p_id == HTTP_TRACK_INFO && source == pendingTrackInfo) {
        pendingTrackInfo = nullptr;
        // A failed reply, or one without the field, leaves the mark and the heart as they were.
        // The value goes through idText because isFavorite compares with the text "1".
        if (flagOk && p_jsonObject.contains(QLatin1String("favorites"))) {
            track->setFavorites(RecordJson::idText(p_jsonObject.value(QLatin1String("favorites"))));
            lb_img->setFavorite(isFavorite());
        }
    } else if (p_id == HTTP_FAVORITE && source == pendingFavorite) {
        pendingFavorite = nullptr;
        if (CloudApi::isResultSuccess(p_jsonObject)) {
            // The new state is not read from the reply: success means the cloud has toggled, so
            // the local mark is flipped to match. "1" becomes "0", and anything else becomes "1".
            track->setFavorites(isFavorite() ? QStringLiteral("0") : QStringLiteral("1"));
            lb_img->setFavorite(isFavorite());
            emit linker->signal_favoriteTrackChanged();
        } else {
            ToastMsg::show(this, QString(), tr("Unable to change the Favorites setting."));
        }
    }
}
