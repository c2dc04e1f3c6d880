/*
 * Shows a group of library tracks as a tile whose texts, cover path and track filter come from the
 * derived class through virtual methods. Nothing is queried while the tile is built or painted. A
 * hover action or a click first runs loadTracks and then the base class's handler, because
 * getDataForPopup and hoverAdditions read the stored list and never query themselves.
 */
#include "widget/abstractframetrackgroup.h"

#include "core/datapopup.h"
#include "core/global.h"
#include "widget/imagelabel.h"

#include <QLabel>
#include <QVBoxLayout>

AbstractFrameTrackGroup::AbstractFrameTrackGroup(const Look &p_look, QWidget *parent)
    : FrameWidget(p_look.kind, parent), look(p_look)
{
    setInit();
    // A derived class's overrides are out of reach during construction, so titleText, subtitleText
    // and albumArt are not called until paintFirstTime.
    setUIControl();
}

void AbstractFrameTrackGroup::setUIControl()
{
    lb_img = createCover(look.coverType, false, true, true);
    lb_title = createTextLabel(look.titleStyle, look.textWidth);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(look.margins, look.margins, look.margins, look.margins);
    vl_total->setSpacing(0);
    vl_total->addWidget(lb_img);
    vl_total->addWidget(lb_title);
    if (look.flagSubtitle) {
        lb_subtitle = createTextLabel(QStringLiteral("font-size:16px;color:#999999;margin-top:5px;"), look.textWidth);
        vl_total->addWidget(lb_subtitle);
    } else {
        lb_title->setAlignment(Qt::AlignHCenter);
    }

    connectCover(lb_img);
}

void AbstractFrameTrackGroup::setHover()
{
    lb_img->setHover();
}

QString AbstractFrameTrackGroup::songCount(int p_count, const QString &p_word)
{
    return QStringLiteral("%1 %2").arg(p_count).arg(p_word);
}

void AbstractFrameTrackGroup::paintFirstTime()
{
    if (!look.flagCoverNeedsConnection || global.flagConnected)
        loadDeviceCover(lb_img, albumArt());
    setElidedText(lb_title, titleText());
    if (lb_subtitle)
        setElidedText(lb_subtitle, subtitleText());
}

void AbstractFrameTrackGroup::loadTracks()
{
    // An empty list stands for "not loaded yet"; a filled one is never read again.
    if (!tracks.isEmpty())
        return;
    // The clause is appended to the query as it stands, so it must use the aliases A and ART and
    // have one "?" for each value, in the same order.
    const Filter filter = trackFilter();
    const QVariantList rows = queryLirk(
        QStringLiteral("SELECT A.album, A.album_key, A.artist_key, A.artist_id, A.album_id, A._id AS id,"
                       " A._data AS data, A.title, A.artist, A.duration, ART._data AS album_art "
                       " FROM audio AS A LEFT JOIN album_art AS ART ON A.album_id=ART.album_id ")
            + filter.clause,
        filter.values);
    for (const QVariant &row : rows) {
        // The tile is the parent and deletes the records, so pointers from getTracks must not
        // outlive it.
        auto *track = new DataPopup(this);
        track->setJsonData(QJsonObject::fromVariantMap(row.toMap()));
        tracks.append(track);
    }
}

QJsonObject AbstractFrameTrackGroup::getDataForPopup()
{
    QJsonArray items;
    for (const DataPopup *track : qAsConst(tracks))
        items.append(track->getJsonData());
    return QJsonObject{
        {"op_mainTitle", titleText()},
        {"op_subTitle", QString()},
        {"op_type", look.opType},
        {"op_albumImg", albumArt()},
        {"op_cntStar", 0},
        {"op_data", items},
        {"mainMenuCode", 1},
    };
}

QJsonObject AbstractFrameTrackGroup::hoverAdditions(const QString &p_code)
{
    if (p_code != QLatin1String("more"))
        return QJsonObject();
    QJsonArray adds;
    for (const DataPopup *track : qAsConst(tracks))
        adds.append(playlistAddTrack(*track, track->getAlbum_art()));
    return QJsonObject{{"music_plylist_add", adds}};
}

void AbstractFrameTrackGroup::slot_clickedHover(QString p_code)
{
    // The load has to come first: a popup built before it would have an empty track list.
    loadTracks();
    FrameWidget::slot_clickedHover(p_code);
}

void AbstractFrameTrackGroup::slot_clickedItem()
{
    loadTracks();
    FrameWidget::slot_clickedItem();
}
