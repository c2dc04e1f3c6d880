/*
 * Shows one library track as a clickable row and keeps its heart in step with the member's cloud
 * favourites. The labels and the heart button have to exist before setDataTrackInfo runs, since it
 * fills them and resets the heart at once. Playing and the option menu leave through the linker as
 * the JSON of getDataForPopup. The favourite check, add and delete go out through send and return
 * to slot_responseHttp, which sorts them by id. heartPresses and flagChanging keep late answers
 * and quick clicks from upsetting the heart.
 */
#include "widget/abstracttrackrow.h"

#include "core/cloudapi.h"
#include "core/datapopup.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "widget/outsidetext.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// slot_responseHttp tells the answers apart by these ids alone, so they must stay distinct.
const int HTTP_FAVORITE_DELETE = 57;
const int HTTP_FAVORITE_ADD = 58;
const int HTTP_FAVORITE_CHECK = 59;
const QString path_isFavorite = QStringLiteral("/track/isfavorite");
const QString path_favoriteAdd = QStringLiteral("/track/favorite/add");
const QString path_favoriteDelete = QStringLiteral("/track/favorite/delete");
// Name of the property in which a favourite check carries the value of heartPresses at its
// sending.
const char *const PROP_PRESSES = "heartPresses";
const QString heartOff = QStringLiteral("list_fav_icon.png");
const QString heartOn = QStringLiteral("list_fav_icon_on.png");

// A static inside the function is built on first use, so registering does not depend on the order
// in which source files initialise their globals.
AbstractTrackRow::ThumbnailUploader &thumbnailUploader()
{
    static AbstractTrackRow::ThumbnailUploader uploader;
    return uploader;
}

} // namespace

// A later call replaces the uploader for the rows of the whole program. An empty function turns
// the upload off, as slot_requestTrackFavorite tests it before the call.
void AbstractTrackRow::setThumbnailUploader(ThumbnailUploader p_uploader)
{
    thumbnailUploader() = std::move(p_uploader);
}

AbstractTrackRow::AbstractTrackRow(const QString &p_innerName, int p_opType, QWidget *parent)
    : QPushButton(parent), linker(Linker::getInstance()), op_type(p_opType)
{
    setFixedHeight(70);
    setCursor(Qt::PointingHandCursor);
    // The row is a button only to be clicked: without a border rule of its
    // own the platform would paint it as one big bevelled (black) button.
    setStyleSheet(QStringLiteral("AbstractTrackRow { background-color:transparent;border:0px; } "
                                 "#%1 { border-bottom:1px solid #2A2A2A; } #%1:hover { background-color:#333333; } ")
                      .arg(p_innerName));
    // The plain inner widget ignores mouse presses, so they pass on to the row and count as its
    // click. Its object name must equal the one in the style above, or the line and the hover
    // colour are lost.
    innerWidget = new QWidget(this);
    innerWidget->setObjectName(p_innerName);
    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(innerWidget);
    connect(this, &QPushButton::clicked, this, &AbstractTrackRow::slot_clickedPlay);
}

// The label comes back outside any layout; placing it is up to the caller. The name serves as
// object name and as style selector, so the style stays on this label.
QLabel *AbstractTrackRow::createText(const QString &p_objectName, const QString &p_colour)
{
    auto *label = new QLabel(innerWidget);
    label->setObjectName(p_objectName);
    label->setStyleSheet(QStringLiteral("#%1 { font-size:16px;color:%2;background-color:transparent; }")
                             .arg(p_objectName, p_colour));
    return label;
}

// The three arrays are read by the same index, and the connections below rely on that order: 0
// adds to a playlist, 1 is the heart, 2 opens the menu. A new button needs an entry in each array
// and a larger count. The buttons take their own clicks, so pressing one does not also play the
// row.
void AbstractTrackRow::addButtons(QHBoxLayout *p_layout)
{
    const char *const names[] = {"btn_play_list_add_icon", "btn_list_fav_icon", "btn_icon_menu"};
    const char *const images[] = {":/images/play_list_add_icon.png", ":/images/list_fav_icon.png",
                                  ":/images/icon_menu.png"};
    const char *const codes[] = {"addPlayList", "fav", "more"};
    QPushButton *buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = UiUtil::createImageButton(names[i], images[i], innerWidget);
        buttons[i]->setFixedSize(60, 60);
        buttons[i]->setCursor(Qt::PointingHandCursor);
        buttons[i]->setProperty("code", QString::fromLatin1(codes[i]));
        p_layout->addWidget(buttons[i]);
    }
    btn_list_fav_icon = buttons[1];
    connect(buttons[0], &QPushButton::clicked, this, &AbstractTrackRow::signal_clickedAddPlaylist);
    connect(buttons[1], &QPushButton::clicked, this, &AbstractTrackRow::slot_requestTrackFavorite);
    connect(buttons[2], &QPushButton::clicked, this, &AbstractTrackRow::slot_showOptionPopup);
}

// Keeps the pointer, not a copy: p_track must not be null and must stay alive as long as the row
// shows it. The heart goes off first, so that a row given another track does not keep the former
// heart while the check runs.
void AbstractTrackRow::setDataTrackInfo(DataPopup *p_track, QString p_albumArt)
{
    track = p_track;
    albumArt = p_albumArt;
    flagFavorite = false;
    setHeart(false);
    OutsideText::setLabel(lb_title, track->getTitle());
    OutsideText::setLabel(lb_artist, track->getArtist());
    lb_duration->setText(UiUtil::formatDuration(track->getDuration(), true));
    requestFavoriteCheck();
}

// Also works without a track: the texts and op_data are then empty. Otherwise op_data is an array
// of exactly one track.
QJsonObject AbstractTrackRow::getDataForPopup() const
{
    return QJsonObject{
        {"op_mainTitle", track ? track->getTitle() : QString()},
        {"op_subTitle", track ? track->getArtist() : QString()},
        {"mainMenuCode", 1},
        {"op_type", op_type},
        {"op_albumImg", albumArt},
        {"op_cntStar", 0},
        {"op_data", track ? QJsonArray{track->getJsonData()} : QJsonArray()},
        {"isAlbum", false},
    };
}

void AbstractTrackRow::slot_clickedPlay()
{
    if (track)
        emit linker->signal_clickedHoverItem(QStringLiteral("play"), getDataForPopup());
}

void AbstractTrackRow::slot_showOptionPopup()
{
    if (track)
        emit linker->signal_clickedHoverItem(QStringLiteral("more"), getDataForPopup());
}

// A text without "http" in it is taken as a path on the device. One that has it must also have
// http or https as its scheme; anything else gives an empty QUrl, which the caller recognises as
// not valid.
QUrl AbstractTrackRow::coverUrl(const QString &p_albumArt)
{
    if (!p_albumArt.contains(QLatin1String("http")))
        return DeviceApi::fileUrl(p_albumArt);
    const QUrl url(p_albumArt);
    return (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) ? url : QUrl();
}

// Creates a new request object for each call and returns it, so that the caller can still mark it,
// as requestFavoriteCheck does.
NetworkHttp *AbstractTrackRow::send(int p_id, const QString &p_path, const QJsonObject &p_body)
{
    auto *http = NetworkHttp::create(this, &AbstractTrackRow::slot_responseHttp);
    http->request(p_id, CloudApi::url(global.api_legacyV3_beta, p_path).toString(), p_body, true, true);
    return http;
}

void AbstractTrackRow::requestFavoriteCheck()
{
    // A guest has no favourites to ask about.
    if (global.device.getDeviceIP().isEmpty() || global.user.getAccessToken().isEmpty())
        return;
    QJsonObject body = CloudApi::deviceIdentity();
    body.insert(QStringLiteral("url"), track->getData());
    // Example: a check sent at count 0 carries 0; one click on the heart makes heartPresses 1, and
    // the answer, still marked 0, is dropped.
    send(HTTP_FAVORITE_CHECK, path_isFavorite, body)->setProperty(PROP_PRESSES, heartPresses);
}

// Asks the cloud for the opposite of the state shown and leaves the heart as it is until
// slot_responseHttp has the answer. Without a track or a device address it does nothing.
void AbstractTrackRow::slot_requestTrackFavorite()
{
    if (!track || global.device.getDeviceIP().isEmpty())
        return;
    // Without a member the cloud has no favourites to change.
    if (global.user.getAccessToken().isEmpty()) {
        ToastMsg::show(this, QString(), tr("You cannot change your favorites."));
        return;
    }
    // One change at a time: the heart turns on its answer.
    if (flagChanging)
        return;
    flagChanging = true;
    // Makes a check that is still under way stale, so its answer cannot undo this change.
    heartPresses++;
    const QJsonObject trackObject{
        {"album", track->getAlbum()},
        {"artists", QJsonArray{QJsonObject{{"name", track->getArtist()}}}},
        {"client_id", track->getId()},
        {"thumbnails", QJsonArray{QJsonObject{{"url", albumArt}}}},
        {"title", track->getTitle()},
        {"url", track->getData()},
        {"isFavorite", !flagFavorite},
        {"isSelected", false},
        {"mac_address", global.device.getDeviceID()},
        {"type", "music"},
    };
    QJsonObject body = CloudApi::deviceIdentity();
    body.insert(QStringLiteral("url"), track->getData());
    body.insert(QStringLiteral("favorite"), !flagFavorite);
    body.insert(QStringLiteral("tracks"), QJsonArray{trackObject});
    // flagFavorite still holds the old state here, so true means the track is to be removed.
    if (flagFavorite) {
        send(HTTP_FAVORITE_DELETE, path_favoriteDelete, body);
        return;
    }
    send(HTTP_FAVORITE_ADD, path_favoriteAdd, body);
    const QUrl imageUrl = coverUrl(albumArt);
    // An empty albumArt has no "http" in it and would be handed to DeviceApi::fileUrl, hence its
    // own test. The upload does not wait for the answer to the add.
    if (!albumArt.isEmpty() && imageUrl.isValid() && thumbnailUploader())
        thumbnailUploader()(this, imageUrl.toString(), track->getData());
}

void AbstractTrackRow::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id == HTTP_FAVORITE_CHECK) {
        // A click since the check was sent knows better than its answer.
        const bool flagCurrent = sender() && sender()->property(PROP_PRESSES).toInt() == heartPresses;
        // An answer without the field, such as a failed one, leaves the heart alone.
        if (flagCurrent && p_jsonObject.contains(QLatin1String("favorite")))
            setHeart(p_jsonObject.value(QLatin1String("favorite")).toBool());
        return;
    }
    if (p_id != HTTP_FAVORITE_ADD && p_id != HTTP_FAVORITE_DELETE)
        return;
    // Released before the result is judged, so a refused change also lets the user press again.
    flagChanging = false;
    // The new state follows from the request: an accepted add turns the heart on, an accepted
    // delete turns it off. A refusal keeps the old heart, which was never changed.
    if (CloudApi::isFavoriteChangeAccepted(p_jsonObject))
        setHeart(p_id == HTTP_FAVORITE_ADD);
    else
        ToastMsg::show(this, QString(), tr("You cannot change your favorites."));
}

// The one place that sets flagFavorite after construction, so that state and picture change
// together.
void AbstractTrackRow::setHeart(bool p_flagOn)
{
    flagFavorite = p_flagOn;
    UiUtil::swapStyleImage(btn_list_fav_icon, p_flagOn, heartOff, heartOn);
}
