/*
 * Builds the page of one cloud playlist and keeps it in step with the cloud. setData fills the
 * record from the navigation data and sends the playlist request; the reply refills the record,
 * and the header and rows are drawn from it. Clicks on the heart, the stars or a row's heart
 * attach the wanted value to their request, and the reply handler writes that value to the record
 * and the icons. Record and list must keep the same order, since a track is addressed by its index
 * in both. Playback goes to the device, and its reply is ignored.
 */
#include "music/musice_playlist.h"

#include "core/cloudapi.h"
#include "core/constants.h"
#include "core/data_m_playlist.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "music/favoritetrackrow.h"
#include "music/networktrackitem.h"
#include "widget/clickablelabel.h"
#include "widget/delegate/musicdelegate.h"
#include "widget/flowlayout.h"
#include "widget/imagelabel.h"
#include "widget/outsidetext.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These dynamic properties travel on the request object, so the reply handler can tell which
// playlist and row were meant without keeping a table of open requests.
const char *PLAYLIST_PROP_NO = "playListNo";
const char *PLAYLIST_PROP_INDEX = "index";
// Holds a bool for the two kinds of heart and a number from 1 to 5 for the stars;
// slot_responseHttp reads it back with the matching conversion.
const char *PLAYLIST_PROP_REQUESTED = "requested";

const int PLAYLIST_STAR_COUNT = 5;
const int PLAYLIST_OWN_PAGE_TRACKS = 30;
const int PLAYLIST_COVER_KIND = 6;
// The three option types go out as "op_type": the whole playlist, a track of an own playlist, or a
// track of a friend's.
const int PLAYLIST_OPTYPE_PLAYLIST = 16;
const int PLAYLIST_OPTYPE_OWN_TRACK = 17;
const int PLAYLIST_OPTYPE_FRIEND_TRACK = 18;
const int PLAYLIST_MENU_CODE = 3;

const QString PLAYLIST_STAR_ON = QStringLiteral(":/images/star_icon_on.png");
const QString PLAYLIST_STAR_OFF = QStringLiteral(":/images/star_icon_off.png");

QLabel *playlistTextLabel(const QString &p_style, bool p_flagWrap)
{
    auto *label = new QLabel();
    label->setStyleSheet(p_style);
    label->setWordWrap(p_flagWrap);
    label->setContentsMargins(18, 0, 0, 0);
    return label;
}

QPushButton *playlistIconButton(const QString &p_objectName, const QPixmap &p_icon)
{
    auto *button = new QPushButton();
    button->setObjectName(p_objectName);
    button->setFixedSize(60, 70);
    button->setCursor(Qt::PointingHandCursor);
    // Without a border of its own the platform draws its bevel as a black box.
    button->setStyleSheet(QStringLiteral("background-color:transparent;border:none;"));
    button->setIcon(QIcon(p_icon));
    // The icon size is set once, from the pixmap passed here. setFavoriteIcon later swaps only the
    // icon, so both hearts are drawn within the size of the first.
    button->setIconSize(p_icon.size());
    return button;
}

} // namespace

Musice_playlist::Musice_playlist(QWidget *parent)
    : QWidget(parent)
{
    // Both hearts must be loaded before createHeader runs, because createButtonRow already puts
    // pixmap_heartOff on its button and takes the icon size from it.
    pixmap_heartOn = UiUtil::loadPixmap(QStringLiteral(":/images/list_fav_icon_on.png"));
    pixmap_heartOff = UiUtil::loadPixmap(QStringLiteral(":/images/list_fav_icon.png"));

    linker = Linker::getInstance();
    connect(linker, &Linker::signal_myPlaylistTrackChanged, this, &Musice_playlist::slot_myPlaylistTrackChanged);

    record = new Data_M_PlayList(this);
    delegate = new MusicDelegate(this);
    connect(delegate, &MusicDelegate::signal_clickedBtn, this, &Musice_playlist::slot_delegateClicked);

    auto *line = new QWidget();
    line->setObjectName(QStringLiteral("widget_line"));
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("#widget_line { background-color:#2A2A2A; }"));

    listWidget_track = new QListWidget();
    FavoriteTrackRow::setUpList(listWidget_track, delegate);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(33, 10, 28, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(createHeader());
    vl_total->addSpacing(30);
    vl_total->addWidget(line);
    vl_total->addWidget(listWidget_track, 1);
}

QWidget *Musice_playlist::createHeader()
{
    lb_cover = new ImageLabel();
    lb_cover->setType(PLAYLIST_COVER_KIND);

    lb_title = playlistTextLabel(QStringLiteral("color:#FFFFFF;font-size:30px;"), true);
    lb_memo = playlistTextLabel(QStringLiteral("color:#CCCCCC;font-size:20px;"), true);
    lb_owner = playlistTextLabel(QStringLiteral("color:#B18658;font-size:16px;"), false);
    // Stands only until the first playlist reply, when setOwnerText puts the owner's name or the
    // sharing state here.
    lb_owner->setText(QStringLiteral("DADOrududiz"));

    flow_tags = new FlowLayout(0, 6, 6);
    flow_tags->setContentsMargins(18, 0, 0, 0);

    auto *vl_info = new QVBoxLayout();
    vl_info->setContentsMargins(0, 0, 0, 0);
    vl_info->setSpacing(0);
    vl_info->setAlignment(Qt::AlignTop);
    vl_info->addWidget(lb_title);
    vl_info->addSpacing(10);
    vl_info->addWidget(lb_memo);
    vl_info->addWidget(createStarRow());
    vl_info->addSpacing(3);
    vl_info->addWidget(lb_owner);
    vl_info->addSpacing(11);
    vl_info->addLayout(flow_tags);
    vl_info->addSpacing(2);
    vl_info->addWidget(createButtonRow());
    vl_info->addWidget(createPlayRow());

    auto *header = new QWidget();
    auto *hl_header = new QHBoxLayout(header);
    hl_header->setContentsMargins(0, 0, 0, 0);
    hl_header->setSpacing(0);
    hl_header->addWidget(lb_cover, 0, Qt::AlignTop);
    hl_header->addLayout(vl_info, 1);
    return header;
}

QWidget *Musice_playlist::createStarRow()
{
    widget_star = new QWidget();
    auto *hl_star = new QHBoxLayout(widget_star);
    hl_star->setContentsMargins(18, 0, 0, 0);
    hl_star->setSpacing(0);
    hl_star->addSpacing(5);
    // The order in list_star is the rating: position 0 stands for one star, position 4 for five.
    // slot_clickedStar and setStarIcons both count on it, so stars must be appended from left to
    // right.
    for (int i = 0; i < PLAYLIST_STAR_COUNT; i++) {
        auto *star = new ClickableLabel();
        star->setImageResource(PLAYLIST_STAR_OFF);
        star->setCursor(Qt::PointingHandCursor);
        connect(star, &ClickableLabel::signal_clicked, this, &Musice_playlist::slot_clickedStar);
        list_star.append(star);
        hl_star->addWidget(star);
    }
    hl_star->addStretch(1);
    return widget_star;
}

QWidget *Musice_playlist::createButtonRow()
{
    btn_heart = playlistIconButton(QStringLiteral("btn_heart"), pixmap_heartOff);
    btn_more = playlistIconButton(QStringLiteral("btn_more"), UiUtil::loadPixmap(QStringLiteral(":/images/icon_menu.png")));
    connect(btn_heart, &QPushButton::clicked, this, &Musice_playlist::slot_clickedHeart);
    connect(btn_more, &QPushButton::clicked, this, &Musice_playlist::slot_clickedMore);

    auto *widget = new QWidget();
    auto *hl_buttons = new QHBoxLayout(widget);
    hl_buttons->setContentsMargins(0, 0, 0, 0);
    hl_buttons->setSpacing(0);
    hl_buttons->addWidget(btn_heart);
    hl_buttons->addWidget(btn_more);
    hl_buttons->addStretch(1);
    return widget;
}

QWidget *Musice_playlist::createPlayRow()
{
    QPushButton *btn_play = nullptr;
    QPushButton *btn_shuffle = nullptr;
    UiUtil::PlayRowLayout layout;
    layout.margins = QMargins(16, 0, 0, 0);
    // The call fills in both button pointers, so the connects have to come after it.
    QWidget *widget = UiUtil::createPlayButtonRow(tr("Play all"), tr("Shuffle play"), &btn_play, &btn_shuffle, layout);
    connect(btn_play, &QPushButton::clicked, this, &Musice_playlist::slot_clickedPlay);
    connect(btn_shuffle, &QPushButton::clicked, this, &Musice_playlist::slot_clickedShuffle);
    return widget;
}

void Musice_playlist::setData(QJsonObject p_jsonData)
{
    // The record goes first, because the ownership flag and the name used below are read from it.
    // The page thus has its title, stars and row options set before the cloud answers.
    record->setData(p_jsonData);
    const bool flagMine = record->getFlagPlayListMy();
    delegate->setFlagOption(flagMine);
    widget_star->setVisible(flagMine);
    emit signal_changedMenuName(record->getName());

    playListNo = JsonUtil::getInt(p_jsonData, QStringLiteral("playListNo"), 0);
    // Whatever the earlier playlist still had on its way belongs to it.
    loadGuard.dropAll();
    // With a number of 0 or less requestTracks returns before its own dropAll, so the call above
    // is the one that ends the earlier load in that case.
    requestTracks();
}

// Starts a new load of the shown playlist; used for a newly opened playlist and for a refresh of
// the current one. The cloud has separate requests for own and friends' playlists, and the
// record's flag picks between them.
void Musice_playlist::requestTracks()
{
    if (playListNo <= 0)
        return;
    // This must come before sendCloudRequest, which tags the request with the current generation.
    // Dropped afterwards, the new request would count as stale and its reply would be thrown away.
    loadGuard.dropAll();
    listWidget_track->clear();
    sendCloudRequest(record->getFlagPlayListMy() ? CloudApi::ownPlaylistWithTracks(playListNo)
                                                 : CloudApi::friendPlaylistWithTracks(playListNo));
}

// Returns the request so that callers can add the row index or the wanted value. They do so after
// it has been sent, which relies on the reply being delivered later and not from inside request().
NetworkHttp *Musice_playlist::sendCloudRequest(const CloudApi::Request &p_request)
{
    NetworkHttp *http = NetworkHttp::create(this, &Musice_playlist::slot_responseHttp);
    http->setProperty(PLAYLIST_PROP_NO, playListNo);
    loadGuard.tag(http);
    http->request(p_request.id, p_request.url.toString(QUrl::FullyEncoded), p_request.body, true, true);
    return http;
}

// Changes need a loaded playlist and a member with an access token. The caller passes its own
// refusal text, so the toast names the setting that could not be changed.
bool Musice_playlist::canChange(const QString &p_refusal)
{
    if (playListNo > 0 && !global.user.getAccessToken().isEmpty())
        return true;
    ToastMsg::show(this, QString(), p_refusal);
    return false;
}

// Receives the replies of all requests of this page and sorts them by id. The cloud ids come with
// the CloudApi::Request, so a branch matches only while the header's constants equal those
// numbers.
void Musice_playlist::slot_responseHttp(int p_id, QJsonObject p_jsonData)
{
    QObject *request = sender();
    if (!request || p_id == HTTP_PLAY)
        return;
    // The heart and the stars belong to a playlist; the list and its rows to one load of it.
    if (request->property(PLAYLIST_PROP_NO).toInt() != playListNo)
        return;
    // A reload of the same playlist changes the generation but not the number. A playlist heart or
    // star reply that arrives after it still applies, while a track heart asked for row 3 is
    // dropped, because row 3 may hold another track by then.
    const bool flagSameLoad = loadGuard.isCurrent(request);
    const QVariant requested = request->property(PLAYLIST_PROP_REQUESTED);
    if (p_id == HTTP_PLAYLIST && flagSameLoad)
        setResult_playlist(p_jsonData);
    else if (p_id == HTTP_PLAYLIST_FAVORITE)
        setResult_playlistFavorite(p_jsonData, requested.toBool());
    else if (p_id == HTTP_PLAYLIST_STAR)
        setResult_playlistStar(p_jsonData, requested.toInt());
    else if (p_id == HTTP_TRACK_FAVORITE && flagSameLoad)
        setResult_trackFavorite(request->property(PLAYLIST_PROP_INDEX).toInt(), p_jsonData, requested.toBool());
}

// When the reply holds no playlist, the record keeps what it had, and header and rows are drawn
// from that. The rows are appended to a list that requestTracks has already emptied.
void Musice_playlist::setResult_playlist(const QJsonObject &p_reply)
{
    // The heart shows what the cloud stored for this playlist.
    if (CloudApi::isPlaylistReply(p_reply))
        record->setData(JsonUtil::getJsonObject(p_reply, QStringLiteral("playlist")));
    showHeader();
    for (int i = 0; i < record->getTracks().size(); i++)
        appendTrackRow(i);
}

void Musice_playlist::showHeader()
{
    emit signal_changedMenuName(record->getName());
    setOwnerText();
    // The default image goes in first, so that the cover of the playlist shown before does not
    // stand beside the new name while the new one loads.
    lb_cover->setDefaultImage();
    lb_cover->setImageUrl(record->getThumbnailUrl());
    OutsideText::setLabel(lb_title, record->getName());
    OutsideText::setLabel(lb_memo, record->getMemo());
    setFavoriteIcon();
    setStarIcons();
    setTags();
}

// A playlist of another user shows that user's name. When the name equals the member's own, the
// sharing state replaces it: "0" gives Private, "1" All open, "2" Friends open, and with a
// different value the name stays.
void Musice_playlist::setOwnerText()
{
    QString text = record->getUser_name();
    if (text == global.user.getUserName()) {
        const QString share = record->getShare();
        if (share == QLatin1String("0"))
            text = tr("Private");
        else if (share == QLatin1String("1"))
            text = tr("All open");
        else if (share == QLatin1String("2"))
            text = tr("Friends open");
    }
    OutsideText::setLabel(lb_owner, text);
}

// Adds the row of one track. Called for 0, 1, 2 and so on over an empty list, it makes the row
// number equal to the track's index in the record, which setTrackFavorite depends on.
void Musice_playlist::appendTrackRow(int p_index)
{
    const Data_M_PlayList::TrackItem track = record->getTracks().at(p_index);
    const int row = FavoriteTrackRow::appendRow(listWidget_track, QJsonObject{{"index", p_index},
                                                                              {"title", track.title},
                                                                              {"isFavorite", track.isFavorite != 0},
                                                                              {"artist", track.artist}});
    // The token is copied into the callback now. After a later dropAll it no longer matches, so a
    // slow cover cannot land in a row that belongs to another load.
    const StaleReplyGuard::Token token = loadGuard.current();
    FavoriteTrackRow::loadCover(this, listWidget_track, row, track.thumbnail,
                                [this, token] { return loadGuard.isCurrent(token); });
}

void Musice_playlist::setFavoriteIcon()
{
    btn_heart->setIcon(QIcon(record->getIsFavorite() ? pixmap_heartOn : pixmap_heartOff));
}

void Musice_playlist::setStarIcons()
{
    // A rating of 3 lights positions 0, 1 and 2; a rating of 0 lights none.
    for (int i = 0; i < list_star.size(); i++)
        list_star.at(i)->setImageResource(i < record->getStar() ? PLAYLIST_STAR_ON : PLAYLIST_STAR_OFF);
}

void Musice_playlist::setTags()
{
    // The header is drawn again on each reload, so without clearing first the tags would pile up.
    UiUtil::clearLayout(flow_tags);
    for (const QString &tag : record->getTags()) {
        QLabel *label = OutsideText::createLabel(QStringLiteral("#") + tag);
        label->setContentsMargins(7, 2, 7, 2);
        label->setStyleSheet(QStringLiteral("background-color:#333333;font-size:14px;color:#919191;"));
        flow_tags->addWidget(label);
    }
}

void Musice_playlist::slot_delegateClicked(int p_index, int p_btnType)
{
    // The option data below reads the track with at(), which does not accept an index out of
    // range, so the check has to come before the branches.
    if (p_index < 0 || p_index >= record->getTracks().size())
        return;
    if (p_btnType == MusicDelegate::BtnFav) {
        // A friend's rows draw no heart: there is nothing to toggle.
        if (record->getFlagPlayListMy())
            requestTrackFavorite(p_index);
    } else if (p_btnType == MusicDelegate::BtnMenu) {
        emit linker->signal_clickedHoverItem(BTN_MORE, trackOptionData(p_index));
    } else if (p_btnType == MusicDelegate::BtnRow) {
        requestPlay(getPlayItemArray(p_index), false);
    }
}

// Record and row are changed together: the record decides what the next click asks for, the row
// data what the delegate gets to draw.
void Musice_playlist::setTrackFavorite(int p_index, bool p_flagFavorite)
{
    // The list is checked as well as the record, since requestTracks empties the list while the
    // record still holds its tracks; item() would then return null.
    if (p_index < 0 || p_index >= record->getTracks().size() || p_index >= listWidget_track->count())
        return;
    record->setTrackFavorite(p_index, p_flagFavorite);
    QListWidgetItem *item = listWidget_track->item(p_index);
    // toMap() gives a copy, so the changed map has to be written back; setData also makes the view
    // repaint the row.
    QVariantMap row = item->data(Qt::UserRole).toMap();
    row.insert(QStringLiteral("isFavorite"), p_flagFavorite);
    item->setData(Qt::UserRole, row);
}

void Musice_playlist::requestTrackFavorite(int p_index)
{
    const QString refusal = tr("You cannot change your favorite settings.");
    if (!canChange(refusal))
        return;
    // The wanted value is the opposite of the one in the record, which changes only with the
    // reply. Two quick clicks on an unmarked track therefore both ask for true.
    const bool flagFavorite = record->getTracks().at(p_index).isFavorite == 0;
    NetworkHttp *http = sendCloudRequest(
        CloudApi::trackFavorite(record->getTrackJsonArray(p_index).at(0).toObject(), flagFavorite));
    http->setProperty(PLAYLIST_PROP_INDEX, p_index);
    http->setProperty(PLAYLIST_PROP_REQUESTED, flagFavorite);
}

void Musice_playlist::setResult_trackFavorite(int p_index, const QJsonObject &p_reply, bool p_flagFavorite)
{
    if (CloudApi::isFavoriteChangeAccepted(p_reply))
        setTrackFavorite(p_index, p_flagFavorite);
    else
        ToastMsg::show(this, QString(), tr("You cannot change your favorite settings."));
}

void Musice_playlist::slot_clickedHeart()
{
    if (!canChange(tr("You cannot change your favorites.")))
        return;
    const bool flagFavorite = !record->getIsFavorite();
    sendCloudRequest(CloudApi::playlistFavorite(playListNo, flagFavorite))
        ->setProperty(PLAYLIST_PROP_REQUESTED, flagFavorite);
}

void Musice_playlist::setResult_playlistFavorite(const QJsonObject &p_reply, bool p_flagFavorite)
{
    if (!CloudApi::isStatusOk(p_reply)) {
        ToastMsg::show(this, QString(), tr("You cannot change your favorites."));
        return;
    }
    // The value is the one this request asked for. Flipping the record instead would go wrong
    // after two quick clicks: both ask for true, but the second reply would flip it back to false.
    record->setIsFavorite(p_flagFavorite);
    setFavoriteIcon();
}

void Musice_playlist::slot_clickedStar()
{
    // The clicked star's position gives the rating, so the third star, position 2, asks for 3. A
    // sender that is not one of the stars gives -1 and is ignored.
    const int position = list_star.indexOf(qobject_cast<ClickableLabel *>(sender()));
    if (position < 0 || !canChange(tr("You cannot change the star rating.")))
        return;
    sendCloudRequest(CloudApi::playlistStar(playListNo, position + 1))->setProperty(PLAYLIST_PROP_REQUESTED, position + 1);
}

void Musice_playlist::setResult_playlistStar(const QJsonObject &p_reply, int p_star)
{
    if (!CloudApi::isStatusOk(p_reply)) {
        ToastMsg::show(this, QString(), tr("You cannot change the star rating."));
        return;
    }
    record->setStar(p_star);
    setStarIcons();
}

void Musice_playlist::slot_clickedMore()
{
    emit linker->signal_clickedHoverItem(BTN_MORE, playlistOptionData());
}

// An index past the last track gives an empty array, just as a playlist without tracks does, and
// requestPlay sends nothing for it.
QJsonArray Musice_playlist::getPlayItemArray(int p_index) const
{
    const QList<Data_M_PlayList::TrackItem> tracks = record->getTracks();
    QJsonArray items;
    if (p_index < 0) {
        for (const Data_M_PlayList::TrackItem &track : tracks)
            items.append(NetworkTrackItem::fullForm(track));
    } else if (p_index < tracks.size()) {
        items.append(NetworkTrackItem::fullForm(tracks.at(p_index)));
    }
    return items;
}

QJsonObject Musice_playlist::playlistOptionData() const
{
    return QJsonObject{{"op_mainTitle", record->getName()},
                       {"op_subTitle", QString()},
                       {"op_type", PLAYLIST_OPTYPE_PLAYLIST},
                       {"op_albumImg", record->getThumbnailUrl()},
                       {"op_cntStar", record->getStar()},
                       {"op_data", getPlayItemArray(-1)},
                       {KEY_MAIN_CODE, PLAYLIST_MENU_CODE},
                       {KEY_PAGE_CODE, PAGECODE_M_PLAYLISTINFO}};
}

// The index must be valid, as slot_delegateClicked has checked. Besides the fields of the
// playlist's own options, the object carries the playlist number, so the receiver knows which
// playlist the track was clicked in.
QJsonObject Musice_playlist::trackOptionData(int p_index) const
{
    const Data_M_PlayList::TrackItem track = record->getTracks().at(p_index);
    return QJsonObject{
        {"op_mainTitle", track.title},
        {"op_subTitle", track.artist},
        {"op_type", record->getFlagPlayListMy() ? PLAYLIST_OPTYPE_OWN_TRACK : PLAYLIST_OPTYPE_FRIEND_TRACK},
        {"op_albumImg", track.thumbnail},
        {"op_cntStar", 0},
        {"op_data", getPlayItemArray(p_index)},
        {KEY_MAIN_CODE, PLAYLIST_MENU_CODE},
        {KEY_PAGE_CODE, PAGECODE_M_PLAYLISTINFO},
        {"playListNo", playListNo}};
}

// Sends the items to the device, not the cloud. The request carries neither playlist number nor
// load tag, because slot_responseHttp leaves its reply unused.
void Musice_playlist::requestPlay(const QJsonArray &p_items, bool p_flagShuffle)
{
    if (p_items.isEmpty())
        return;
    NetworkHttp *http = NetworkHttp::create(this, &Musice_playlist::slot_responseHttp);
    http->request(HTTP_PLAY, DeviceApi::controlUrl(DeviceApi::music_network_play).toString(QUrl::FullyEncoded),
                  NetworkTrackItem::playBody(p_items, p_flagShuffle), true, false);
}

// Checks for an empty playlist itself, since requestPlay would return without a word and the
// member would see no reaction to the button.
void Musice_playlist::playAll(bool p_flagShuffle)
{
    const QJsonArray items = getPlayItemArray(-1);
    if (items.isEmpty()) {
        ToastMsg::show(this, QString(), tr("There is no track to play."));
        return;
    }
    requestPlay(items, p_flagShuffle);
}

void Musice_playlist::slot_clickedPlay()
{
    playAll(false);
}

void Musice_playlist::slot_clickedShuffle()
{
    playAll(true);
}

// The signal names no playlist, so the shown one is loaded again whichever was changed. Before the
// first setData the number is still 0 and requestTracks does nothing.
void Musice_playlist::slot_myPlaylistTrackChanged()
{
    requestTracks();
}
