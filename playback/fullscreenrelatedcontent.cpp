/*
 * Fills the list beside the item shown with up to ten library tracks, or with the videos the
 * device relates to the one it plays, and acts on clicks in the rows. showItem empties the list,
 * picks the delegate and starts the load; rows appear with a default picture, and covers and
 * hearts follow by row index. What a row shows is a map under Qt::UserRole, and for music m_tracks
 * holds the full record at the same index. Those indexes mean something only until clear(), which
 * retires the guard token.
 */
#include "playback/fullscreenrelatedcontent.h"

#include "core/cloudapi.h"
#include "core/constants.h"
#include "core/datapopup.h"
#include "core/deviceapi.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "playback/fullscreenrequest.h"
#include "widget/coverfetcher.h"
#include "widget/delegate/delegaterowkeys.h"
#include "widget/delegate/lirktuberelationdelegate.h"
#include "widget/delegate/musicrelationdelegate.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QImage>
#include <QListWidget>
#include <QLocale>

namespace {

// Request ids, as the debug log names them.
enum RelatedHttpId {
    Http_RelatedVideos = 92,
    Http_RowFavoriteDelete = 93,
    Http_RowFavoriteAdd = 94,
    Http_RowFavoriteGet = 95,
    Http_RelatedMusicPlay = 96,
    Http_RowTubeFavoriteGet = 97,
    Http_RowTubeFavoriteSet = 98,
    Http_RelatedVideoPlay = 99,
};

const QString IMG_ROW_MUSIC = QStringLiteral(":images/def_mus_60.png");
const QString IMG_ROW_VIDEO = QStringLiteral(":images/no_image_video.png");
// Limit for the three music stages together, not for each; related videos are not cut to it.
const int RELATED_MAX = 10;
const int PLAY_MODE_REPLACE = 12; // empty the queue, then add
const int OPTYPE_RELATED_TRACK = 19;
const int OPTYPE_RELATED_VIDEO = 28;
const int MAINMENU_MUSIC_LIBRARY = 1;
const int MAINMENU_TUBE_PLAYLIST = 7;
// Boxes to fit into, not exact sizes, since startRowThumbnail keeps the aspect ratio.
const QSize ROW_THUMB_VIDEO(165, 122);
const QSize ROW_THUMB_MUSIC(60, 60);

bool hasMemberToken()
{
    return !global.user.getAccessToken().isEmpty();
}

} // namespace

FullScreenRelatedContent::FullScreenRelatedContent(QListWidget *p_list, QWidget *p_page)
    : QObject(p_page)
    , m_list(p_list)
    , m_page(p_page)
    , m_covers(new CoverFetcher(this))
{
    // Both delegates live as long as the page and showItem only switches between them. A view does
    // not take ownership of its delegate, so the page as parent is what frees them.
    m_delegateMusic = new MusicRelationDelegate(p_page);
    connect(m_delegateMusic, &MusicRelationDelegate::signal_clickedBtn, this, &FullScreenRelatedContent::clickedMusicRow);
    m_delegateTube = new LirkTubeRelationDelegate(p_page);
    connect(m_delegateTube, &LirkTubeRelationDelegate::signal_clickedBtn, this,
            &FullScreenRelatedContent::clickedVideoRow);
    m_list->setItemDelegate(m_delegateTube);
    // The rows, their hearts and menus answer the keyboard as a track row does.
    DelegateRowKeys::install(m_list);
}

FullScreenRelatedContent::~FullScreenRelatedContent()
{
    qDeleteAll(m_tracks);
}

void FullScreenRelatedContent::clear()
{
    m_guard.begin(); // answers for the rows before are dropped from now on
    // Cover callbacks check no token, so pending ones have to be dropped here. Otherwise a cover
    // fetched for the old row 3 could land on the new row 3.
    m_covers->dropAll();
    m_list->clear();
    qDeleteAll(m_tracks);
    // qDeleteAll frees the records but leaves their pointers in the list. Emptying it also makes
    // the index checks fail for clicks until new tracks are loaded.
    m_tracks.clear();
}

void FullScreenRelatedContent::showItem(const FullScreenItem &p_item)
{
    // Stored before any row is built, because the track queries and the thumbnail size read
    // m_item.
    m_item = p_item;
    clear();
    if (m_item.isYoutube())
        m_list->setItemDelegate(m_delegateTube);
    else
        m_list->setItemDelegate(m_delegateMusic);
    // Streaming service items match neither case: they get the music delegate and an empty list.
    if (m_item.isMusic())
        loadRelatedMusic();
    else if (m_item.isYoutube() && !m_item.videoId.isEmpty())
        requestRelatedVideos();
}

void FullScreenRelatedContent::postJson(int p_id, const QString &p_url, const QJsonObject &p_body, bool p_flagAuth,
                                        std::function<void(const QJsonObject &)> p_apply)
{
    const StaleReplyGuard::Token token = m_guard.current();
    FullScreenRequest::postJson(this, p_id, p_url, p_body, p_flagAuth, [this, token, p_apply](const HttpResult &r) {
        // p_apply may be empty, as for the play commands, whose reply is ignored. Calling an empty
        // std::function would throw.
        if (p_apply && m_guard.isCurrent(token))
            p_apply(r.json);
    });
}

// Unlike postJson this does not test p_apply, so callers have to pass a function.
void FullScreenRelatedContent::postForm(int p_id, const QString &p_url, const QList<QPair<QString, QString>> &p_fields,
                                        std::function<void(const QJsonObject &)> p_apply)
{
    const StaleReplyGuard::Token token = m_guard.current();
    FullScreenRequest::postForm(this, p_id, p_url, p_fields, [this, token, p_apply](const HttpResult &r) {
        if (m_guard.isCurrent(token))
            p_apply(r.json);
    });
}

// ---- Library tracks ---------------------------------------------------------

void FullScreenRelatedContent::loadRelatedMusic()
{
    // Same artist, then same genre, then any track. The playing track and
    // the tracks listed by an earlier stage are left out, so each track
    // shows once and never beside itself.
    bool flagHasId = false;
    // Empty or non-numeric text leaves flagHasId false. The playing track is then not excluded by
    // id, and the genre stage is skipped because its query starts from that id.
    const qlonglong playingId = m_item.audioId.toLongLong(&flagHasId);
    QList<qlonglong> excluded;
    if (flagHasId)
        excluded << playingId;
    QList<QPair<QString, QVariant>> stages{{QStringLiteral("A.artist = ?"), m_item.artist}};
    if (flagHasId)
        stages.append({QStringLiteral("A.genre_id = (SELECT genre_id FROM audio_genres_map WHERE audio_id = ?)"),
                       playingId});
    // With no condition this stage takes tracks from the whole library to fill the places still
    // free.
    stages.append({QString(), QVariant()});

    QJsonArray tracks;
    for (const auto &stage : qAsConst(stages)) {
        if (tracks.size() >= RELATED_MAX)
            break;
        // Each stage may fill only what is left. If the artist gives 4 tracks, the genre stage is
        // limited to 6; if it finds all 6, the loop stops before the last stage.
        const QJsonArray found = selectRelatedTracks(stage.first, stage.second, excluded, RELATED_MAX - tracks.size());
        for (const QJsonValue &track : found) {
            tracks.append(track);
            // Added at once so that the next stage's query leaves this track out.
            excluded << track.toObject().value("id").toVariant().toLongLong();
        }
    }
    // All records are stored before the first row is made, since a row's heart request reads
    // m_tracks at the row's index and gives up when the index lies past its end.
    for (const QJsonValue &track : qAsConst(tracks)) {
        auto *record = new DataPopup(this);
        record->setJsonData(track.toObject());
        m_tracks.append(record);
    }
    for (const DataPopup *record : qAsConst(m_tracks))
        appendRelatedMusicRow(*record);
}

// Builds one query from optional conditions whose "?" marks are filled by position, so each value
// must be added in the order its mark appears. For the artist stage with playing id 7 and a known
// path, the values are artist, 7, path and 10, for the artist test, the id list, the path test and
// LIMIT.
QJsonArray FullScreenRelatedContent::selectRelatedTracks(const QString &p_condition, const QVariant &p_value,
                                                         const QList<qlonglong> &p_excluded, int p_limit)
{
    FullScreenServices *services = FullScreenServices::get();
    if (!services)
        return QJsonArray();
    QStringList conditions;
    SqliteHelper::Values values;
    // Value and condition go in together or not at all; a value without its mark would shift all
    // those after it.
    if (!p_condition.isEmpty()) {
        conditions << p_condition;
        values << p_value;
    }
    if (!p_excluded.isEmpty()) {
        QStringList marks;
        // One mark per id, so three excluded ids give "?,?,?". The list is skipped when empty.
        for (qlonglong id : p_excluded) {
            marks << QStringLiteral("?");
            values << id;
        }
        conditions << QStringLiteral("A._id NOT IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    if (!m_item.path.isEmpty()) {
        // Also when the device gave no library id: the playing file itself.
        conditions << QStringLiteral("IFNULL(A._data, '') <> ?");
        // In SQL a comparison with NULL is never true. IFNULL turns a missing path into '', so
        // tracks without a stored path stay in the result and only the playing file drops out.
        values << m_item.path;
    }
    // The LEFT JOIN keeps tracks whose album has no cover entry. The alias "id" is the key
    // loadRelatedMusic reads to exclude a track from later stages.
    QString sql = QStringLiteral("SELECT A.album, A.album_key, A.artist_key, A.artist_id, A.album_id, A._id AS id,"
                                 " A._data AS data, A.title, A.artist, A.duration, AI._data AS album_art"
                                 " FROM audio AS A LEFT JOIN album_art AS AI ON A.album_id = AI.album_id");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // Added last because LIMIT holds the last mark. Rows are shuffled before the limit cuts them,
    // so the choice can differ each time the same item is shown.
    values << p_limit;
    return services->selectLibrary(this, sql + QStringLiteral(" ORDER BY RANDOM() LIMIT ?"), values);
}

void FullScreenRelatedContent::appendRelatedMusicRow(const DataPopup &p_record)
{
    // Read before the item is created: constructing a QListWidgetItem with the list as parent
    // appends it, and the count is then one higher than the new row's index.
    const int index = m_list->count();
    const QVariantMap row{{"index", index},
                          {"fileName", p_record.getTitle()},
                          {"duration", QString()},
                          {"author", p_record.getArtist()},
                          {"albumTitle", p_record.getAlbum()},
                          {"title", p_record.getTitle()},
                          {"isFile", true},
                          {"album_art", p_record.getAlbum_art()}};
    auto *item = new QListWidgetItem(m_list);
    item->setData(Qt::UserRole, row);
    item->setData(Qt::DecorationRole, UiUtil::loadPixmap(IMG_ROW_MUSIC));
    // get() needs no test here, because selectRelatedTracks returns no tracks, and so no rows,
    // without the services.
    startRowThumbnail(index, FullScreenServices::get()->libraryCoverUrl(p_record.getAlbum_art()));
    // The map above has no "favorites" entry, so the heart counts as off until this request is
    // answered.
    requestRowFavorite_music(index);
}

void FullScreenRelatedContent::requestRowFavorite_music(int p_index)
{
    // Without a member token nothing is asked and the heart stays off.
    if (p_index < 0 || p_index >= m_tracks.size() || !hasMemberToken())
        return;
    postJson(Http_RowFavoriteGet, global.api_legacyV3 + global.cloudPaths.track_isFavorite,
             QJsonObject{{"local_ip", global.device.getDeviceIP()},
                         {"mac_address", global.device.getDeviceID()},
                         {"url", m_tracks.at(p_index)->getData()}},
             true, [this, p_index](const QJsonObject &p_reply) {
                 // A reply without the key changes nothing, so the row keeps the heart it has.
                 if (m_list->item(p_index) && p_reply.contains("favorite"))
                     setRowFavorites(p_index, JsonUtil::getBool(p_reply, "favorite") ? "1" : "0");
             });
}

void FullScreenRelatedContent::clickedMusicRow(int p_index, int p_btnType)
{
    // The three helpers below read m_tracks.at() without a check of their own, so this test has to
    // stay in front of them.
    if (p_index < 0 || p_index >= m_tracks.size())
        return;
    switch (p_btnType) {
    case MusicRelationDelegate::BtnRow:
        playRelatedMusic(p_index);
        break;
    case MusicRelationDelegate::BtnFav:
        changeRowFavorite_music(p_index);
        break;
    case MusicRelationDelegate::BtnMenu:
        showRelatedMusicMore(p_index);
        break;
    default:
        break;
    }
}

void FullScreenRelatedContent::playRelatedMusic(int p_index)
{
    // The endpoint takes a list of tracks; here it holds just the clicked one, and position 0
    // points at it.
    const QJsonObject body{{"music", QJsonArray{m_tracks.at(p_index)->getJsonData()}},
                           {"musicPlayType", PLAY_MODE_REPLACE},
                           {"currentPosition", 0},
                           {"shuffle", 0},
                           {"lirkToken", global.device.getDeviceLirkToken()}};
    postJson(Http_RelatedMusicPlay, DeviceApi::controlUrl(DeviceApi::music_song).toString(), body, false);
}

void FullScreenRelatedContent::changeRowFavorite_music(int p_index)
{
    // The heart turns once the cloud took the change.
    const QString failure = tr("Unable to change the Favorites.");
    if (!hasMemberToken()) {
        ToastMsg::show(m_page, QString(), failure);
        return;
    }
    // A row whose state was never answered has no entry, which differs from "1" and so asks for an
    // add.
    const bool newState = rowOf(p_index).value("favorites").toString() != QLatin1String("1");
    const DataPopup *record = m_tracks.at(p_index);
    const QString path = newState ? global.cloudPaths.track_favoriteAdd : global.cloudPaths.track_favoriteDelete;
    // The callback captures the index and no pointer to the record, because clear() may delete the
    // record before the reply comes.
    postJson(newState ? Http_RowFavoriteAdd : Http_RowFavoriteDelete, global.api_legacyV3_beta + path,
             FullScreenRequest::trackFavoriteBody(*record, record->getAlbum_art(), newState), true,
             [this, p_index, newState, failure](const QJsonObject &p_reply) {
                 // Track favourites are judged by the one rule every track list uses.
                 applyRowChange(p_index, CloudApi::isFavoriteChangeAccepted(p_reply), newState, failure);
             });
}

void FullScreenRelatedContent::showRelatedMusicMore(int p_index)
{
    const DataPopup *record = m_tracks.at(p_index);
    // The full record from m_tracks goes along, not the row's map, which holds only what is drawn.
    const QJsonObject popupData{{KEY_OP_TITLE_MAIN, QString()},
                                {KEY_OP_TITLE_SUB, QString()},
                                {KEY_OP_TYPE, OPTYPE_RELATED_TRACK},
                                {KEY_OP_ALBUM_IMG, record->getAlbum_art()},
                                {KEY_OP_CNT_STAR, 0},
                                {KEY_OP_DATA, QJsonArray{record->getJsonData()}},
                                {KEY_MAIN_CODE, MAINMENU_MUSIC_LIBRARY},
                                {KEY_PAGE_CODE, PAGECODE_M_PLAYLISTINFO}};
    emit Linker::getInstance()->signal_clickedHoverItem(BTN_MORE, popupData);
}

// ---- Related videos ---------------------------------------------------------

void FullScreenRelatedContent::requestRelatedVideos()
{
    // The device answers for the video it plays.
    const StaleReplyGuard::Token token = m_guard.current();
    // showRelatedVideos empties the list first, so a late answer from an earlier item must be
    // stopped here or it would wipe the rows now shown.
    auto *http = NetworkHttp::create(this, [this, token](const HttpResult &r) {
        if (m_guard.isCurrent(token))
            showRelatedVideos(r.json);
    });
    http->request(Http_RelatedVideos, DeviceApi::controlUrl("youtube.current.play.relate.list").toString(),
                  QJsonObject(), false, false);
}

void FullScreenRelatedContent::showRelatedVideos(const QJsonObject &p_reply)
{
    m_list->clear();
    // The list is already empty at this point, so a refused or incomplete reply shows no rows.
    if (!JsonUtil::isFlagOk(p_reply) || !p_reply.contains("currentPlayRelate"))
        return;
    bool flagAdded = false;
    // The call stands left of "||" on purpose: the other way round, short-circuiting would stop
    // adding rows after the first success.
    for (const QJsonValue &video : JsonUtil::getJsonArray(p_reply, "currentPlayRelate"))
        flagAdded = appendRelatedVideoRow(video.toObject()) || flagAdded;
    // One notice for the whole list, not one per row.
    if (flagAdded && FullScreenItem::memberName().isEmpty())
        ToastMsg::show(m_page, QString(), tr("Loin is required."));
}

// Returns whether a row was added, which the caller needs to decide on the login notice.
bool FullScreenRelatedContent::appendRelatedVideoRow(const QJsonObject &p_video)
{
    const QString thumbnail = JsonUtil::getString(p_video, "thumbnailUrl");
    // The name is the last path segment without ".jpg": ".../abc/hqdefault_live.jpg" gives
    // "hqdefault_live" and is skipped.
    if (FullScreenItem::tubeThumbnailName(thumbnail).endsWith(QLatin1String("_live")))
        return false; // live streams are not listed
    // Turns ".../abc/default.jpg" into ".../abc/hqdefault.jpg"; an address without ".jpg" stays as
    // it is.
    const QString thumbnailUrl = FullScreenItem::tubeThumbnail(thumbnail, QStringLiteral("hqdefault.jpg"));

    // Going through a string accepts a count sent as number or as text. 1234567 is shown as
    // "1,234,567", while a missing or unreadable count becomes 0 and leaves the text empty.
    const int views = p_video.value("viewsCount").toVariant().toString().toInt();
    const QString viewCount = views < 1 ? QString()
                                        : tr("Views") + QLatin1Char(' ') + QLocale(QLocale::English).toString(views)
                                              + tr("Count");
    // As with the music rows, the index is read before the new item raises the count.
    const int index = m_list->count();
    // watchUrlOf puts the "v" value last in the query, and videoIdOfPlayUrl depends on that when
    // it gets the id back from this address.
    const QString url = FullScreenItem::watchUrlOf(JsonUtil::getString(p_video, "id"));
    const QVariantMap row{{"index", index},
                          {"duration", JsonUtil::getString(p_video, "duration")},
                          {"title", JsonUtil::getString(p_video, "title")},
                          {"favorites", QStringLiteral("0")},
                          {"artist", JsonUtil::getString(p_video, "channelName")},
                          {"viewCount", viewCount},
                          {"url", url},
                          {"lirk_img", thumbnailUrl},
                          {"lirk_channel_id", QString()}};
    auto *item = new QListWidgetItem(m_list);
    item->setData(Qt::UserRole, row);
    item->setData(Qt::DecorationRole, UiUtil::loadPixmap(IMG_ROW_VIDEO));
    // Only web addresses from the reply are fetched.
    const QUrl webUrl(thumbnailUrl, QUrl::StrictMode);
    // A local path or another scheme such as file: fetches nothing, and the row keeps the default
    // picture.
    if (webUrl.scheme() == QLatin1String("http") || webUrl.scheme() == QLatin1String("https"))
        startRowThumbnail(index, webUrl);
    requestRowFavorite_video(index, url);
    return true;
}

void FullScreenRelatedContent::requestRowFavorite_video(int p_index, const QString &p_url)
{
    const QString member = FullScreenItem::memberName();
    if (member.isEmpty())
        return; // the list tells once that a login is needed
    postForm(Http_RowTubeFavoriteGet, CloudApi::url(global.api_legacyMod, CloudApi::path_playlistTrackGet).toString(),
             {{"playurl", p_url}, {"username", member}}, [this, p_index](const QJsonObject &p_reply) {
                 // The row may be gone, and "favorites" may come as number or text. It is stored
                 // as text because the later tests compare it with "1".
                 if (m_list->item(p_index) && JsonUtil::isFlagOk(p_reply) && p_reply.contains("favorites"))
                     setRowFavorites(p_index, p_reply.value("favorites").toVariant().toString());
             });
}

void FullScreenRelatedContent::clickedVideoRow(int p_index, int p_btnType)
{
    // m_tracks is empty for videos, so the list itself is the range check: an index without a row
    // gives an empty map.
    const QVariantMap row = rowOf(p_index);
    if (row.isEmpty())
        return;
    switch (p_btnType) {
    case LirkTubeRelationDelegate::BtnRow:
        playVideoOnDevice(row);
        break;
    case LirkTubeRelationDelegate::BtnFav:
        changeRowFavorite_video(p_index);
        break;
    case LirkTubeRelationDelegate::BtnMenu:
        showRelatedVideoMore(row);
        break;
    default:
        break;
    }
}

void FullScreenRelatedContent::playVideoOnDevice(const QVariantMap &p_row)
{
    const QString id = videoIdOfPlayUrl(p_row.value("url").toString());
    // Without an id there is no video to name to the device, so the click does nothing.
    if (id.isEmpty())
        return;
    const QJsonObject video{{"id", id},
                            {"channelId", p_row.value("lirk_channel_id").toString()},
                            {"channelName", p_row.value("artist").toString()},
                            {"thumbnailUrl", p_row.value("lirk_img").toString()},
                            {"title", p_row.value("title").toString()}};
    // One video in the array, sent with the same replace mode as a related track.
    const QJsonObject body{{"youtubePlayType", PLAY_MODE_REPLACE},
                           {"shuffle", 0},
                           {"lirkToken", global.device.getDeviceLirkToken()},
                           {"youtube", QJsonArray{video}}};
    postJson(Http_RelatedVideoPlay, DeviceApi::controlUrl(DeviceApi::youtubePlay_playlist_add).toString(), body, false);
}

void FullScreenRelatedContent::changeRowFavorite_video(int p_index)
{
    // The cloud turns the mark over; the heart follows once it says so.
    const QString failure = tr("Unable to change the Favorites setting.");
    if (FullScreenItem::memberName().isEmpty()) {
        ToastMsg::show(m_page, QString(), failure);
        return;
    }
    const QVariantMap row = rowOf(p_index);
    // This state is not sent, as the cloud turns over the mark it holds. It only fixes what the
    // heart will show once the change is accepted.
    const bool newState = row.value("favorites").toString() != QLatin1String("1");
    postForm(Http_RowTubeFavoriteSet, CloudApi::url(global.api_legacyMod, CloudApi::path_playlistTrackFavorites).toString(),
             {{"playurl", row.value("url").toString()}}, [this, p_index, newState, failure](const QJsonObject &p_reply) {
                 applyRowChange(p_index, CloudApi::isResultSuccess(p_reply), newState, failure);
             });
}

// Rebuilds a record from the row's map, since videos have no entry in m_tracks. The row's "artist"
// is the channel name and therefore fills both fields.
void FullScreenRelatedContent::showRelatedVideoMore(const QVariantMap &p_row)
{
    DataPopup record;
    record.setId(videoIdOfPlayUrl(p_row.value("url").toString()));
    record.channelId = p_row.value("lirk_channel_id").toString();
    record.setTitle(p_row.value("title").toString());
    record.setArtist(p_row.value("artist").toString());
    record.channelName = p_row.value("artist").toString();
    record.setData(p_row.value("url").toString());
    record.thumbnailUrl = p_row.value("lirk_img").toString();
    const QJsonObject popupData{
        {KEY_OP_TITLE_MAIN, QString()},
        {KEY_OP_TITLE_SUB, QString()},
        {KEY_OP_TYPE, OPTYPE_RELATED_VIDEO},
        {KEY_OP_ALBUM_IMG, record.thumbnailUrl},
        {KEY_OP_CNT_STAR, 0},
        {KEY_OP_DATA, QJsonArray{record.getJsonData()}},
        {KEY_MAIN_CODE, MAINMENU_TUBE_PLAYLIST},
        {KEY_PAGE_CODE, PAGECODE_M_PLAYLISTINFO},
        {KEY_DATA, QJsonObject{{"channel_id", record.channelId}, {"title", record.getTitle()}}}};
    emit Linker::getInstance()->signal_clickedHoverItem(BTN_MORE, popupData);
}

// ---- Rows -------------------------------------------------------------------

void FullScreenRelatedContent::startRowThumbnail(int p_index, const QUrl &p_url)
{
    if (!p_url.isValid() || p_url.isEmpty())
        return; // the row keeps its default picture
    // The image is scaled to fit inside the box: a 480 by 360 thumbnail becomes about 162 by 122
    // in a video row, and a square cover becomes 60 by 60 in a music row.
    const QSize side = m_item.isYoutube() ? ROW_THUMB_VIDEO : ROW_THUMB_MUSIC;
    m_covers->fetch(p_index, p_url, [this, p_index, side](const QImage &p_image) {
        // The item is looked up when the image arrives and not captured, because the row may have
        // been deleted while the fetch ran.
        if (QListWidgetItem *item = m_list->item(p_index))
            item->setData(Qt::DecorationRole,
                          QPixmap::fromImage(p_image).scaled(side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
}

QVariantMap FullScreenRelatedContent::rowOf(int p_index) const
{
    // An index out of range gives a null item and so an empty map, which callers can treat as "no
    // such row".
    const QListWidgetItem *item = m_list->item(p_index);
    return item ? item->data(Qt::UserRole).toMap() : QVariantMap();
}

void FullScreenRelatedContent::setRowFavorites(int p_index, const QString &p_favorites)
{
    QListWidgetItem *item = m_list->item(p_index);
    if (!item)
        return;
    // The map read here is a copy, so it has to be written back. Setting it also tells the view to
    // redraw the row, which is how the heart changes on screen.
    QVariantMap row = item->data(Qt::UserRole).toMap();
    row.insert("favorites", p_favorites);
    item->setData(Qt::UserRole, row);
}

void FullScreenRelatedContent::applyRowChange(int p_index, bool p_flagAccepted, bool p_flagNewState,
                                              const QString &p_failure)
{
    // Both kinds of rows end their heart change here. If the row has gone, neither the heart nor
    // the message is shown.
    if (!m_list->item(p_index))
        return;
    if (p_flagAccepted)
        setRowFavorites(p_index, p_flagNewState ? "1" : "0");
    else
        ToastMsg::show(m_page, QString(), p_failure);
}

QString FullScreenRelatedContent::videoIdOfPlayUrl(const QString &p_url)
{
    // Takes everything after the last "v=", so "watch?v=abc" gives "abc". Without "v=" the result
    // is empty, which playVideoOnDevice treats as nothing to play.
    const int at = p_url.lastIndexOf(QLatin1String("v="));
    return at < 0 ? QString() : p_url.mid(at + 2);
}
