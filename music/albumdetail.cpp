/*
 * Shows one album and keeps it in step with the library, the device and the cloud. setDataABSPage
 * resets the state, takes the album's identity from the first track handed over, starts the cover
 * fetch and the status requests, then fills the track tab from the library. Requests go through
 * send, which tags each for replyGuard and stores the asked value on it; slot_responseHttp drops
 * replies that are no longer current and routes the rest by request id. The rows and trackActions
 * are filled together, so a row's index is its track's position there.
 */
#include "music/albumdetail.h"

#include "core/cloudapi.h"
#include "core/constants.h"
#include "core/datapopup.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "music/musiclibraryquery.h"
#include "music/proc_musictrackactions.h"
#include "widget/coverfetcher.h"
#include "widget/outsidetext.h"
#include "widget/toastmsg.h"
#include "widget/topmenubar.h"
#include "widget/trackinfoedit.h"
#include "widget/uiutil.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString ALBUMDETAIL_TAB_TRACK = QStringLiteral("track");
// Name of the dynamic property that carries the asked value from send to slot_responseHttp.
const char *const ALBUMDETAIL_ASKED = "asked";
const int ALBUMDETAIL_COVER_SIZE = 300;

QHBoxLayout *albumDetailRow()
{
    // Returned without a parent: the caller has to add it to another layout, which then owns it.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return row;
}

} // namespace

AlbumDetail::AlbumDetail(QWidget *parent)
    : AbstractPage(parent)
{
    setInit();
    setUIControl();
}

void AlbumDetail::setInit()
{
    pixmap_favOn = UiUtil::loadPixmap(QStringLiteral(":/images/list_fav_icon_on.png"));
    pixmap_favOff = UiUtil::loadPixmap(QStringLiteral(":/images/list_fav_icon.png"));
    pixmap_default = UiUtil::loadPixmap(QStringLiteral(":/images/def_mus_300.png"));
    // Needed before setUIControl, because createHeader takes the play button row from it.
    trackActions = new Proc_MusicTrackActions(Proc_MusicTrackActions::PlaylistStyle::Page, this);
}

QLayout *AlbumDetail::createStarRow()
{
    auto *row = albumDetailRow();
    row->setAlignment(Qt::AlignLeft);
    row->addSpacing(13);
    list_star = UiUtil::createStarButtons(5, this, [this](int p_count) { requestSetStarRate(p_count); });
    for (QPushButton *star : list_star)
        row->addWidget(star);
    return row;
}

QLayout *AlbumDetail::createButtonRow()
{
    auto *row = albumDetailRow();
    row->addSpacing(3);
    auto *btn_add = UiUtil::createImageButton(QStringLiteral("btn_play_list_add_icon"),
                                              QStringLiteral(":/images/play_list_add_icon.png"), this);
    btn_add->setProperty("code", QStringLiteral("addPlayList"));
    // Made without an icon; changeAlbumFavoritesUI gives it one at each setDataABSPage and
    // whenever an answer sets the mark.
    btn_fav = new QPushButton;
    btn_fav->setObjectName(QStringLiteral("btn_fav"));
    btn_fav->setStyleSheet(QStringLiteral("background-color:transparent;border:0px;font-size:16px;color:#FFFFFF;"));
    btn_fav->setFixedSize(60, 70);
    btn_fav->setCursor(Qt::PointingHandCursor);
    auto *btn_info = UiUtil::createImageButton(QStringLiteral("btn_icon_info"), QStringLiteral(":/images/icon_info.png"),
                                               this);
    btn_info->setProperty("code", QStringLiteral("info"));
    for (QPushButton *button : {btn_add, btn_info}) {
        button->setFixedSize(60, 60);
        button->setCursor(Qt::PointingHandCursor);
    }
    row->addWidget(btn_add);
    row->addWidget(btn_fav);
    row->addWidget(btn_info);
    connect(btn_add, &QPushButton::clicked, this, &AlbumDetail::slot_addPlayListTrack);
    connect(btn_fav, &QPushButton::clicked, this, &AlbumDetail::slot_requestAlbumFavorite);
    connect(btn_info, &QPushButton::clicked, this, &AlbumDetail::slot_openDlgInfo);
    return row;
}

QWidget *AlbumDetail::createHeader()
{
    lb_cover = new QLabel;
    lb_cover->setObjectName(QStringLiteral("lb_cover"));
    lb_cover->setFixedSize(ALBUMDETAIL_COVER_SIZE, ALBUMDETAIL_COVER_SIZE);
    lb_title = new QLabel;
    lb_title->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:30px;"));
    lb_title->setContentsMargins(18, 0, 0, 0);
    lb_artist = new QLabel;
    lb_artist->setStyleSheet(QStringLiteral("color:#E6E6E6;font-size:20px;"));
    lb_artist->setContentsMargins(18, 0, 0, 0);

    auto *vl_info = new QVBoxLayout;
    vl_info->setContentsMargins(0, 0, 0, 0);
    vl_info->setSpacing(0);
    vl_info->setAlignment(Qt::AlignVCenter);
    vl_info->addWidget(lb_title);
    vl_info->addSpacing(10);
    vl_info->addWidget(lb_artist);
    vl_info->addLayout(createStarRow());
    vl_info->addSpacing(12);
    vl_info->addLayout(createButtonRow());
    vl_info->addSpacing(10);
    vl_info->addWidget(trackActions->createPlayButtonRow(tr("Play all"), tr("Shuffle play")));

    auto *header = new QWidget;
    auto *hl_header = new QHBoxLayout(header);
    hl_header->setContentsMargins(0, 0, 0, 0);
    hl_header->setSpacing(0);
    hl_header->addWidget(lb_cover);
    hl_header->addSpacing(10);
    hl_header->addLayout(vl_info);
    return header;
}

void AlbumDetail::setUIControl()
{
    menubar = new TopMenuBar(1);
    // The tab's code is the constant that showSubTabContent tests, so a second tab would need a
    // branch there.
    menubar->setDataTopMenuBar(QJsonObject(),
                               QJsonArray{QJsonObject{{"name", tr("track")}, {"code", ALBUMDETAIL_TAB_TRACK}}});
    connect(menubar, &TopMenuBar::changedSubMenu, this, &AlbumDetail::slot_changedSubTabUI);

    auto *trackPanel = new QWidget;
    vl_tracks = new QVBoxLayout(trackPanel);
    vl_tracks->setContentsMargins(0, 0, 0, 0);
    vl_tracks->setSpacing(0);
    vl_tracks->setAlignment(Qt::AlignTop);

    auto *body = new QWidget;
    body->setContentsMargins(8, 0, 5, 100);
    auto *vl_body = new QVBoxLayout(body);
    vl_body->setContentsMargins(33, 10, 28, 0);
    vl_body->setSpacing(0);
    vl_body->setAlignment(Qt::AlignTop);
    vl_body->addWidget(createHeader());
    vl_body->addSpacing(30);
    vl_body->addWidget(menubar);
    vl_body->addWidget(trackPanel);

    auto *scrollArea = new QScrollArea;
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));
    scrollArea->setWidget(body);
    // Lets the body follow the width of the page instead of keeping the size of its own hint.
    scrollArea->setWidgetResizable(true);
    // Hiding the bars does not stop the area from scrolling with the wheel.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *vl_page = new QVBoxLayout(this);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->setSpacing(0);
    vl_page->addWidget(scrollArea);
}

void AlbumDetail::setDataABSPage(QJsonObject p_data)
{
    // The page object is used again for the next album, so everything that belongs to one album is
    // reset first; a value missing from p_data would otherwise remain from the album before.
    albumImg.clear();
    albumTitle.clear();
    album_key.clear();
    artist.clear();
    op_type = 14;
    cntStar = 0;
    trackActions->clear();
    album_id = 0;
    flagFavorite = false;
    // The answer to a change still on its way is dropped below, so without this reset the
    // favourite button would stay blocked for the new album.
    flagFavoriteChanging = false;
    // Answers and the cover of the album shown before are no longer wanted.
    replyGuard.dropAll();
    changeStarUI();
    changeAlbumFavoritesUI();

    // The default tab is chosen only after the base has handled p_data, and only if contentStep is
    // still empty.
    AbstractPage::setDataABSPage(p_data);
    if (contentStep.isEmpty())
        contentStep = ALBUMDETAIL_TAB_TRACK;
    op_type = p_data.contains("op_type") ? JsonUtil::getInt(p_data, "op_type") : 14;
    albumImg = JsonUtil::getString(p_data, "op_albumImg");
    // Kept for what the page sends back; the stars show only the device's answer.
    cntStar = JsonUtil::getInt(p_data, "op_cntStar");
    for (const QJsonValue &track : JsonUtil::getJsonArray(p_data, "op_data"))
        trackActions->append(track.toObject());

    // Without a track the title, artist and key stay empty and album_id stays 0, which keeps
    // requestSetStarRate from sending anything.
    if (const DataPopup *first = trackActions->at(0)) {
        album_id = first->getAlbum_id();
        albumTitle = first->getAlbum();
        artist = first->getArtist();
        getAlbumKeyFromDB();
    }
    if (albumImg.isEmpty())
        getAlbumImgFromDB();
    // Comes after the library lookup so that the track actions get the path found there as well.
    trackActions->setCoverPath(albumImg);
    emit signal_changedMenuName(albumTitle);

    // The default cover is in place before the fetch starts, so neither the label nor the track
    // actions keep the former album's picture while the new one loads.
    pixmap_cover = pixmap_default;
    trackActions->setCoverPixmap(pixmap_cover);
    lb_cover->setPixmap(pixmap_default.scaled(ALBUMDETAIL_COVER_SIZE, ALBUMDETAIL_COVER_SIZE, Qt::KeepAspectRatio));
    const QUrl coverUrl = MusicLibraryQuery::coverUrl(albumImg);
    if (coverUrl.isValid())
        downloadCover(coverUrl);
    OutsideText::setLabel(lb_title, albumTitle);
    OutsideText::setLabel(lb_artist, artist);

    // requestGetStarRate tests the number of tracks, which here is that of the navigation data;
    // showSubTabContent replaces them from the library only afterwards.
    requestGetStarRate();
    requestGetAlbumFavorites();
    showSubTabContent(contentStep);
}

QJsonObject AlbumDetail::getDataJson()
{
    // The keys added here are those setDataABSPage reads, so the page can be filled again from its
    // own data; a new field has to be added in both places.
    QJsonObject data = AbstractPage::getDataJson();
    data.insert("op_albumImg", albumImg);
    data.insert("op_cntStar", cntStar);
    data.insert("op_type", op_type);
    data.insert("op_data", trackActions->getJsonArr_popupData());
    return data;
}

void AlbumDetail::getAlbumImgFromDB()
{
    const QJsonArray rows = MusicLibraryQuery::select(
        this, QStringLiteral("SELECT _data FROM album_art WHERE album_id = ?"), {album_id});
    // There is no early exit: if several rows carry a path the last one wins, and if none does
    // albumImg stays empty.
    for (const QJsonValue &row : rows)
        if (row.toObject().contains("_data"))
            albumImg = row.toObject().value("_data").toString();
}

void AlbumDetail::getAlbumKeyFromDB()
{
    // Without an ORDER BY this is the key of whichever track the library returns first; with no
    // row album_key stays empty.
    const QJsonArray rows = MusicLibraryQuery::select(
        this, QStringLiteral("SELECT album_key FROM audio WHERE album_id = ? LIMIT 1"), {album_id});
    if (!rows.isEmpty())
        album_key = rows.first().toObject().value("album_key").toString();
}

void AlbumDetail::setTrackListFromDB()
{
    // The left join keeps the tracks of an album that has no row in album_art. The rows are shown
    // in the order of the track column.
    const QJsonArray rows = MusicLibraryQuery::select(
        this,
        QStringLiteral("SELECT A.album, A.album_key, A.artist_key, A.artist_id, A.album_id, A._id AS id,"
                       " A._data AS data, A.title, A.artist, A.duration, AA._data AS album_art"
                       " FROM audio AS A LEFT JOIN album_art AS AA ON A.album_id = AA.album_id"
                       " WHERE A.album_id = ? ORDER BY A.track"),
        {album_id});
    for (int i = 0; i < rows.size(); ++i) {
        DataPopup *record = trackActions->append(rows.at(i).toObject());
        auto *row = new TrackInfoEdit;
        // The position in trackActions, read back by slot_playlistClickedTrack. It is right only
        // because the list was emptied before this fill: with 12 old tracks left in it, row 0
        // would stand for an old track and its own record would be at 12.
        row->setProperty("index", i);
        row->setDataTrackInfo(record, albumImg);
        connect(row, &TrackInfoEdit::signal_clickedAddPlaylist, this, &AlbumDetail::slot_playlistClickedTrack);
        vl_tracks->addWidget(row);
    }
}

void AlbumDetail::showSubTabContent(const QString &p_code)
{
    menubar->selectSubMenu(p_code);
    if (p_code != ALBUMDETAIL_TAB_TRACK)
        return;
    // Rows and records are emptied together and then rebuilt from the library, which replaces the
    // tracks that came in the navigation data.
    UiUtil::clearLayout(vl_tracks);
    trackActions->clear();
    setTrackListFromDB();
    // If the data handed over gave no album name, the first library track supplies it, and the
    // menu and the header are told again.
    if (albumTitle.isEmpty() && trackActions->count() > 0) {
        albumTitle = trackActions->at(0)->getAlbum();
        emit signal_changedMenuName(albumTitle);
        OutsideText::setLabel(lb_title, albumTitle);
    }
}

void AlbumDetail::changeStarUI()
{
    UiUtil::showStars(list_star, cntStar);
}

void AlbumDetail::changeAlbumFavoritesUI()
{
    const QPixmap &icon = flagFavorite ? pixmap_favOn : pixmap_favOff;
    // The icon size follows the picture, as a button would otherwise draw it at the style's
    // default size.
    btn_fav->setIcon(icon);
    btn_fav->setIconSize(icon.size());
}

void AlbumDetail::downloadCover(const QUrl &p_url)
{
    // Made at the first need and then kept, so the signal is connected once; connecting at every
    // call would run the handler several times per fetch.
    if (!covers) {
        covers = new CoverFetcher(this);
        // No picture: the track actions carry the default cover.
        connect(covers, &CoverFetcher::signal_finished, this, [this](int, bool p_flagApplied) {
            if (!p_flagApplied) {
                pixmap_cover = pixmap_default;
                trackActions->setCoverPixmap(pixmap_cover);
            }
        });
    }
    covers->fetch(p_url, [this](const QImage &p_image) { slot_loadImage(p_image); });
}

void AlbumDetail::send(int p_id, const QUrl &p_url, const QJsonObject &p_body, const QVariant &p_asked)
{
    // The tag and the asked value are set before the request goes out, because slot_responseHttp
    // relies on both when the answer comes.
    auto *http = NetworkHttp::create(this, &AlbumDetail::slot_responseHttp);
    replyGuard.tag(http);
    http->setProperty(ALBUMDETAIL_ASKED, p_asked);
    // The member's key goes to the cloud only, never to the device.
    http->request(p_id, p_url.toString(), p_body, true, CloudApi::isCloudUrl(p_url));
}

void AlbumDetail::requestGetStarRate()
{
    if (trackActions->count() == 0)
        return;
    send(HTTP_STAR_GET, DeviceApi::controlUrl(global.cloudPaths.music_rateGet),
         QJsonObject{{"id", album_id}, {"isAlbum", true}});
}

void AlbumDetail::requestGetAlbumFavorites()
{
    // A guest has no favourites to ask about.
    if (global.device.getDeviceIP().isEmpty() || global.user.getAccessToken().isEmpty())
        return;
    // The cloud is asked by album_key, the text key from the library, while the device's star
    // requests use the numeric album_id.
    send(HTTP_FAVORITE_GET, CloudApi::url(global.api_legacyV3_beta, global.cloudPaths.album_isFavorite),
         QJsonObject{{"album_key", album_key}});
}

void AlbumDetail::requestSetStarRate(int p_asked)
{
    // Without a track there is no album id the device could rate. The stars
    // show the new count once the device has taken it.
    if (album_id > 0)
        send(HTTP_STAR_SET, DeviceApi::controlUrl(global.cloudPaths.music_rateSet),
             QJsonObject{{"starRate", p_asked}, {"id", album_id}, {"isAlbum", true}}, p_asked);
}

void AlbumDetail::slot_requestAlbumFavorite()
{
    // Nobody to keep the favourite for: the mark stays as it is.
    if (global.user.getAccessToken().isEmpty()) {
        ToastMsg::show(this, QString(), tr("You cannot change your favorites."));
        return;
    }
    // The mark turns when the change on its way is answered.
    if (flagFavoriteChanging)
        return;
    // Cleared by setResultOfSetAlbumFavorites or by the reset in setDataABSPage; until then
    // further clicks are ignored.
    flagFavoriteChanging = true;
    // flagFavorite itself is not touched here, and the wanted value travels with the request. A
    // refused change therefore needs no undoing: mark off, asked on, refused, mark still off.
    const bool flagAsked = !flagFavorite;
    // The same request sets and removes the mark; isFavorite tells which, and the album's tracks
    // go along in both cases.
    const QJsonObject playlist{
        {"album_key", album_key},
        {"isFavorite", flagAsked},
        {"isFavoriteTrack", false},
        {"local_key", QString::number(QDateTime::currentMSecsSinceEpoch())},
        {"name", albumTitle},
        {"share", "0"},
        {"star", cntStar},
        {"totalcount", trackActions->count()},
        {"tracks", trackActions->getJsonArr_trackData(-1)},
        {"type", "album"},
    };
    QJsonObject body = CloudApi::deviceIdentity();
    body.insert("playlist", playlist);
    send(HTTP_FAVORITE_SET, CloudApi::url(global.api_legacyV3_beta, global.cloudPaths.playlist_create), body,
         flagAsked);
}

void AlbumDetail::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // Checked before anything else, since a late answer for the album shown before could otherwise
    // overwrite the stars or the mark of this one.
    if (!replyGuard.isCurrent(sender()))
        return;
    // Only the two SET cases read this; the GET requests are sent without an asked value.
    const QVariant asked = sender()->property(ALBUMDETAIL_ASKED);
    switch (p_id) {
    case HTTP_STAR_GET:
        setResultOfGetStarRate(p_jsonObject);
        break;
    case HTTP_STAR_SET:
        setResultOfSetStarRate(asked.toInt(), p_jsonObject);
        break;
    case HTTP_FAVORITE_SET:
        setResultOfSetAlbumFavorites(asked.toBool(), p_jsonObject);
        break;
    case HTTP_FAVORITE_GET:
        // An answer without the field leaves the mark alone, so a failed request is not taken for
        // "no favourite".
        if (p_jsonObject.contains("favorite")) {
            flagFavorite = p_jsonObject.value("favorite").toBool();
            changeAlbumFavoritesUI();
        }
        break;
    default:
        break;
    }
}

void AlbumDetail::setResultOfGetStarRate(const QJsonObject &p_reply)
{
    // If any of the three is missing, cntStar keeps the count from the navigation data and the
    // stars stay as they are drawn.
    if (JsonUtil::isFlagOk(p_reply) && p_reply.contains("status") && p_reply.contains("starRate")) {
        cntStar = JsonUtil::getInt(p_reply, "starRate");
        changeStarUI();
    }
}

void AlbumDetail::setResultOfSetStarRate(int p_asked, const QJsonObject &p_reply)
{
    if (!JsonUtil::isFlagOk(p_reply) || !p_reply.contains("status")) {
        ToastMsg::show(this, QString(), tr("You cannot change the star rating"));
        return;
    }
    // The count comes from the request this reply belongs to, not from the reply: asked for 4
    // stars and accepted, cntStar becomes 4. Two quick clicks are thus each matched with their own
    // count.
    cntStar = p_asked;
    changeStarUI();
}

void AlbumDetail::setResultOfSetAlbumFavorites(bool p_flagAsked, const QJsonObject &p_reply)
{
    // Cleared on failure too; otherwise one refused change would block the button until the next
    // setDataABSPage.
    flagFavoriteChanging = false;
    if (!CloudApi::isStatusOk(p_reply)) {
        ToastMsg::show(this, QString(), tr("You cannot change your favorites."));
        return;
    }
    flagFavorite = p_flagAsked;
    changeAlbumFavoritesUI();
}

void AlbumDetail::slot_changedSubTabUI(QJsonObject p_data)
{
    const QString code = JsonUtil::getString(p_data, KEY_PAGE_CODE);
    showSubTabContent(code);
    // Taken after the switch, so op_data holds the tracks now listed. The clicked code is then
    // written over contentStep, because the page's own member is not changed here.
    QJsonObject data = getDataJson();
    data.insert("contentStep", code);
    emit clickedSubTab(data);
}

void AlbumDetail::slot_loadImage(const QImage &p_image)
{
    const QPixmap loaded = QPixmap::fromImage(p_image);
    // The track actions get the picture in its full size; only the label gets the rounded copy
    // with a side of 300.
    pixmap_cover = loaded;
    trackActions->setCoverPixmap(pixmap_cover);
    lb_cover->setPixmap(UiUtil::roundedCover(loaded, ALBUMDETAIL_COVER_SIZE, 4));
}

void AlbumDetail::slot_openDlgInfo()
{
    // The next page receives this page's whole data, tracks included; pageCode is what names the
    // page to open.
    QJsonObject data = getDataJson();
    data.insert("pageCode", PAGECODE_M_METAINFO);
    emit signal_clickedMovePage(data);
}

void AlbumDetail::slot_addPlayListTrack()
{
    // -1 stands where slot_playlistClickedTrack passes the index of a single row.
    trackActions->showPlaylistChooser(-1);
}

void AlbumDetail::slot_playlistClickedTrack()
{
    // sender() is the row that was clicked, so this works only as a slot of a row's signal; in a
    // plain call it would be null.
    trackActions->showPlaylistChooser(sender()->property("index").toInt());
}
