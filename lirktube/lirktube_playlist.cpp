/*
 * Shows one playlist: a header with cover, texts, stars and tags, and below it a list of its
 * videos. setData shows the record it is given at once, then load asks the cloud for the full
 * record and the tracks, and each reply updates its own part. The tracks in list_track and the
 * rows of the list widget share one index, which the delegate, the thumbnails, the menus and the
 * favourite switch all use. A guard token renewed by load drops replies that belong to an earlier
 * load. Stars and favourites change on screen first and are put back when the cloud refuses.
 */
#include "lirktube/lirktube_playlist.h"

#include "core/cloudapi.h"
#include "core/data_lt_playlist.h"
#include "core/data_lt_track.h"
#include "core/datapopup.h"
#include "core/global.h"
#include "core/httpresult.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "lirktube/lirktuberequests.h"
#include "lirktube/proc_addlirktubeinplaylist.h"
#include "widget/clickablelabel.h"
#include "widget/coverfetcher.h"
#include "widget/delegate/lirktubedelegate.h"
#include "widget/flowlayout.h"
#include "widget/framelirktube.h"
#include "widget/imagelabel.h"
#include "widget/outsidetext.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPixmapCache>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString PL_DEFAULT_THUMBNAIL = QStringLiteral(":images/no_image_video.png");
const QString PL_STAR_ON = QStringLiteral(":/images/star_icon_on.png");
const QString PL_STAR_OFF = QStringLiteral(":/images/star_icon_off.png");
// Ends with a semicolon so that further rules can be appended, as the menu button does with its
// border.
const QString PL_BUTTON_STYLE = QStringLiteral("background-color:transparent;font-size:16px;color:#FFFFFF;");
// The tracks are asked for once per load, from position 0. Play All, Shuffle Play and the playlist
// menu work on the loaded rows, so they cover the tracks this request brought.
const int PL_TRACK_COUNT = 30;

QLabel *tubePlaylistTextLabel(const QString &p_style)
{
    auto *label = new QLabel();
    label->setStyleSheet(p_style);
    label->setContentsMargins(18, 0, 0, 0);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The delegate has to exist before setUIControl, which installs it on the list widget. The helper
// objects are children of the page and are deleted with it.
LirkTube_PlayList::LirkTube_PlayList(QWidget *parent)
    : QWidget(parent)
    , linker(Linker::getInstance())
{
    connect(linker, &Linker::signal_myPlaylistTrackChanged, this, &LirkTube_PlayList::slot_myPlaylistTrackChanged);
    data_playlist = new Data_LT_PlayList(this);
    delegate = new LirktubeDelegate(this);
    connect(delegate, &LirktubeDelegate::signal_clickedBtn, this, &LirkTube_PlayList::slot_delegateClicked);
    proc_add = new Proc_AddLirktubeInPlayList(this);
    connect(proc_add, &Proc_AddLirktubeInPlayList::signal_playlistClicked, this, &LirkTube_PlayList::slot_playlistClicked);
    connect(proc_add, &Proc_AddLirktubeInPlayList::signal_newPlaylistNameEdited, this,
            &LirkTube_PlayList::slot_newPlaylistNameEdited);
    thumbnails = new CoverFetcher(this);
    setUIControl();
}

void LirkTube_PlayList::setUIControl()
{
    listWidget = new QListWidget();
    listWidget->setObjectName(QStringLiteral("list_videos"));
    listWidget->setItemDelegate(delegate);
    listWidget->setCursor(Qt::PointingHandCursor);
    listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->setStyleSheet(QStringLiteral("border:none;"));

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setAlignment(Qt::AlignTop);
    vl_total->setSpacing(0);
    vl_total->setContentsMargins(33, 32, 28, 0);
    vl_total->addWidget(createHeader());
    vl_total->addSpacing(30);
    vl_total->addWidget(listWidget);
}

QWidget *LirkTube_PlayList::createHeader()
{
    lb_cover = new ImageLabel();
    lb_cover->setType(13);
    auto *widget_cover = new QWidget();
    auto *vl_cover = new QVBoxLayout(widget_cover);
    vl_cover->setContentsMargins(0, 0, 0, 0);
    // Pushes the cover 44 pixels down inside its own widget, while the text column beside it
    // starts at the top of the header.
    vl_cover->addSpacing(44);
    vl_cover->addWidget(lb_cover);

    auto *header = new QWidget();
    auto *hl_header = new QHBoxLayout(header);
    hl_header->setSpacing(12);
    hl_header->setContentsMargins(0, 0, 0, 0);
    hl_header->setAlignment(Qt::AlignLeft);
    hl_header->addWidget(widget_cover, 0, Qt::AlignTop);
    hl_header->addWidget(createTextColumn(), 1);
    return header;
}

QWidget *LirkTube_PlayList::createTextColumn()
{
    lb_title = tubePlaylistTextLabel(QStringLiteral("color:#FFFFFF;font-size:30px;"));
    lb_title->setObjectName(QStringLiteral("lb_title"));
    lb_memo = tubePlaylistTextLabel(QStringLiteral("color:#CCCCCC;font-size:20px;"));
    lb_memo->setObjectName(QStringLiteral("lb_memo"));
    lb_owner = new QLabel(QStringLiteral("DADOrududiz"));
    lb_owner->setObjectName(QStringLiteral("lb_owner"));
    lb_owner->setStyleSheet(QStringLiteral("color:#B18658;font-size:16px;"));
    lb_owner->setContentsMargins(18, 0, 0, 0);

    auto *hl_stars = new QHBoxLayout();
    hl_stars->setSpacing(0);
    hl_stars->setAlignment(Qt::AlignLeft);
    hl_stars->addSpacing(13);
    // The position in list_star is the score minus one: the first star stands for 1, the fifth for
    // 5. slot_clickedStar and refreshStars both depend on the stars being appended in this order.
    for (int i = 0; i < 5; ++i) {
        auto *star = new ClickableLabel();
        star->setObjectName(QStringLiteral("star_%1").arg(i));
        star->setPixmap(UiUtil::loadPixmap(PL_STAR_OFF));
        star->setCursor(Qt::PointingHandCursor);
        connect(star, &ClickableLabel::signal_clicked, this, &LirkTube_PlayList::slot_clickedStar);
        list_star.append(star);
        hl_stars->addWidget(star);
    }

    // Kept as a member because refreshTags empties and refills it for each playlist, while the
    // widget around it stays.
    fl_tags = new FlowLayout(0, 6, 6);
    auto *widget_tags = new QWidget();
    widget_tags->setLayout(fl_tags);
    widget_tags->setContentsMargins(18, 0, 0, 0);

    auto *btn_more = new QPushButton();
    btn_more->setObjectName(QStringLiteral("btn_more"));
    const QPixmap menuIcon(QStringLiteral(":/images/icon_menu.png"));
    btn_more->setIcon(QIcon(menuIcon));
    btn_more->setIconSize(menuIcon.size());
    btn_more->setFixedSize(60, 70);
    // Without a border of its own the platform draws its bevel as a black box.
    btn_more->setStyleSheet(PL_BUTTON_STYLE + QStringLiteral("border:none;"));
    btn_more->setCursor(Qt::PointingHandCursor);
    auto *hl_more = new QHBoxLayout();
    hl_more->setSpacing(0);
    hl_more->setContentsMargins(0, 0, 0, 0);
    hl_more->setAlignment(Qt::AlignLeft);
    hl_more->addWidget(btn_more);

    QPushButton *btn_play = UiUtil::createPlayButton(tr("Play All"), QStringLiteral(":/images/icon_list_allplay.png"));
    QPushButton *btn_shuffle = UiUtil::createPlayButton(tr("Shuffle Play"), QStringLiteral(":/images/icon_list_shuffle.png"));
    auto *hl_play = new QHBoxLayout();
    hl_play->setSpacing(30);
    hl_play->setContentsMargins(16, 0, 0, 0);
    hl_play->setAlignment(Qt::AlignLeft);
    hl_play->addWidget(btn_play);
    hl_play->addWidget(btn_shuffle);
    connect(btn_more, &QPushButton::clicked, this, &LirkTube_PlayList::slot_clickedMore);
    connect(btn_play, &QPushButton::clicked, this, &LirkTube_PlayList::slot_clickedPlay);
    connect(btn_shuffle, &QPushButton::clicked, this, &LirkTube_PlayList::slot_clickedShuffle);

    auto *column = new QWidget();
    auto *vl_text = new QVBoxLayout(column);
    vl_text->setSpacing(0);
    vl_text->setContentsMargins(0, 0, 0, 0);
    vl_text->setAlignment(Qt::AlignTop);
    vl_text->addWidget(lb_title);
    vl_text->addSpacing(10);
    vl_text->addWidget(lb_memo);
    vl_text->addLayout(hl_stars);
    vl_text->addSpacing(3);
    vl_text->addWidget(lb_owner);
    vl_text->addSpacing(11);
    vl_text->addWidget(widget_tags);
    vl_text->addSpacing(2);
    vl_text->addLayout(hl_more);
    vl_text->addLayout(hl_play);
    return column;
}

// The record goes into data_playlist first, since the name, header, stars and tags below are read
// from it. They appear before the cloud has answered.
void LirkTube_PlayList::setData(QJsonObject p_jsonData)
{
    data_playlist->setData(p_jsonData);
    emit signal_changedMenuName(data_playlist->getTitle());
    showHeader();
    refreshStars();
    refreshTags();
    // Has to be set before load, which puts it into both requests. A record without "no" gives 0.
    playlistNo = JsonUtil::getInt(p_jsonData, QStringLiteral("no"), 0);
    load();
}

void LirkTube_PlayList::slot_myPlaylistTrackChanged()
{
    load();
}

// Starts the page's content over, for a new playlist or after a change to its tracks. The new
// token comes first, so replies still on their way for the old rows can no longer touch the new
// ones. Tracks, pending thumbnails and rows are then dropped together, because an index must mean
// the same video in all three.
void LirkTube_PlayList::load()
{
    loadGuard.begin();
    // The rows hold copies of the track values in their item data, not pointers, so deleting the
    // tracks before the rows leaves nothing dangling in the list.
    qDeleteAll(list_track);
    list_track.clear();
    thumbnails->dropAll();
    listWidget->clear();
    // The two requests do not wait for each other, and their replies may come in either order: one
    // fills the header, the other the list.
    sendForLoad(LirkTubeRequests::playlistRecord(HTTP_RECORD, playlistNo),
                [this](const HttpResult &p_result) { applyRecord(p_result); });
    sendForLoad(LirkTubeRequests::playlistTracks(HTTP_TRACKS, playlistNo, 0, PL_TRACK_COUNT),
                [this](const HttpResult &p_result) { applyTracks(p_result); });
}

void LirkTube_PlayList::sendForLoad(const LirkTubeRequests::Request &p_request,
                                    std::function<void(const HttpResult &)> p_apply)
{
    // The token is taken when the request leaves and compared when the reply arrives. If playlist
    // A is opened and then B, load has renewed the token in between, and A's tracks are dropped
    // instead of being added under B's header. Favourite and star changes go through here too,
    // since their undo would otherwise hit the wrong row or playlist.
    const StaleReplyGuard::Token token = loadGuard.current();
    LirkTubeRequests::send(this, p_request, [this, token, p_apply](const HttpResult &p_result) {
        if (loadGuard.isCurrent(token))
            p_apply(p_result);
    });
}

bool LirkTube_PlayList::isOwnPlaylist() const
{
    // Without the check for an empty name, a playlist with no owner would count as one's own
    // whenever no member is logged in, because the two empty names are equal.
    return !data_playlist->getUsername().isEmpty() && data_playlist->getUsername() == global.user.getUserName();
}

// The owner's name shows for other people's playlists; for one's own, the sharing state takes its
// place.
void LirkTube_PlayList::showHeader()
{
    QString owner = data_playlist->getUsername();
    if (isOwnPlaylist()) {
        bool flagNumber = false;
        // An empty or non-numeric value also converts to 0, so the flag is needed to tell it from
        // a real "0", which means Private. With "" the user name stays; with "2" the label reads
        // Friends. Numbers outside 0 to 2 keep the name as well.
        const int share = data_playlist->getToshare().toInt(&flagNumber);
        if (flagNumber && share == 0)
            owner = tr("Private");
        else if (flagNumber && share == 1)
            owner = tr("Public");
        else if (flagNumber && share == 2)
            owner = tr("Friends");
    }
    OutsideText::setLabel(lb_owner, owner);
    // The default image goes in before the address, so the cover of the playlist shown before is
    // replaced first.
    lb_cover->setDefaultImage();
    lb_cover->setImageUrl(data_playlist->getCoverimg());
    OutsideText::setLabel(lb_title, data_playlist->getTitle());
    OutsideText::setLabel(lb_memo, data_playlist->getMemo());
}

void LirkTube_PlayList::refreshStars()
{
    for (int i = 0; i < list_star.size(); ++i) {
        // With a score of 3 the stars at 0, 1 and 2 are lit and those at 3 and 4 are not; a score
        // of 0 lights none. The same state is kept as a property, since a pixmap cannot be asked
        // whether it is the lit one.
        const bool flagOn = i < data_playlist->getStar();
        list_star.at(i)->setPixmap(UiUtil::loadPixmap(flagOn ? PL_STAR_ON : PL_STAR_OFF));
        list_star.at(i)->setProperty("starOn", flagOn);
    }
}

void LirkTube_PlayList::refreshTags()
{
    UiUtil::clearLayout(fl_tags);
    for (const QString &tag : data_playlist->getTags()) {
        auto *label = new QLabel(QStringLiteral("#") + tag);
        label->setContentsMargins(7, 2, 7, 2);
        label->setStyleSheet(QStringLiteral("background-color:#333333;font-size:14px;color:#919191;"));
        fl_tags->addWidget(label);
    }
}

// The name and header are set again after a failure too, from what data_playlist already held.
void LirkTube_PlayList::applyRecord(const HttpResult &p_result)
{
    // A failed reply leaves the record as it was: read in, it would set
    // the stars to 0 behind unchanged icons.
    if (p_result.ok) {
        data_playlist->setData(p_result.json);
        if (p_result.json.contains(QLatin1String("star")))
            refreshStars();
    }
    emit signal_changedMenuName(data_playlist->getTitle());
    showHeader();
}

// After a failure the list stays empty, because load cleared it before asking.
void LirkTube_PlayList::applyTracks(const HttpResult &p_result)
{
    if (!p_result.ok)
        return;
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_result.json, QStringLiteral("tracks"))) {
        // The page is the parent, so tracks still in the list are deleted with it; load deletes
        // them earlier.
        auto *track = new Data_LT_Track(this);
        track->setData(value.toObject());
        // The track must be in the list before its row is made, as appendRow reads it back by
        // index. The third track, for instance, makes the size 3 and gets row 2.
        list_track.append(track);
        appendRow(list_track.size() - 1);
    }
}

QString LirkTube_PlayList::viewText(const QString &p_viewCount)
{
    // Text that is not a number converts to 0, so it gives an empty string just like a count of 0
    // or less. The English locale groups digits with commas whatever the system's language:
    // "1234567" becomes 1,234,567 between the two translated words.
    const qlonglong count = p_viewCount.trimmed().toLongLong();
    if (count < 1)
        return QString();
    return tr("Views") + QLatin1Char(' ') + QLocale(QLocale::English).toString(count) + tr("Count");
}

void LirkTube_PlayList::appendRow(int p_index)
{
    const Data_LT_Track *track = list_track.at(p_index);
    auto *item = new QListWidgetItem();
    // Copies the values into the item, which means a later change to the track has to be written
    // here as well; toggleFavorite does that for the favourite mark.
    item->setData(Qt::UserRole, QVariantMap{{"index", p_index},
                                            {"duration", track->getDurationConvert()},
                                            {"title", track->getTitle()},
                                            {"favorites", track->getFavorites()},
                                            {"artist", track->getChannelTitle()},
                                            {"viewCount", viewText(track->getViewCount())}});
    item->setData(Qt::DecorationRole, QPixmap(PL_DEFAULT_THUMBNAIL));
    // The item has to be in the widget before fetchThumbnail, which looks it up by row and on a
    // cache hit sets the picture at once.
    listWidget->addItem(item);
    fetchThumbnail(p_index);
}

void LirkTube_PlayList::fetchThumbnail(int p_index)
{
    const QString url = list_track.at(p_index)->getThumbnail();
    if (url.isEmpty())
        return;
    QPixmap cached;
    // The cache is keyed by the address, and this method stores pictures in it already scaled, so
    // a hit is used as it is and needs no request.
    if (QPixmapCache::find(url, &cached)) {
        listWidget->item(p_index)->setData(Qt::DecorationRole, cached);
        return;
    }
    // The fetcher drops a thumbnail whose row was filled anew; the URL
    // check keeps a picture off a row that now shows another video.
    thumbnails->fetch(p_index, QUrl(url), this, [this, p_index, url](const QImage &p_image) {
        // The row test comes first because the list may have become shorter by the time the
        // picture arrives, and reading the track at a missing index would fail.
        if (!isRow(p_index) || list_track.at(p_index)->getThumbnail() != url)
            return;
        // Each picture is forced to 220 by 122 whatever its shape, so a 480 by 360 one is
        // flattened rather than cropped or given bars.
        const QPixmap pixmap =
            QPixmap::fromImage(p_image).scaled(220, 122, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        listWidget->item(p_index)->setData(Qt::DecorationRole, pixmap);
        QPixmapCache::insert(url, pixmap);
    });
}

// A negative row takes the whole list, otherwise the one track at that row: -1 with 30 tracks
// gives 30 items, 4 gives one. The result is an array in both cases, so a single video and Play
// All share one request.
QJsonArray LirkTube_PlayList::deviceItems(int p_row) const
{
    QJsonArray items;
    for (int i = 0; i < list_track.size(); ++i) {
        if (p_row >= 0 && i != p_row)
            continue;
        const Data_LT_Track *track = list_track.at(i);
        items.append(QJsonObject{{"id", LirkTubeRequests::videoId(track->getPlayurl())},
                                 {"channelId", track->getChannelId()},
                                 {"channelName", track->getChannelTitle()},
                                 {"thumbnailUrl", track->getThumbnail()},
                                 {"title", track->getTitle()},
                                 {"favorite_id", track->getNo()}});
    }
    return items;
}

void LirkTube_PlayList::requestPlay(const QJsonArray &p_items, bool p_flagShuffle)
{
    // Sent without the load token and with an empty handler: the reply changes nothing on the
    // page, so it does not matter whether another playlist has been opened since.
    LirkTubeRequests::send(this, LirkTubeRequests::playVideos(HTTP_PLAY, p_items, p_flagShuffle),
                           [](const HttpResult &) {});
}

void LirkTube_PlayList::slot_clickedPlay()
{
    requestPlay(deviceItems(-1), false);
}

void LirkTube_PlayList::slot_clickedShuffle()
{
    requestPlay(deviceItems(-1), true);
}

void LirkTube_PlayList::slot_delegateClicked(int p_index, int p_btnType)
{
    // Checked once here for the cases below, which read the track at this index without a test of
    // their own.
    if (!isRow(p_index))
        return;
    switch (p_btnType) {
    case LirktubeDelegate::BtnRow:
        requestPlay(deviceItems(p_index), false);
        break;
    case LirktubeDelegate::BtnAddPlayList:
        // Remembers the row on the helper object, because its signals bring back just a playlist
        // number or a name. The slots that answer them read the property from their sender, so it
        // has to be set before the dialog opens.
        proc_add->setProperty("index", p_index);
        proc_add->showDlgOfPlaylist();
        break;
    case LirktubeDelegate::BtnFav: {
        // The mark changes before the request is sent, so the click shows at once; applyFavorite
        // switches it back if the cloud refuses.
        toggleFavorite(p_index);
        const QString playurl = list_track.at(p_index)->getPlayurl();
        sendForLoad(LirkTubeRequests::videoFavorite(HTTP_FAVORITE, playurl),
                    [this, p_index](const HttpResult &p_result) { applyFavorite(p_index, p_result); });
        break;
    }
    case LirktubeDelegate::BtnMenu:
        showVideoMenu(p_index);
        break;
    default:
        break;
    }
}

void LirkTube_PlayList::toggleFavorite(int p_row)
{
    Data_LT_Track *track = list_track.at(p_row);
    // Anything other than "1" counts as not a favourite, so an empty value becomes "1" first and
    // "0" on the next switch.
    track->setFavorites(track->getFavorites() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
    QListWidgetItem *item = listWidget->item(p_row);
    // toMap returns a copy, so the changed map has to be stored again; setData also makes the view
    // repaint the row.
    QVariantMap map = item->data(Qt::UserRole).toMap();
    map.insert(QStringLiteral("favorites"), track->getFavorites());
    item->setData(Qt::UserRole, map);
}

void LirkTube_PlayList::applyFavorite(int p_row, const HttpResult &p_result)
{
    // On success there is nothing left to do, as the row already shows the new state. On a refusal
    // a second toggle undoes the first: "0" became "1" at the click and goes back to "0" here.
    if (!isRow(p_row) || CloudApi::isResultSuccess(p_result.json))
        return;
    toggleFavorite(p_row);
    ToastMsg::show(this, QString(), tr("Unable to change the Favorites setting."));
}

void LirkTube_PlayList::slot_playlistClicked(int p_playlistno)
{
    const int row = sender() ? sender()->property("index").toInt() : -1;
    // A number of 0 or less asks for a new playlist. The track is not needed yet at that point, so
    // the row is tested in the other branch and again when the name comes in.
    if (p_playlistno <= 0)
        proc_add->showDlgOfNewPlaylist();
    else if (isRow(row))
        proc_add->requestAddPlaylistTrack(p_playlistno, list_track.at(row)->getPlayurl());
}

void LirkTube_PlayList::slot_newPlaylistNameEdited(QString p_name)
{
    // Reads the same property that was set when the first dialog was opened, so the row carries
    // over from choosing a playlist to naming a new one.
    const int row = sender() ? sender()->property("index").toInt() : -1;
    if (isRow(row))
        proc_add->requestNewPlaylist(p_name, list_track.at(row)->getPlayurl());
}

void LirkTube_PlayList::slot_clickedStar()
{
    // The position in the list gives the score: a click on the third star finds 2, lights three
    // stars and sends 3.
    const int position = list_star.indexOf(qobject_cast<ClickableLabel *>(sender()));
    // Has to be read before setStar overwrites it, since applyStar restores the score from here.
    savedStar = data_playlist->getStar();
    data_playlist->setStar(position + 1);
    refreshStars();
    sendForLoad(LirkTubeRequests::playlistStar(HTTP_STAR, data_playlist->getNo(), position + 1),
                [this](const HttpResult &p_result) { applyStar(p_result); });
}

void LirkTube_PlayList::applyStar(const HttpResult &p_result)
{
    if (CloudApi::isStatusOk(p_result.json))
        return;
    data_playlist->setStar(savedStar);
    refreshStars();
    ToastMsg::show(this, QString(), tr("Unable to change the score."));
}

// Copies a track into the form the popup menu takes. The favourite id is kept for the menu of a
// single video and set to 0 when the whole playlist is handed over.
QJsonObject LirkTube_PlayList::popupItem(int p_row, bool p_flagFavoriteId) const
{
    DataPopup item;
    FrameLirkTube::mirrorTrack(*list_track.at(p_row), item);
    if (!p_flagFavoriteId)
        item.setFavorite_id(0);
    return item.getJsonData();
}

void LirkTube_PlayList::slot_clickedMore()
{
    // Collects the loaded tracks in row order, so the menu acts on the playlist as a whole; with
    // an empty list it still opens, with an empty "op_data".
    QJsonArray items;
    for (int i = 0; i < list_track.size(); ++i)
        items.append(popupItem(i, false));
    emit linker->signal_clickedHoverItem(QStringLiteral("more"),
                                         QJsonObject{{"op_mainTitle", ""},
                                                     {"op_subTitle", ""},
                                                     {"op_type", 25},
                                                     {"op_albumImg", data_playlist->getCoverimg()},
                                                     {"op_cntStar", 0},
                                                     {"op_data", items},
                                                     {"mainMenuCode", 7},
                                                     {"pageCode", "playListInfo"},
                                                     {"playList_info", QJsonObject{{"no", data_playlist->getNo()}}}});
}

// Expects a valid row, which slot_delegateClicked has checked. "op_data" is an array here too,
// holding the one video.
void LirkTube_PlayList::showVideoMenu(int p_row)
{
    const Data_LT_Track *track = list_track.at(p_row);
    emit linker->signal_clickedHoverItem(
        QStringLiteral("more"),
        QJsonObject{{"op_mainTitle", track->getTitle()},
                    {"op_subTitle", track->getChannelTitle()},
                    {"op_type", isOwnPlaylist() ? 26 : 27},
                    {"op_albumImg", track->getThumbnail()},
                    {"op_cntStar", track->getStar()},
                    {"playurl", track->getPlayurl()},
                    {"op_data", QJsonArray{popupItem(p_row, true)}},
                    {"mainMenuCode", 7},
                    {"pageCode", "playListInfo"},
                    {"playList_info", QJsonObject{{"no", data_playlist->getNo()}}},
                    {"data", QJsonObject{{"channel_id", track->getChannelId()}, {"title", track->getChannelTitle()}}},
                    {"playListNo", playlistNo}});
}
