/*
 * Shows one album as a tile and answers hover and click actions with the album's tracks. setData
 * only fills the album record; the texts and the cover are taken from it in paintFirstTime, so the
 * record has to be filled before the first paint. The popup and "more" data are built on request
 * from the record plus a fresh query by album id, and nothing of the query is kept in the tile.
 */
#include "widget/abstractframealbum.h"

#include "core/dataalbum.h"
#include "core/datapopup.h"
#include "core/global.h"
#include "widget/imagelabel.h"

#include <QLabel>
#include <QVBoxLayout>

AbstractFrameAlbum::AbstractFrameAlbum(const Look &p_look, QWidget *parent)
    : FrameWidget(p_look.kind, parent), look(p_look)
{
    // The record is created before the controls. Both calls are virtual, but inside this
    // constructor they run this class's versions, not those of a derived tile.
    setInit();
    setUIControl();
}

AbstractFrameAlbum::Look AbstractFrameAlbum::recentLook(int p_kind, bool p_flagSmall)
{
    // For example, recentLook(1, true) gives kind 1, opType 1, coverType 8 and a text width of
    // 186; the large form has coverType 0 and width 200.
    return Look{p_kind, p_kind, p_flagSmall ? 8 : 0, p_flagSmall ? 186 : 200,
                QStringLiteral("font-size:16px;color:#FFFFFF;margin-top:15px;"), true};
}

void AbstractFrameAlbum::setInit()
{
    data = new DataAlbum(this);
}

void AbstractFrameAlbum::setUIControl()
{
    lb_img = createCover(look.coverType, false, true, true);
    lb_title = createTextLabel(look.titleStyle, look.textWidth);
    lb_artist = createTextLabel(QStringLiteral("font-size:16px;color:#999999;margin-top:5px;"), look.textWidth);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(lb_img);
    vl_total->addWidget(lb_title);
    vl_total->addWidget(lb_artist);

    connectCover(lb_img);
}

void AbstractFrameAlbum::setData(const QJsonObject &p_json)
{
    data->setData(p_json);
}

void AbstractFrameAlbum::setHover()
{
    lb_img->setHover();
}

void AbstractFrameAlbum::paintFirstTime()
{
    const bool coverWanted = look.flagRecent ? global.flagConnected : !data->getAlbum_art().isEmpty();
    if (coverWanted)
        loadDeviceCover(lb_img, data->getAlbum_art());
    setElidedText(lb_title, data->getAlbum());
    setElidedText(lb_artist, look.flagRecent ? data->getArtist()
                                             : QStringLiteral("%1 %2").arg(data->getNum_of_song()).arg(tr("Song")));
}

QJsonObject AbstractFrameAlbum::getDataForPopup()
{
    return QJsonObject{
        {"op_mainTitle", data->getAlbum()},
        {"op_subTitle", look.flagRecent ? data->getArtist() : QString()},
        {"op_type", look.opType},
        {"op_albumImg", data->getAlbum_art()},
        {"op_cntStar", 0},
        {"op_data", albumTracks(data->getAlbum_id())},
        {"mainMenuCode", 1},
        {"isAlbum", true},
    };
}

QJsonObject AbstractFrameAlbum::hoverAdditions(const QString &p_code)
{
    // Only "more" needs the playlist-add form, so other codes are spared the second query.
    if (p_code != QLatin1String("more"))
        return QJsonObject();
    return QJsonObject{{"music_plylist_add", albumPlaylistAddTracks(data->getAlbum_id(), data->getAlbum_art())}};
}

QJsonArray AbstractFrameAlbum::albumTracks(int p_albumId)
{
    // The LEFT JOIN keeps tracks whose album has no row in album_art; their album_art value is
    // then null. The id is bound to the "?", not pasted into the text.
    return popupTracksOf(queryLirk(
        QStringLiteral("SELECT A.album, A.album_key, A.artist_key, A.artist_id, A.album_id, A._id AS id,"
                       " A._data AS data, A.title, A.artist, A.duration, ART._data AS album_art "
                       " FROM audio AS A LEFT JOIN album_art AS ART ON A.album_id=ART.album_id "
                       " WHERE A.album_id=? ORDER BY A.track "),
        {p_albumId}));
}

QJsonArray AbstractFrameAlbum::albumPlaylistAddTracks(int p_albumId, const QString &p_coverPath)
{
    const QVariantList rows = queryLirk(
        QStringLiteral("SELECT album, album_id, _id AS id, _data AS data, title, artist, duration "
                       " FROM audio WHERE album_id=? ORDER BY track "),
        {p_albumId});
    QJsonArray tracks;
    for (const QVariant &row : rows) {
        // A new record for each row, so no field of the previous track can carry over.
        DataPopup track;
        track.setJsonData(QJsonObject::fromVariantMap(row.toMap()));
        tracks.append(playlistAddTrack(track, p_coverPath));
    }
    return tracks;
}
