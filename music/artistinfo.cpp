/*
 * Builds a scrolling page once and refills it each time setData() is called. That call resets the
 * picture to the default, starts a fetch for the new one, then rebuilds the track rows and album
 * tiles from queries by artist name. Proc_MusicTrackActions is the shared state: it creates the
 * play buttons and holds the cover and one record per track row. A row's "index" property links
 * its click back to its record, so rows and records have to be rebuilt together.
 */
#include "music/artistinfo.h"

#include "core/datapopup.h"
#include "core/deviceapi.h"
#include "core/jsonutil.h"
#include "music/musiclibraryquery.h"
#include "music/proc_musictrackactions.h"
#include "widget/coverfetcher.h"
#include "widget/flowlayout.h"
#include "widget/framemusicalbum.h"
#include "widget/outsidetext.h"
#include "widget/trackinfo.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Used when the data carries no "op_type", and as the type given to the track rows whatever the
// page's own type is.
const int ARTISTINFO_DEFAULT_TYPE = 15;

// The item types whose picture path is already a full address.
bool artistPictureIsAddress(int p_opType)
{
    return p_opType == 2 || p_opType == 3 || p_opType == 17;
}

// Starts without margins or spacing, so each gap on the page comes from an explicit addSpacing()
// or a later setContentsMargins().
QVBoxLayout *artistInfoColumn(Qt::Alignment p_alignment)
{
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setAlignment(p_alignment);
    return column;
}

} // namespace

// The order matters: createHeader(), reached through setUIControl(), asks trackActions for its
// button row, so trackActions must exist by then.
ArtistInfo::ArtistInfo(QWidget *parent)
    : QWidget(parent)
    , covers(new CoverFetcher(this))
{
    pixmap_default = UiUtil::loadPixmap(QStringLiteral(":/images/def_mus_300.png"));
    trackActions = new Proc_MusicTrackActions(Proc_MusicTrackActions::PlaylistStyle::Page, this);
    trackActions->setUploadRowCover(true);
    setUIControl();
}

QWidget *ArtistInfo::createHeader()
{
    lb_picture = new QLabel;
    lb_picture->setObjectName(QStringLiteral("lb_picture"));
    // The fixed size keeps the header from moving when the default picture gives way to the
    // fetched one.
    lb_picture->setFixedSize(PICTURE_SIZE, PICTURE_SIZE);
    lb_name = new QLabel;
    lb_name->setObjectName(QStringLiteral("lb_name"));
    lb_name->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:30px;"));
    lb_name->setContentsMargins(18, 0, 0, 0);

    QVBoxLayout *vl_info = artistInfoColumn(Qt::AlignLeft | Qt::AlignBottom);
    vl_info->addWidget(lb_name, 0, Qt::AlignVCenter);
    vl_info->addSpacing(40);
    vl_info->addWidget(trackActions->createPlayButtonRow(tr("Play all"), tr("Shuffle play")));
    vl_info->addSpacing(20);

    auto *header = new QWidget;
    auto *hl_header = new QHBoxLayout(header);
    hl_header->setContentsMargins(0, 0, 0, 0);
    hl_header->setSpacing(0);
    hl_header->addWidget(lb_picture);
    hl_header->addSpacing(10);
    hl_header->addLayout(vl_info);
    return header;
}

QLabel *ArtistInfo::createHeading(const QString &p_text)
{
    auto *label = new QLabel(p_text);
    label->setStyleSheet(QStringLiteral("font-size:20px;color:#FFFFFF;"));
    return label;
}

// Creates the two containers that the database methods fill later, vl_tracks and fl_albums;
// everything else on the page stays in place between calls of setData().
void ArtistInfo::setUIControl()
{
    vl_tracks = artistInfoColumn(Qt::AlignTop);
    fl_albums = new FlowLayout(-1, -1, -1);
    fl_albums->setContentsMargins(0, 0, 0, 0);
    fl_albums->setSpacing(18, 20);

    auto *body = new QWidget;
    auto *vl_body = artistInfoColumn(Qt::AlignTop);
    // Installing the layout before the nested ones are added gives fl_albums a parent widget,
    // which setAlbumListFromDB() uses as the parent of its tiles.
    body->setLayout(vl_body);
    vl_body->setContentsMargins(38, 10, 28, 40);
    vl_body->addWidget(createHeader());
    vl_body->addSpacing(30);
    vl_body->addWidget(createHeading(tr("Song")));
    vl_body->addSpacing(10);
    vl_body->addLayout(vl_tracks);
    vl_body->addSpacing(30);
    vl_body->addWidget(createHeading(tr("album")));
    vl_body->addSpacing(10);
    vl_body->addLayout(fl_albums, 9);

    auto *scrollArea = new QScrollArea;
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));
    scrollArea->setWidget(body);
    // The body follows the width of the view, so the album tiles have a real width to flow in;
    // without it the body would keep its own size hint.
    scrollArea->setWidgetResizable(true);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *vl_page = artistInfoColumn(Qt::Alignment());
    setLayout(vl_page);
    vl_page->addWidget(scrollArea);
}

// The fields are set first because the later steps read them: pictureUrl() needs op_type and
// albumImg, and both list queries need artistName. Without tracks in "op_data" the name stays
// empty instead of keeping the previous artist's.
void ArtistInfo::setData(QJsonObject p_jsonData)
{
    op_type = p_jsonData.contains("op_type") ? JsonUtil::getInt(p_jsonData, "op_type") : ARTISTINFO_DEFAULT_TYPE;
    albumImg = JsonUtil::getString(p_jsonData, "op_albumImg");
    artistName.clear();
    // Only the first track says who the artist is; the lists come from the library.
    const QJsonArray tracks = JsonUtil::getJsonArray(p_jsonData, "op_data");
    if (!tracks.isEmpty()) {
        DataPopup first;
        first.setJsonData(tracks.first().toObject());
        artistName = first.getArtist();
    }
    emit signal_changedMenuName(artistName);

    // A null pixmap replaces the previous artist's picture in trackActions as well, so it is not
    // left there while the new one is loading or when none comes.
    pixmap_picture = QPixmap();
    trackActions->setCoverPixmap(pixmap_picture);
    trackActions->setCoverPath(albumImg);
    lb_picture->setPixmap(pixmap_default.scaled(PICTURE_SIZE, PICTURE_SIZE, Qt::KeepAspectRatio));
    downloadPicture(pictureUrl());
    OutsideText::setLabel(lb_name, artistName);

    setTrackListFromDB();
    setAlbumListFromDB();
}

QUrl ArtistInfo::pictureUrl() const
{
    // For types 2, 3 and 17 a path that does not begin with "http" gives an empty QUrl, which
    // downloadPicture() ignores, leaving the default picture. Type 15 goes to the device's file
    // server with the same path.
    if (artistPictureIsAddress(op_type))
        return albumImg.startsWith(QLatin1String("http")) ? MusicLibraryQuery::coverUrl(albumImg) : QUrl();
    return DeviceApi::fileUrl(albumImg);
}

void ArtistInfo::downloadPicture(const QUrl &p_url)
{
    // A picture still on its way belongs to the artist shown before.
    covers->drop(0);
    // The check comes after the drop, so an artist without a usable address still cancels the
    // earlier fetch.
    if (!p_url.isValid() || p_url.isEmpty())
        return;
    covers->fetch(p_url, [this](const QImage &p_image) { slot_loadImage(p_image); });
}

void ArtistInfo::setTrackListFromDB()
{
    // The rows were handed pointers to the records, so they are cleared before trackActions lets
    // go of its list.
    UiUtil::clearLayout(vl_tracks);
    trackActions->clear();
    // The name is bound to the placeholder, so quotes in it cannot break the statement. The LEFT
    // JOIN keeps tracks whose album has no cover. An unknown name makes the inner SELECT yield
    // NULL, which matches no row, so the list stays empty.
    const QJsonArray rows = MusicLibraryQuery::select(
        this,
        QStringLiteral("SELECT A.album, A.album_key, A.artist_key, A.artist_id, A.album_id, A._id AS id,"
                       " A._data AS data, A.title, A.artist, A.duration, AA._data AS album_art"
                       " FROM audio AS A LEFT JOIN album_art AS AA ON A.album_id = AA.album_id"
                       " WHERE A.artist_id = (SELECT artist_id FROM artists WHERE artist = ?)"
                       " ORDER BY A.track"),
        {artistName});
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        DataPopup *record = trackActions->append(row);
        auto *trackRow = new TrackInfo(ARTISTINFO_DEFAULT_TYPE);
        // Records are appended in row order to a list just cleared, so row 0 belongs to record 0,
        // row 1 to record 1. Skipping a row without skipping its record would make clicks act on
        // the wrong track.
        trackRow->setProperty("index", i);
        trackRow->setDataTrackInfo(record, row.value("album_art").toString());
        connect(trackRow, &TrackInfo::signal_clickedAddPlaylist, this, &ArtistInfo::slot_playlistClickedTrack);
        vl_tracks->addWidget(trackRow);
    }
}

void ArtistInfo::setAlbumListFromDB()
{
    UiUtil::clearLayout(fl_albums);
    // Albums are chosen through their tracks, not through the album's own artist, so one filed
    // under another name appears as soon as it holds a track by this artist. IN lists an album
    // once however many of its tracks match.
    const QJsonArray rows = MusicLibraryQuery::select(
        this,
        QStringLiteral("SELECT AI.album, AI._id AS album_id, AI.artist, AI.artist_id, AI.numsongs AS num_of_song,"
                       " AA._data AS album_art"
                       " FROM album_info AS AI LEFT OUTER JOIN album_art AS AA ON AI._id = AA.album_id"
                       " WHERE AI._id IN (SELECT album_id FROM audio WHERE artist = ?)"
                       " ORDER BY AI.album"),
        {artistName});
    for (const QJsonValue &row : rows) {
        auto *tile = new FrameMusicAlbum(fl_albums->parentWidget());
        tile->setHover();
        tile->setData(row.toObject());
        fl_albums->addWidget(tile);
    }
}

void ArtistInfo::slot_loadImage(const QImage &p_image)
{
    const QPixmap loaded = QPixmap::fromImage(p_image);
    pixmap_picture = loaded;
    // trackActions gets the picture uncut; the rounding below is for the label alone. A radius of
    // half the side, 150 for 300, turns the square into a circle.
    trackActions->setCoverPixmap(pixmap_picture);
    lb_picture->setPixmap(UiUtil::roundedCover(loaded, PICTURE_SIZE, PICTURE_SIZE / 2));
}

void ArtistInfo::slot_playlistClickedTrack()
{
    // Has to be reached through a row's signal: sender() is null on a direct call.
    trackActions->showPlaylistChooser(sender()->property("index").toInt());
}
