/*
 * Keeps the hearts of a track list in step with the cloud. Each request carries its row number and
 * a guard tag as properties of its http object, and the one reply slot reads them back to decide
 * whether the answer still applies. The heart itself is stored in the item's Qt::UserRole map,
 * while the press count and the change in flight are kept in a hash by row number. As requests
 * know a row only by its number, reset() has to run whenever the rows are replaced.
 */
#include "music/proc_trackrowfavorites.h"

#include "core/cloudapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "music/musiclibraryquery.h"
#include "music/proc_uploadthumbnail.h"
#include "widget/toastmsg.h"

#include <QJsonArray>
#include <QListWidget>

namespace {

const char *const ROWFAVORITES_INDEX = "index";
const char *const ROWFAVORITES_PRESSES = "presses";
const char *const ROWFAVORITES_FAVORITE = "favorite";
const QString ROWFAVORITES_KEY = QStringLiteral("favorites");

// A non-empty access token counts as logged in; whether the cloud accepts it shows only in the
// reply.
bool rowFavoritesLoggedIn()
{
    return !global.user.getAccessToken().isEmpty();
}

} // namespace

Proc_TrackRowFavorites::Proc_TrackRowFavorites(QListWidget *p_list, QWidget *p_page, QObject *p_parent)
    : QObject(p_parent), listWidget(p_list), page(p_page)
{
}

void Proc_TrackRowFavorites::reset()
{
    // Without this a new row would inherit the old row's state: a flagChanging left true would
    // block its heart, since the reply that ends it is dropped below.
    rows.clear();
    replyGuard.dropAll();
}

void Proc_TrackRowFavorites::requestCheck(int p_index, const QString &p_url)
{
    if (!rowFavoritesLoggedIn())
        return;
    QJsonObject body = CloudApi::deviceIdentity();
    body.insert("url", p_url);
    auto *http = NetworkHttp::create(this, &Proc_TrackRowFavorites::slot_responseHttp);
    http->setProperty(ROWFAVORITES_INDEX, p_index);
    replyGuard.tag(http);
    // A check sent at 0 presses is ignored if the heart is pressed before the answer, as 0 no
    // longer equals 1. value() gives 0 for a row never pressed, without adding an entry.
    http->setProperty(ROWFAVORITES_PRESSES, rows.value(p_index).presses);
    http->request(HTTP_FAVORITE_GET,
                  CloudApi::url(global.api_legacyV3, global.cloudPaths.track_isFavorite).toString(QUrl::FullyEncoded),
                  body, true, true);
}

void Proc_TrackRowFavorites::press(int p_index, const QJsonObject &p_track, const QString &p_coverPath)
{
    if (!listWidget->item(p_index))
        return;
    // Nobody to keep the favourite for: the heart stays as it is.
    if (!rowFavoritesLoggedIn()) {
        ToastMsg::show(page, QString(), tr("You cannot change your favorites."));
        return;
    }
    RowState &state = rows[p_index];
    // The heart turns when the change in flight is answered; a second
    // press before that would ask for the same change again.
    if (state.flagChanging)
        return;
    // Counted on sending, not on acceptance, so a check still on its way is already outdated when
    // it is answered before the change.
    state.presses++;
    state.flagChanging = true;
    requestChange(p_index, p_track, p_coverPath);
}

void Proc_TrackRowFavorites::requestChange(int p_index, const QJsonObject &p_track, const QString &p_coverPath)
{
    // The wanted state is fixed here and travels with the request, so the answer sets what was
    // asked for. A heart that is off gives true and the add path, one that is on gives false and
    // the delete path.
    const bool flagFavorite = !isFavorite(p_index);
    QJsonObject track = p_track;
    track.insert("isFavorite", flagFavorite);
    const QString url = JsonUtil::getString(track, QStringLiteral("url"));
    QJsonObject body = CloudApi::deviceIdentity();
    body.insert("url", url);
    body.insert("favorite", flagFavorite);
    body.insert("tracks", QJsonArray{track});

    auto *http = NetworkHttp::create(this, &Proc_TrackRowFavorites::slot_responseHttp);
    http->setProperty(ROWFAVORITES_INDEX, p_index);
    replyGuard.tag(http);
    http->setProperty(ROWFAVORITES_FAVORITE, flagFavorite);
    const QString path = flagFavorite ? global.cloudPaths.track_favoriteAdd : global.cloudPaths.track_favoriteDelete;
    http->request(flagFavorite ? HTTP_FAVORITE_ADD : HTTP_FAVORITE_DELETE,
                  CloudApi::url(global.api_legacyV3_beta, path).toString(QUrl::FullyEncoded), body, true, true);
    // Goes out beside the change, without waiting for its acceptance.
    if (flagFavorite)
        uploadThumbnail(p_coverPath, url);
}

void Proc_TrackRowFavorites::uploadThumbnail(const QString &p_coverPath, const QString &p_playUrl)
{
    const QUrl imageUrl = MusicLibraryQuery::coverUrl(p_coverPath);
    if (imageUrl.isEmpty() || p_playUrl.isEmpty())
        return;
    auto *upload = new Proc_UploadThumbnail(this);
    connect(upload, &Proc_UploadThumbnail::signal_uploadedThumbnail, upload, &QObject::deleteLater);
    upload->uploadThumbnail_single(imageUrl.toString(), p_playUrl);
}

bool Proc_TrackRowFavorites::isCurrentRow(const QObject *p_sender, int *p_index) const
{
    if (!p_sender || !replyGuard.isCurrent(p_sender))
        return false;
    // A missing property also converts to 0, so only the flag keeps an object without a row number
    // from passing as row 0. p_index is written even when the result is false.
    bool flagNumber = false;
    *p_index = p_sender->property(ROWFAVORITES_INDEX).toInt(&flagNumber);
    return flagNumber && listWidget->item(*p_index);
}

void Proc_TrackRowFavorites::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    int index = -1;
    if (!isCurrentRow(sender(), &index))
        return;
    if (p_id == HTTP_FAVORITE_GET) {
        // A press since the check was sent knows better than its answer.
        if (sender()->property(ROWFAVORITES_PRESSES).toInt() == rows.value(index).presses)
            setResultOfGetTrackFavorites(index, p_jsonObject);
    } else if (p_id == HTTP_FAVORITE_ADD || p_id == HTTP_FAVORITE_DELETE) {
        setResultOfSetTrackFavorites(index, sender()->property(ROWFAVORITES_FAVORITE).toBool(), p_jsonObject);
    }
}

void Proc_TrackRowFavorites::setResultOfGetTrackFavorites(int p_index, const QJsonObject &p_reply)
{
    // A failed reply, or one without the field, leaves the heart alone instead of counting as off.
    if (JsonUtil::isFlagOk(p_reply) && p_reply.contains(ROWFAVORITES_FAVORITE))
        setFavorite(p_index, JsonUtil::getBool(p_reply, ROWFAVORITES_FAVORITE));
}

void Proc_TrackRowFavorites::setResultOfSetTrackFavorites(int p_index, bool p_flagFavorite, const QJsonObject &p_reply)
{
    // Cleared before the outcome is looked at, so that after a refusal the heart can be pressed
    // again.
    rows[p_index].flagChanging = false;
    if (!CloudApi::isFavoriteChangeAccepted(p_reply)) {
        ToastMsg::show(page, QString(), tr("You cannot change your favorites."));
        return;
    }
    setFavorite(p_index, p_flagFavorite);
}

bool Proc_TrackRowFavorites::isFavorite(int p_index) const
{
    const QListWidgetItem *item = listWidget->item(p_index);
    return item && item->data(Qt::UserRole).toMap().value(ROWFAVORITES_KEY).toBool();
}

void Proc_TrackRowFavorites::toggle(int p_index)
{
    setFavorite(p_index, !isFavorite(p_index));
}

void Proc_TrackRowFavorites::setFavorite(int p_index, bool p_flagFavorite)
{
    QListWidgetItem *item = listWidget->item(p_index);
    if (!item)
        return;
    // The map is a copy: it is changed and written back whole, which keeps the row's other
    // entries.
    QVariantMap row = item->data(Qt::UserRole).toMap();
    row.insert(ROWFAVORITES_KEY, p_flagFavorite);
    item->setData(Qt::UserRole, row);
}
