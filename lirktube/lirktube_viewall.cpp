/*
 * Shows every entry of one section as tiles, videos or playlists depending on the type given to
 * setData. requestFor turns the type into a request and pairs it with the apply method that reads
 * its reply; sendForLoad ties both to the current load, so that replies from before the last
 * clearTiles are dropped. Further batches start from what has already arrived, counted by tiles or
 * by received entries, which is why the counters must be reset before a new request. The wheel
 * asks for more while fewer tiles exist than the total in the reply. For video types a bar above
 * plays the tiles loaded so far.
 */
#include "lirktube/lirktube_viewall.h"

#include "core/global.h"
#include "core/httpresult.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "lirktube/lirktuberequests.h"
#include "lirktube/lirktubetiles.h"
#include "widget/flowlayout.h"
#include "widget/framelirktube.h"
#include "widget/framelirktubeplaylist.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Added to the start of a range: with 30 tiles present, the next request goes from 30 to 60.
const int VIEWALL_BATCH = 30;
// Sent unchanged with every request of the paged types, while the start beside it grows; it is not
// added to the start as the batch size is.
const int VIEWALL_PAGED_END = 25;
const int VIEWALL_MAX_RECOMMENDED = 10;

// Decides whether the play bar is shown. A new type in requestFor that brings video tiles has to
// be listed here too, or its videos get no play buttons.
bool isVideoType(const QString &p_type)
{
    static const QStringList videoTypes{"recentPlay", "best", "top10", "explore", "common", "favoriteTrack"};
    return videoTypes.contains(p_type);
}

int viewAllCountOf(const QJsonValue &p_value)
{
    // The total may come as a number or as text. QJsonValue::toInt would give 0 for the text
    // "120", so text is converted as a string; text that is no number still gives 0.
    return p_value.isString() ? p_value.toString().toInt() : p_value.toInt();
}

} // namespace

LirkTube_ViewAll::LirkTube_ViewAll(QWidget *parent)
    : QWidget(parent)
{
    // The connection lasts as long as the page, so a change to the member's playlists reloads it
    // whatever type it shows.
    connect(Linker::getInstance(), &Linker::signal_myPlaylistChanged, this, &LirkTube_ViewAll::slot_myPlaylistChanged);
    setUIControl();
}

void LirkTube_ViewAll::setUIControl()
{
    QPushButton *btn_play = UiUtil::createPlayButton(tr("Play all"), QStringLiteral(":/images/icon_list_allplay.png"));
    QPushButton *btn_shuffle = UiUtil::createPlayButton(tr("Shuffle Play"), QStringLiteral(":/images/icon_list_shuffle.png"));
    connect(btn_play, &QPushButton::clicked, this, &LirkTube_ViewAll::slot_clickedPlayAll);
    connect(btn_shuffle, &QPushButton::clicked, this, &LirkTube_ViewAll::slot_clickedPlayShuffle);
    // Kept so that enablePlayButtons can switch both together.
    list_playButtons = {btn_play, btn_shuffle};
    widget_playBar = new QWidget();
    widget_playBar->setContentsMargins(10, 0, 0, 0);
    auto *hl_play = new QHBoxLayout(widget_playBar);
    hl_play->setAlignment(Qt::AlignLeft);
    hl_play->setSpacing(30);
    hl_play->setContentsMargins(0, 0, 0, 0);
    hl_play->addWidget(btn_play);
    hl_play->addWidget(btn_shuffle);
    widget_playBar->hide();

    fl_tiles = new FlowLayout(0, 0, 0);
    auto *widget_tiles = new QWidget();
    widget_tiles->setContentsMargins(0, 0, 0, 0);
    // Set before the widget goes into the scroll area, which would otherwise not show the tiles.
    widget_tiles->setLayout(fl_tiles);
    scrollArea = new QScrollArea();
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidget(widget_tiles);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setSpacing(0);
    vl_total->setContentsMargins(23, 10, 5, 0);
    vl_total->addWidget(widget_playBar);
    vl_total->addSpacing(10);
    vl_total->addWidget(scrollArea);
}

void LirkTube_ViewAll::setData(QJsonObject p_jsonData)
{
    // Without an index, -1 matches no entry in applyExplore, so that view stays empty instead of
    // showing the first one.
    index = JsonUtil::getInt(p_jsonData, QStringLiteral("index"), -1);
    type = JsonUtil::getString(p_jsonData, QStringLiteral("type"));
    // With a total of 0 the wheel cannot ask for more until a reply brings a total. Types whose
    // apply method does not keep one are never paged by the wheel.
    totalCount = 0;
    clearTiles();
    requestData();
}

void LirkTube_ViewAll::slot_myPlaylistChanged()
{
    // Loads the same type and index again from the start. Before the first setData the type is
    // empty, so requestFor matches nothing and sends nothing.
    clearTiles();
    requestData();
}

void LirkTube_ViewAll::clearTiles()
{
    // The only place where a new load begins: requests already under way become stale here. The
    // flag and both counters belong to the old load, and any left over would make the next request
    // start in the middle of the list.
    loadGuard.begin();
    flagLoading = false;
    receivedCount = 0;
    receivedPlaylists = 0;
    UiUtil::clearLayout(fl_tiles);
    enablePlayButtons(false);
}

// Play all and Shuffle play are offered only with videos to play.
void LirkTube_ViewAll::enablePlayButtons(bool p_flagEnabled)
{
    for (QPushButton *button : qAsConst(list_playButtons))
        button->setEnabled(p_flagEnabled);
}

int LirkTube_ViewAll::tileCount() const
{
    return fl_tiles->count();
}

QList<QWidget *> LirkTube_ViewAll::tiles() const
{
    return LirkTubeTiles::widgetsOf(fl_tiles);
}

bool LirkTube_ViewAll::isPlayBarShown() const
{
    // Reads the bar's own hidden state, so it answers correctly even while the page is not on
    // screen.
    return !widget_playBar->isHidden();
}

void LirkTube_ViewAll::requestData()
{
    // The bar appears before the reply, but its buttons stay disabled until addVideoTile adds the
    // first video.
    widget_playBar->setVisible(isVideoType(type));
    requestFor(type);
}

// Returns false for an unknown type, with nothing sent. For "best" and "top10" the playlist number
// comes from the global menu entry, not from index, which serves "common" and "explore".
bool LirkTube_ViewAll::requestFor(const QString &p_type)
{
    using namespace LirkTubeRequests;
    // Where each entry received becomes one tile, the tile count is also the position to go on
    // from. Types whose replies are filtered or paged differently use their own counters.
    const int tiles = tileCount();
    // Binds an apply method to this page in the form sendForLoad takes, so that each branch names
    // only its request and its method.
    const auto apply = [this](void (LirkTube_ViewAll::*p_apply)(const HttpResult &)) {
        return [this, p_apply](const HttpResult &p_result) { (this->*p_apply)(p_result); };
    };
    if (p_type == QLatin1String("recentPlay"))
        sendForLoad(recentTracks(HTTP_RECENT, receivedCount, VIEWALL_PAGED_END), apply(&LirkTube_ViewAll::applyPagedVideos));
    else if (p_type == QLatin1String("myPlayList"))
        sendForLoad(myPlaylistsRange(HTTP_MY_PLAYLISTS, receivedPlaylists, receivedPlaylists + VIEWALL_BATCH),
                    apply(&LirkTube_ViewAll::applyMyPlaylists));
    else if (p_type == QLatin1String("friendPlayList"))
        sendForLoad(friendPlaylistsPage(HTTP_FRIENDS, tiles), apply(&LirkTube_ViewAll::applyFriendPlaylists));
    else if (p_type == QLatin1String("best") || p_type == QLatin1String("top10"))
        sendForLoad(playlistTracksInBody(HTTP_BEST, global.tube_menuNo.no, receivedCount, VIEWALL_PAGED_END),
                    apply(&LirkTube_ViewAll::applyPagedVideos));
    else if (p_type == QLatin1String("recommend"))
        sendForLoad(homeMenu(HTTP_RECOMMEND), apply(&LirkTube_ViewAll::applyRecommended));
    else if (p_type == QLatin1String("explore"))
        sendForLoad(exploreMenu(HTTP_EXPLORE), apply(&LirkTube_ViewAll::applyExplore));
    else if (p_type == QLatin1String("common"))
        sendForLoad(playlistTracks(HTTP_COMMON, index, tiles, tiles + VIEWALL_BATCH), apply(&LirkTube_ViewAll::applyVideos));
    else if (p_type == QLatin1String("favoriteTrack"))
        sendForLoad(playlistTracks(HTTP_FAVORITE_TRACKS, 0, tiles, tiles + VIEWALL_BATCH),
                    apply(&LirkTube_ViewAll::applyVideos));
    else
        return false;
    return true;
}

void LirkTube_ViewAll::sendForLoad(const LirkTubeRequests::Request &p_request,
                                   std::function<void(const HttpResult &)> p_apply)
{
    // Takes the current token and starts no new load, so further batches belong to the load that
    // clearTiles began and add to its tiles.
    const StaleReplyGuard::Token token = loadGuard.current();
    if (!LirkTubeRequests::send(this, p_request, [this, token, p_apply](const HttpResult &p_result) {
            // A stale reply leaves the flag alone too, because by now it belongs to the newer
            // load.
            if (!loadGuard.isCurrent(token))
                return;
            // Whatever the batch brought, the next wheel turn may ask again.
            flagLoading = false;
            // Runs after the flag is cleared, since the method may itself send the next batch, as
            // applyMyPlaylists does.
            p_apply(p_result);
        }))
        flagLoading = false;
}

void LirkTube_ViewAll::keepTotalCount(const QJsonObject &p_reply)
{
    // A later batch without the key keeps the total already known, so paging does not stop early.
    if (p_reply.contains(QLatin1String("totalcount")))
        totalCount = viewAllCountOf(p_reply.value(QLatin1String("totalcount")));
}

void LirkTube_ViewAll::applyPagedVideos(const HttpResult &p_result)
{
    // Neither counter nor tiles change on failure, so a later request asks for the same part
    // again.
    if (!p_result.ok)
        return;
    keepTotalCount(p_result.json);
    const QJsonArray tracks = JsonUtil::getJsonArray(p_result.json, QStringLiteral("tracks"));
    // Counts the entries received; after a first batch of 25 the next request starts at 25.
    receivedCount += tracks.size();
    for (const QJsonValue &track : tracks)
        addVideoTile(track.toObject());
}

void LirkTube_ViewAll::applyVideos(const HttpResult &p_result)
{
    if (!p_result.ok)
        return;
    // No counter is needed here: each track adds one tile, and requestFor takes the next range
    // from the tile count.
    keepTotalCount(p_result.json);
    for (const QJsonValue &track : JsonUtil::getJsonArray(p_result.json, QStringLiteral("tracks")))
        addVideoTile(track.toObject());
}

void LirkTube_ViewAll::applyMyPlaylists(const HttpResult &p_result)
{
    if (!p_result.ok || !p_result.json.contains(QLatin1String("playlists")))
        return;
    const QJsonArray playlists = JsonUtil::getJsonArray(p_result.json, QStringLiteral("playlists"));
    // Counts all entries, including those skipped below, because the requested range runs over
    // playlists of every kind. If 4 of the first 30 are of type "youtube", the next range is still
    // 30 to 60. With a total of 70 the batches end at 30, 60 and 70, where 70 < 70 stops the
    // chain.
    receivedPlaylists += playlists.size();
    for (const QJsonValue &value : playlists) {
        const QJsonObject playlist = value.toObject();
        if (playlist.value(QLatin1String("type")).toString() == QLatin1String("youtube"))
            addPlaylistTile(23, playlist);
    }
    // The next batch follows by itself; a batch without any entry ends it.
    if (!playlists.isEmpty() && p_result.json.contains(QLatin1String("totalcount"))
        && receivedPlaylists < viewAllCountOf(p_result.json.value(QLatin1String("totalcount"))))
        requestFor(type);
}

void LirkTube_ViewAll::applyFriendPlaylists(const HttpResult &p_result)
{
    // A reply without a total is ignored as a whole, even if it holds playlists.
    if (!p_result.ok || !p_result.json.contains(QLatin1String("totalcount")))
        return;
    keepTotalCount(p_result.json);
    for (const QJsonValue &playlist : JsonUtil::getJsonArray(p_result.json, QStringLiteral("playlists")))
        addPlaylistTile(24, playlist.toObject());
}

void LirkTube_ViewAll::applyRecommended(const HttpResult &p_result)
{
    if (!p_result.ok)
        return;
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_result.json, QStringLiteral("submenu"))) {
        const QJsonObject entry = value.toObject();
        // The section is found by its exact name as the cloud sends it, so this text must not be
        // translated.
        if (entry.value(QLatin1String("nm")).toString() != QLatin1String("Lirk Cafe Recommended Music")
            || !entry.contains(QLatin1String("_URLs")))
            continue;
        const QJsonArray playlists = JsonUtil::getJsonArray(entry, QStringLiteral("_URLs"));
        // The limit applies to each matching entry, and shorter lists are taken whole.
        for (int i = 0; i < qMin(playlists.size(), VIEWALL_MAX_RECOMMENDED); ++i)
            addPlaylistTile(24, playlists.at(i).toObject());
    }
}

void LirkTube_ViewAll::applyExplore(const HttpResult &p_result)
{
    if (!p_result.ok || !p_result.json.contains(QLatin1String("submenu")))
        return;
    int count = 0;
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_result.json, QStringLiteral("submenu"))) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QLatin1String("type")).toString().toLower() != QLatin1String("lirkplaylist"))
            continue;
        // Only entries of the wanted type are counted, so index is a position among those and not
        // in the whole menu. With index 1 and the types lirkplaylist, other, lirkplaylist, the
        // first is counted as 0 and passed over, the second is not counted, and the third is
        // taken.
        if (count++ != index)
            continue;
        // The tracks of all playlists in the entry are joined into one row of tiles.
        for (const QJsonValue &playlist : JsonUtil::getJsonArray(entry, QStringLiteral("_URLs")))
            for (const QJsonValue &track : JsonUtil::getJsonArray(playlist.toObject(), QStringLiteral("tracks")))
                addVideoTile(track.toObject(), true);
        return;
    }
}

void LirkTube_ViewAll::addVideoTile(const QJsonObject &p_track, bool p_flagTrackInfo)
{
    auto *tile = new FrameLirkTube(22, true, fl_tiles->parentWidget());
    if (p_flagTrackInfo)
        tile->enableTrackInfoRequest();
    tile->setData(p_track);
    tile->setHover();
    fl_tiles->addWidget(tile);
    // One video is enough to make the play buttons usable; clearTiles disables them again.
    enablePlayButtons(true);
}

void LirkTube_ViewAll::addPlaylistTile(int p_opType, const QJsonObject &p_playlist)
{
    // Leaves the play buttons alone, since requestPlay passes over playlist tiles and the bar is
    // hidden for the types that show them.
    auto *tile = new FrameLirkTubePlayList(p_opType, true, fl_tiles->parentWidget());
    tile->setData(p_playlist);
    tile->setHover();
    fl_tiles->addWidget(tile);
}

void LirkTube_ViewAll::wheelEvent(QWheelEvent *p_event)
{
    // With 30 tiles and a total of 45, one more turn loads the rest, and then 45 < 45 ends the
    // paging. The flag is set before the request so that further turns send nothing until the
    // reply clears it.
    if (p_event->angleDelta().y() < 0 && !flagLoading && tileCount() < totalCount) {
        flagLoading = true;
        requestData();
    }
    QWidget::wheelEvent(p_event);
}

void LirkTube_ViewAll::slot_clickedPlayAll()
{
    requestPlay(false);
}

void LirkTube_ViewAll::slot_clickedPlayShuffle()
{
    requestPlay(true);
}

void LirkTube_ViewAll::requestPlay(bool p_flagShuffle)
{
    QJsonArray videos;
    // Only tiles already loaded are sent: with 30 of 45 videos on the page, 30 are played. Both
    // play slots come through here and differ only in the shuffle flag.
    for (QWidget *widget : tiles()) {
        auto *tile = qobject_cast<FrameLirkTube *>(widget);
        if (!tile)
            continue;
        const QJsonObject track = tile->getData();
        // Renames the tile's keys to those of the play request, for example channelTitle to
        // channelName. A video counts as a favourite only if the field holds the text "1"; the
        // live mark and the thumbs-up share are fixed values.
        videos.append(QJsonObject{{"channelId", track.value("channelId")},
                                  {"channelName", track.value("channelTitle")},
                                  {"duration", track.value("duration_convert")},
                                  {"id", LirkTubeRequests::videoId(track.value("playurl").toString())},
                                  {"isFavorite", track.value("favorites").toString() == QLatin1String("1")},
                                  {"isLiveStream", false},
                                  {"thumbnailUrl", track.value("thumbnails")},
                                  {"thumbsUpPercentage", 0},
                                  {"title", track.value("title")},
                                  {"viewsCount", track.value("viewCount")}});
    }
    // The reply changes nothing on this page, so its handler is empty.
    LirkTubeRequests::send(this, LirkTubeRequests::playVideos(HTTP_PLAY, videos, p_flagShuffle),
                           [](const HttpResult &) {});
}
