/*
 * Shows the popup of one music or video item: cover and titles, star rating, play and queue
 * commands, page jumps and delete. Widgets and actions are made once in the constructor; each
 * setDataPopup() then replaces the item, picks the menu by op_type and asks for the rating.
 * mainMenuCode decides which device endpoint a play command goes to and, together with op_type,
 * where the rating is kept. Replies meet in handleReply(), where a guard token drops star answers
 * that a newer click has overtaken. The item must be set before the popup is shown.
 */
#include "playback/optionpopup.h"

#include "core/cloudapi.h"
#include "core/constants.h"
#include "core/datapopup.h"
#include "core/deviceapi.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"
#include "playback/popuputil.h"
#include "widget/outsidetext.h"
#include "widget/starpointwidget.h"
#include "widget/toastmsg.h"
#include "widget/translucencyutil.h"
#include "widget/uiutil.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// Request ids.
enum HttpId {
    // handleReply() picks its branch by these ids, so the star and delete ids must stay distinct.
    // The play and queue ids have no branch there; their replies change nothing in the popup.
    Http_PlayNow = 10,
    Http_NetworkPlay = 11,
    Http_GetDeviceStar = 12,
    Http_SetDeviceStar = 13,
    Http_GetPlaylistStar = 15,
    Http_SetPlaylistStar = 16,
    Http_AddLast = 20,
    Http_AddEmpty = 21,
    Http_AddCurrNext = 22,
    Http_DeletePlaylistTrack = 57,
    Http_DeletePlaylist = 58,
    Http_DeleteFavoriteTrack = 59,
    Http_GetTubeTrackStar = 71,
    Http_GetTubePlaylistStar = 72,
    Http_SetTubeTrackStar = 76,
    Http_SetTubePlaylistStar = 77,
};

// Source codes ("mainMenuCode") of the items.
enum SourceCode {
    // These numbers arrive in the item's data, so they can't be renumbered here alone. They choose
    // the play endpoint in sendPlay() and the rating target in ratingTarget().
    Source_Music = 1,
    Source_Network = 3,
    Source_VideoAlbum = 4,
    Source_Radio = 5,
    Source_TubeVideo = 6,
    Source_TubePlaylist = 7,
};

const int MENU_WIDTH_FULL = 300;
const int MENU_WIDTH_COMPACT = 180;

// How an item kind's popup looks and what its menu holds.
enum class Layout { Full, NoStar, Compact };
// Q3 fills the queue sub-menu with three actions, Q6 adds the three "from here" actions to them,
// EmptySub shows the sub-menu without actions, and NoPlay leaves out both "Play Now" and the
// sub-menu.
enum class Queue { Q3, Q6, EmptySub, NoPlay };
enum class Entry { GoAlbum, GoArtist, AddPlaylist, GoPlaylist, Delete, MetaInfo, SubscribeInfo };

// The entries appear in list order, below the play and queue entries.
struct MenuShape {
    Layout layout;
    Queue queue;
    QList<Entry> entries;
};

// Maps the item kind to its popup. Type 12, for example, gets the narrow menu without header or
// stars, with "Play Now" and six queue actions and nothing else. A number without a case, such as
// 13, gets the full layout with three queue actions and no further entries.
MenuShape menuShape(int p_opType)
{
    using E = Entry;
    switch (p_opType) {
    case 0:
    case 1:
    case 11:
        return {Layout::Full, Queue::Q3, {E::GoAlbum, E::GoArtist, E::AddPlaylist}};
    case 2:
    case 23:
        return {Layout::Full, Queue::Q3, {E::GoPlaylist, E::Delete}};
    case 3:
        return {Layout::NoStar, Queue::Q3, {E::GoPlaylist}};
    case 4:
    case 7:
        return {Layout::NoStar, Queue::Q3, {E::GoArtist, E::AddPlaylist}};
    case 5:
        return {Layout::Full, Queue::Q3, {E::GoAlbum, E::GoArtist, E::MetaInfo}};
    case 6:
    case 8:
        return {Layout::NoStar, Queue::Q3, {E::AddPlaylist}};
    case 9:
        return {Layout::Full, Queue::Q3, {E::Delete}};
    case 10:
        return {Layout::Compact, Queue::Q3, {E::Delete}};
    case 12:
    case 18:
        return {Layout::Compact, Queue::Q6, {}};
    case 14:
        return {Layout::Full, Queue::Q6, {E::GoArtist, E::MetaInfo}};
    case 15:
        return {Layout::Full, Queue::Q6, {E::GoAlbum, E::MetaInfo}};
    case 16:
    case 25:
    case 28:
        return {Layout::Compact, Queue::Q3, {}};
    case 17:
        return {Layout::Full, Queue::Q6, {E::Delete}};
    case 19:
        return {Layout::Compact, Queue::Q3, {E::GoAlbum, E::GoArtist, E::MetaInfo}};
    case 20:
        return {Layout::NoStar, Queue::Q3, {}};
    case 21:
        return {Layout::Full, Queue::Q3, {E::GoAlbum, E::GoArtist, E::AddPlaylist, E::MetaInfo}};
    case 22:
        return {Layout::Full, Queue::Q3, {E::AddPlaylist, E::SubscribeInfo}};
    case 24:
        return {Layout::Full, Queue::Q3, {E::GoPlaylist}};
    case 26:
        return {Layout::Full, Queue::Q3, {E::SubscribeInfo, E::Delete}};
    case 27:
        return {Layout::Full, Queue::Q3, {E::SubscribeInfo}};
    case 29:
        return {Layout::Full, Queue::EmptySub, {E::GoAlbum, E::GoArtist, E::MetaInfo}};
    case 30:
        return {Layout::NoStar, Queue::Q6, {E::GoArtist, E::AddPlaylist}};
    case 31:
        return {Layout::NoStar, Queue::Q6, {E::GoAlbum, E::GoArtist, E::AddPlaylist}};
    case 32:
        return {Layout::Compact, Queue::NoPlay, {E::GoAlbum, E::GoArtist, E::MetaInfo}};
    default:
        return {Layout::Full, Queue::Q3, {}};
    }
}

// "Play Now" of these kinds only reports the click to the page.
bool playNowOnlySignals(int p_opType)
{
    // Only "Play Now" is affected: the queue sub-menu of these kinds still goes through
    // sendPlay().
    return p_opType == 30 || p_opType == 31;
}

// Kinds whose "op_albumImg" is a full address rather than a device path.
bool coverIsFullUrl(int p_opType)
{
    switch (p_opType) {
    case 2:
    case 3:
    case 17:
    case 22:
    case 23:
    case 24:
    case 26:
    case 27:
    case 30:
        return true;
    default:
        return false;
    }
}

// A rating change counts once the device answers with a status, or the
// cloud with the status "ok".
bool isAccepted(const QJsonObject &p_reply, bool p_flagCloud)
{
    if (!JsonUtil::isFlagOk(p_reply) || !p_reply.contains("status"))
        return false;
    // For the device the presence of "status" is enough, whatever its value. The cloud's value
    // must read "ok" in any letter case, so "OK" is accepted and "fail" is not.
    return !p_flagCloud
           || p_reply.value("status").toString().compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0;
}

} // namespace

OptionPopup::OptionPopup(QWidget *parent)
    : QDialog(parent)
    , linker(Linker::getInstance())
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    TranslucencyUtil::setGround(this);
    setUIControl();
    hide();
}

OptionPopup::~OptionPopup()
{
    // Requests still under way finish on their own and delete themselves.
    const QList<NetworkHttp *> pending = findChildren<NetworkHttp *>(QString(), Qt::FindDirectChildrenOnly);
    // A QObject deletes its children when it is destroyed, which would cut off a request sent just
    // before the popup goes, such as a delete. Without a parent they outlive it.
    for (NetworkHttp *http : pending)
        http->setParent(nullptr);
}

// The page code travels as a dynamic property of the action, so that slot_gotoPage() can serve all
// the page entries and read the target from its sender. The popup is the parent of each action,
// not the menu; setMenu() relies on that when it clears the menus.
QAction *OptionPopup::newAction(const QString &p_text, void (OptionPopup::*p_slot)(), const QString &p_pageCode)
{
    auto *action = new QAction(p_text, this);
    if (!p_pageCode.isEmpty())
        action->setProperty(KEY_PAGE_CODE.toUtf8().constData(), p_pageCode);
    connect(action, &QAction::triggered, this, p_slot);
    return action;
}

void OptionPopup::setUIControl()
{
    act_play = newAction(tr("Play Now"), &OptionPopup::slot_clickedPlay);
    act_addPlayList = newAction(tr("Add to a Playlist"), &OptionPopup::slot_clickedAddPlayList);
    act_metaInfo = newAction(tr("Meta Info"), &OptionPopup::slot_gotoPage, PAGECODE_M_METAINFO);
    act_goArtist = newAction(tr("Go to Artist"), &OptionPopup::slot_gotoPage, PAGECODE_M_ARTISTINFO);
    act_goAlbum = newAction(tr("Go to Album"), &OptionPopup::slot_gotoPage, PAGECODE_M_ALBUMINFO);
    act_goPlayList = newAction(tr("Go to PlayList"), &OptionPopup::slot_gotoPage, PAGECODE_M_PLAYLISTINFO);
    act_subscribeInfo = newAction(tr("Subscribe Info"), &OptionPopup::slot_gotoPage, PAGECODE_LT_SUB_CHANNEL);
    act_delete = newAction(tr("Delete"), &OptionPopup::slot_clickedDelete);
    act_subAddLast = newAction(tr("Add to end of Queue"), &OptionPopup::slot_clicked_subAddLast);
    act_subAddEmpty = newAction(tr("Empty Play Queue and Add a song"), &OptionPopup::slot_clicked_subAddEmpty);
    act_subAddCurrNext = newAction(tr("Add Next to be queued up after the current song"),
                                   &OptionPopup::slot_clicked_subAddCurrNext);
    act_subPlayFromCurr = newAction(tr("Play from here"), &OptionPopup::slot_clicked_subPlayFromCurr);
    act_subPlayFromCurrEmpty =
        newAction(tr("Empty Queue and Play from here"), &OptionPopup::slot_clicked_subPlayFromCurrEmpty);
    act_subPlayFromCurrLast =
        newAction(tr("Add to end of Queue from here"), &OptionPopup::slot_clicked_subPlayFromCurrLast);

    // Loaded once and kept, because setCover() goes back to it for every new item.
    pixmap_albumImgDefault = UiUtil::loadPixmap(QStringLiteral(":/images/def_mus_60.png"));
    fileDownloader = new FileDownloader(this);
    connect(fileDownloader, &FileDownloader::downloaded, this, &OptionPopup::slot_loadImage);

    lb_albumImg = PopupUtil::newCoverLabel();
    lb_title = PopupUtil::newTitleLabel();
    lb_subTitle = PopupUtil::newSubTitleLabel();
    lb_subTitle->setContentsMargins(0, 3, 0, 0);

    auto *vl_titles = new QVBoxLayout();
    vl_titles->setContentsMargins(0, 0, 0, 0);
    vl_titles->setSpacing(0);
    vl_titles->addWidget(lb_title, 0, Qt::AlignVCenter);
    vl_titles->addWidget(lb_subTitle, 0, Qt::AlignVCenter);
    widget_topAlbumInfo = PopupUtil::newHeaderRow(lb_albumImg, vl_titles);

    widget_star = new StarPointWidget();
    connect(widget_star, &StarPointWidget::signal_clicked, this, &OptionPopup::slot_clickedStar);

    // The menu lives inside the frame; closing it in any way closes the popup.
    menu = PopupUtil::newEmbeddedMenu(MENU_WIDTH_FULL);
    // "Playlist" here is the device's play queue, as on the queue panel.
    subMenu = new QMenu(tr("Add a Playlist", "sub-menu of the play queue actions"), menu);
    PopupUtil::styleQueueMenu(subMenu);
    connect(menu, &QMenu::aboutToHide, this, &OptionPopup::hide);

    QVBoxLayout *vl_frame = PopupUtil::newColumn();
    vl_frame->addWidget(widget_topAlbumInfo);
    vl_frame->addWidget(widget_star);
    vl_frame->addWidget(menu);
    PopupUtil::setFrame(this, vl_frame);
}

// ---- loading ----------------------------------------------------------

void OptionPopup::setDataPopup(QJsonObject p_data)
{
    // Parsing comes first because the other steps work on the fields it fills. setMenu() and
    // requestRating() both ask ratingTarget(), which needs the source code, the item kind and the
    // records of this item.
    parseData(p_data);
    setHeader();
    setMenu();
    requestRating();
}

void OptionPopup::parseData(const QJsonObject &p_data)
{
    mainMenuCode = JsonUtil::getInt(p_data, KEY_MAIN_CODE);
    op_type = JsonUtil::getInt(p_data, KEY_OP_TYPE);
    albumImg = JsonUtil::getString(p_data, KEY_OP_ALBUM_IMG);
    cntStar = JsonUtil::getInt(p_data, KEY_OP_CNT_STAR);
    mainTitle = JsonUtil::getString(p_data, KEY_OP_TITLE_MAIN);
    subTitle = JsonUtil::getString(p_data, KEY_OP_TITLE_SUB);
    playurl = JsonUtil::getString(p_data, KEY_OP_PLAYURL);
    isAlbum = JsonUtil::getBool(p_data, QStringLiteral("isAlbum"));
    if (p_data.contains(KEY_OP_PLAYLISTNO)) {
        playListNo = JsonUtil::getInt(p_data, KEY_OP_PLAYLISTNO);
        flagPlayListMy = JsonUtil::getBool(p_data, QStringLiteral("flagPlayListMy"));
    }
    jsonObj_data = JsonUtil::getJsonObject(p_data, KEY_DATA);
    jsonObj_playListInfo = JsonUtil::getJsonObject(p_data, QStringLiteral("playList_info"));
    jsonArr_playlistAdd = JsonUtil::getJsonArray(p_data, KEY_OP_MUSIC_PLAYLIST_ADD_DATA);

    // The popup is the records' parent, but it is reused for many items, so the old records are
    // deleted now rather than piling up until it is destroyed. The list must be cleared as well,
    // since qDeleteAll leaves the dead pointers in it.
    qDeleteAll(list_data);
    list_data.clear();
    const QJsonArray items = JsonUtil::getJsonArray(p_data, KEY_OP_DATA);
    for (const QJsonValue &item : items) {
        auto *record = new DataPopup(this);
        record->setJsonData(item.toObject());
        list_data.append(record);
    }
}

void OptionPopup::setHeader()
{
    setCover();
    // Both texts are shortened to the current width of their labels. An empty subtitle hides its
    // label, so that the layout gives it no room.
    OutsideText::setLabel(lb_title, UiUtil::elidedText(mainTitle, lb_title->width(), lb_title->font()));
    OutsideText::setLabel(lb_subTitle, UiUtil::elidedText(subTitle, lb_subTitle->width(), lb_subTitle->font()));
    lb_subTitle->setVisible(!subTitle.isEmpty());
    // Shows the rating that came with the item at once; the answer to requestRating() may replace
    // it later.
    widget_star->setStarRate(cntStar);
}

void OptionPopup::setCover()
{
    // The default goes in before the download starts, so the cover of the item before doesn't stay
    // while the new one loads, or when there is none.
    lb_albumImg->setPixmap(pixmap_albumImgDefault);
    if (albumImg.isEmpty())
        return;
    // A device path goes to the device's file server; the downloader
    // fetches nothing but http and https.
    fileDownloader->setImageURL(coverIsFullUrl(op_type) ? QUrl(albumImg) : DeviceApi::fileUrl(albumImg));
}

void OptionPopup::slot_loadImage()
{
    // Data that can't be read as an image gives a null pixmap, and the default set by setCover()
    // stays.
    const QPixmap cover = PopupUtil::coverPixmap(fileDownloader->downloadedData());
    if (!cover.isNull())
        lb_albumImg->setPixmap(cover);
}

void OptionPopup::setMenu()
{
    const MenuShape shape = menuShape(op_type);

    menu->setFixedWidth(shape.layout == Layout::Compact ? MENU_WIDTH_COMPACT : MENU_WIDTH_FULL);
    // The menus are refilled from nothing for each item. QMenu::clear() deletes only actions that
    // the menu itself owns; these belong to the popup, so they survive and can be added again.
    subMenu->clear();
    menu->clear();
    widget_topAlbumInfo->setVisible(shape.layout != Layout::Compact);
    // Stars only where the rating of the item can be read and written.
    widget_star->setVisible(shape.layout == Layout::Full && ratingTarget() != RatingTarget::None);

    // Type 32 has NoPlay and starts directly with its page entries. Type 29 has EmptySub: it gets
    // the sub-menu, but neither test below puts an action in it.
    if (shape.queue != Queue::NoPlay) {
        menu->addAction(act_play);
        menu->addMenu(subMenu);
        if (shape.queue == Queue::Q3 || shape.queue == Queue::Q6)
            subMenu->addActions({act_subAddLast, act_subAddEmpty, act_subAddCurrNext});
        // A Q6 kind passes the test above too, so its sub-menu holds the three plain queue actions
        // first and then these three.
        if (shape.queue == Queue::Q6)
            subMenu->addActions({act_subPlayFromCurr, act_subPlayFromCurrEmpty, act_subPlayFromCurrLast});
    }

    for (Entry entry : shape.entries) {
        switch (entry) {
        case Entry::GoAlbum:
            menu->addAction(act_goAlbum);
            break;
        case Entry::GoArtist:
            menu->addAction(act_goArtist);
            break;
        case Entry::AddPlaylist:
            menu->addAction(act_addPlayList);
            break;
        case Entry::GoPlaylist:
            menu->addAction(act_goPlayList);
            break;
        case Entry::Delete:
            menu->addAction(act_delete);
            break;
        case Entry::MetaInfo:
            menu->addAction(act_metaInfo);
            break;
        case Entry::SubscribeInfo:
            menu->addAction(act_subscribeInfo);
            break;
        }
    }

    // The popup is reused, so both possible connections are removed before one is made; removing
    // one that isn't there does no harm. Without this, two ordinary items in a row would leave
    // slot_clickedPlay connected twice, and one click would send the play command twice. The first
    // connection comes from newAction().
    disconnect(act_play, &QAction::triggered, this, &OptionPopup::slot_clickedPlay);
    disconnect(act_play, &QAction::triggered, this, &OptionPopup::signal_clicked_play);
    if (playNowOnlySignals(op_type))
        connect(act_play, &QAction::triggered, this, &OptionPopup::signal_clicked_play);
    else
        connect(act_play, &QAction::triggered, this, &OptionPopup::slot_clickedPlay);
}

void OptionPopup::showPopup(int x, int y)
{
    // The popup is a window of its own, so x and y are screen coordinates. Moving it before show()
    // keeps it from appearing at its old place first.
    move(x, y);
    show();
}

// Gives the item back under the keys parseData() reads, with cntStar as it stands after any
// accepted rating change. The source code, the play address and the extra playlist objects are not
// included; callers add the ones they need.
QJsonObject OptionPopup::getDataJson() const
{
    QJsonArray items;
    for (const DataPopup *record : list_data)
        items.append(record->getJsonData());
    return QJsonObject{
        {KEY_OP_TITLE_MAIN, mainTitle}, {KEY_OP_TITLE_SUB, subTitle}, {KEY_OP_TYPE, op_type},
        {KEY_OP_ALBUM_IMG, albumImg},   {KEY_OP_CNT_STAR, cntStar},   {KEY_OP_DATA, items},
        {QStringLiteral("isAlbum"), isAlbum}, {KEY_OP_PLAYLISTNO, playListNo},
    };
}

// ---- play commands ------------------------------------------------------

void OptionPopup::slot_clickedPlay()
{
    sendPlay(PlayAction::Now);
}

void OptionPopup::slot_clicked_subAddLast()
{
    sendPlay(PlayAction::AddLast);
}

void OptionPopup::slot_clicked_subAddEmpty()
{
    sendPlay(PlayAction::AddEmpty);
}

void OptionPopup::slot_clicked_subAddCurrNext()
{
    sendPlay(PlayAction::AddCurrNext);
}

void OptionPopup::slot_clicked_subPlayFromCurr()
{
    sendPlay(PlayAction::FromCurr);
}

void OptionPopup::slot_clicked_subPlayFromCurrEmpty()
{
    sendPlay(PlayAction::FromCurrEmpty);
}

void OptionPopup::slot_clicked_subPlayFromCurrLast()
{
    sendPlay(PlayAction::FromCurrLast);
}

// Gives for an action the play mode sent to the device, the request id, the toast for a source it
// doesn't serve, and the sources it does serve. The "from here" actions share their modes with
// plain ones: FromCurr sends 15 like Now, FromCurrEmpty 12 like AddEmpty, FromCurrLast 13 like
// AddLast. Nothing in the body tells the pairs apart, so what gets played rests on the records in
// the item's data.
OptionPopup::PlaySpec OptionPopup::playSpec(PlayAction p_action)
{
    // Video albums and radio are in neither list: they can be played now, but not queued.
    const QList<int> codesQueue{Source_Music, Source_Network, Source_TubeVideo, Source_TubePlaylist};
    const QList<int> codesFromHere{Source_Music, Source_Network};
    switch (p_action) {
    case PlayAction::Now:
        return {15, Http_PlayNow, tr("OptionPopup 의 [바로 듣기] 미구현... "),
                {Source_Music, Source_Network, Source_VideoAlbum, Source_Radio, Source_TubeVideo,
                 Source_TubePlaylist}};
    case PlayAction::AddLast:
        return {13, Http_AddLast, tr("OptionPopup 의 [큐 끝에 추가] 미구현..."), codesQueue};
    case PlayAction::AddEmpty:
        return {12, Http_AddEmpty, tr("OptionPopup 의 [큐 비우고 추가] 미구현..."), codesQueue};
    case PlayAction::AddCurrNext:
        return {16, Http_AddCurrNext, tr("OptionPopup 의 [현재 재생곡 다음추가] 미구현..."), codesQueue};
    case PlayAction::FromCurr:
        return {15, Http_AddCurrNext, tr("OptionPopup 의 [여기부터 재생] 미구현..."), codesFromHere};
    case PlayAction::FromCurrEmpty:
        return {12, Http_AddCurrNext, tr("OptionPopup 의 [큐 비우고 여기부터 재생] 미구현..."), codesFromHere};
    // Leaves the switch for the return below it, so that every path returns a value without a
    // default case. An action added to the enum without a case of its own would get the
    // FromCurrLast spec too.
    case PlayAction::FromCurrLast:
        break;
    }
    return {13, Http_AddCurrNext, tr("OptionPopup 의 [여기부터 큐 끝에 추가] 미구현..."), codesFromHere};
}

void OptionPopup::sendPlay(PlayAction p_action)
{
    const PlaySpec spec = playSpec(p_action);
    if (p_action == PlayAction::Now)
        hide();
    // This test also protects the switch below, which has no default: a source outside it would
    // leave the endpoint and the body empty. A code added to a list in playSpec() therefore needs
    // a case there as well.
    if (!spec.codes.contains(mainMenuCode)) {
        ToastMsg::show(this, QString(), spec.unserved);
        return;
    }
    // The device is never sent an empty list.
    if (list_data.isEmpty()) {
        ToastMsg::show(this, QString(), tr("There are no tracks to play."));
        return;
    }

    const QString token = global.device.getDeviceLirkToken();
    int requestId = spec.requestId;
    QString endpoint;
    QJsonObject body;
    switch (mainMenuCode) {
    case Source_Music:
        endpoint = DeviceApi::music_song;
        body = {{"musicPlayType", spec.mode}, {"music", playItems(false, false)}};
        break;
    case Source_Network:
        endpoint = DeviceApi::music_network_play;
        // The network source replaces the id from the spec, so all its play and queue actions
        // share this one.
        requestId = Http_NetworkPlay;
        body = {{"musicPlayType", spec.mode}, {"playType", 20}, {"shuffle", 0},
                {"lirkToken", token},         {"music", playItems(false, true)}};
        break;
    case Source_VideoAlbum:
        endpoint = DeviceApi::external_usb;
        body = {{"musicType", 11}, {"playType", 21}, {"music", playItems(true, false)}};
        break;
    case Source_Radio:
        endpoint = DeviceApi::radioPlay;
        body = {{"radio", playItems(false, false)}};
        break;
    case Source_TubeVideo:
        // A single video played now has its own endpoint, and its body carries no mode. For the
        // queue actions it falls through and is sent like a playlist: AddLast, for example, posts
        // "youtubePlayType" 13 to the playlist endpoint. A playlist goes there even for "Play
        // Now", with mode 15.
        if (p_action == PlayAction::Now) {
            endpoint = DeviceApi::youtubePlay;
            body = {{"youtube", playItems(false, false)}};
            break;
        }
        Q_FALLTHROUGH();
    case Source_TubePlaylist:
        endpoint = DeviceApi::youtubePlay_playlist_add;
        body = {{"youtubePlayType", spec.mode}, {"youtube", playItems(false, false)}};
        break;
    }
    // The network body already holds the token and is sent without a "currentPosition"; the other
    // sources get both here.
    if (mainMenuCode != Source_Network) {
        body.insert("currentPosition", 0);
        body.insert("lirkToken", token);
    }
    sendJson(requestId, DeviceApi::controlUrl(endpoint), body);
}

// Turns the records into the device's track list, in their order. The USB form adds its two keys
// to a copy, so the record keeps its own data unchanged; the network form comes ready-made from
// the record.
QJsonArray OptionPopup::playItems(bool p_flagForUsb, bool p_flagForNetwork) const
{
    QJsonArray items;
    for (const DataPopup *record : list_data) {
        QJsonObject item = p_flagForNetwork ? record->getJsonData_forNetworkFolder() : record->getJsonData();
        if (p_flagForUsb) {
            item.insert("isFile", true);
            item.insert("path", record->getFilePath());
        }
        items.append(item);
    }
    return items;
}

// ---- star rating --------------------------------------------------------

OptionPopup::RatingTarget OptionPopup::ratingTarget() const
{
    // The one place that decides where a rating lives. setMenu() shows the stars by it, and the
    // read and the write are addressed by it, so the three can't disagree about an item.
    switch (mainMenuCode) {
    case Source_Music:
    case Source_Network:
        // Tested before the library id, because a playlist is rated by its number and needs no
        // track records.
        if (op_type == 2)
            return RatingTarget::CloudPlaylist;
        return deviceRatingId() > 0 ? RatingTarget::Device : RatingTarget::None;
    case Source_TubeVideo:
        return RatingTarget::TubeTrack;
    case Source_TubePlaylist:
        // Items of types 26 and 27 carry the playlist source code but are rated like single
        // videos, by their play address.
        return (op_type == 26 || op_type == 27) ? RatingTarget::TubeTrack : RatingTarget::TubePlaylist;
    default:
        return RatingTarget::None;
    }
}

// The library id the device keys its ratings by: the album's for an album,
// else the first track's; 0 when there is no such positive number.
int OptionPopup::deviceRatingId() const
{
    if (list_data.isEmpty())
        return 0;
    // A negative album id becomes 0, and so does a track id that isn't a number or isn't positive:
    // "42" gives 42, while "a42" and "-1" give 0. ratingTarget() takes 0 as having no device
    // rating, which hides the stars.
    if (isAlbum)
        return qMax(0, list_data.first()->getAlbum_id());
    bool ok = false;
    const int id = list_data.first()->getId().toInt(&ok);
    return ok && id > 0 ? id : 0;
}

// Asks the place that keeps the rating for its current value; when the data needed to ask is
// missing, nothing is sent and the stars stay as the item brought them. The reads use the current
// token instead of starting a new one, so a star click made while they are under way makes them
// stale, and a late answer can't put the old rating back over the new one.
void OptionPopup::requestRating()
{
    const bool flagDeviceKnown = !global.device.getDeviceIP().isEmpty() && !global.device.getDeviceID().isEmpty();
    const QString userName = global.user.getUserName();
    switch (ratingTarget()) {
    case RatingTarget::CloudPlaylist:
        if (flagDeviceKnown) {
            QJsonObject body = CloudApi::deviceIdentity();
            body.insert("permission", "1");
            sendJson(Http_GetPlaylistStar, CloudApi::playlist(global.api_legacyV3, QString::number(playListNo)), body,
                     starGuard.current());
        }
        break;
    case RatingTarget::Device:
        sendJson(Http_GetDeviceStar, DeviceApi::controlUrl(global.cloudPaths.music_rateGet),
                 {{"id", deviceRatingId()}, {"isAlbum", isAlbum}}, starGuard.current());
        break;
    case RatingTarget::TubeTrack:
        if (!userName.isEmpty() && !playurl.isEmpty()) {
            QUrlQuery form;
            UrlUtil::addValue(form, "playurl", playurl);
            UrlUtil::addValue(form, "username", userName);
            sendForm(Http_GetTubeTrackStar, CloudApi::url(global.api_legacyMod, CloudApi::path_playlistTrackGet), form,
                     starGuard.current());
        }
        break;
    case RatingTarget::TubePlaylist:
        if (!userName.isEmpty() && playListNo > 0) {
            QUrlQuery form;
            form.addQueryItem("no", QString::number(playListNo));
            form.addQueryItem("star_fav", "1");
            UrlUtil::addValue(form, "username", userName);
            sendForm(Http_GetTubePlaylistStar, CloudApi::url(global.api_legacyMod, "/playlist/fetch"), form,
                     starGuard.current());
        }
        break;
    case RatingTarget::None:
        break;
    }
}

void OptionPopup::slot_clickedStar(int p_rating)
{
    requestSetRating(p_rating);
}

void OptionPopup::requestSetRating(int p_rating)
{
    // Makes the earlier tokens stale, those of rating reads as well as of clicks. After quick
    // clicks on 3 and then 5, the answer for 3 is ignored and only the one for 5 can change the
    // stars.
    const StaleReplyGuard::Token generation = starGuard.begin();
    const bool flagDeviceKnown = !global.device.getDeviceIP().isEmpty() && !global.device.getDeviceID().isEmpty();
    const QString userName = global.user.getUserName();
    int id = 0;
    QUrl url;
    QJsonObject body;
    QUrlQuery form;

    switch (ratingTarget()) {
    case RatingTarget::CloudPlaylist:
        if (!flagDeviceKnown)
            return;
        id = Http_SetPlaylistStar;
        url = CloudApi::url(global.api_legacyV3, "/playlist/star");
        body = CloudApi::deviceIdentity();
        body.insert("id", QString::number(playListNo));
        body.insert("star", p_rating);
        break;
    case RatingTarget::Device:
        id = Http_SetDeviceStar;
        url = DeviceApi::controlUrl(global.cloudPaths.music_rateSet);
        body = {{"starRate", p_rating}, {"id", deviceRatingId()}, {"isAlbum", isAlbum}};
        break;
    case RatingTarget::TubeTrack:
        if (playurl.isEmpty())
            return;
        id = Http_SetTubeTrackStar;
        url = CloudApi::url(global.api_legacyMod, "/playlist/track/star");
        form.addQueryItem("star", QString::number(p_rating));
        UrlUtil::addValue(form, "playurl", playurl);
        break;
    case RatingTarget::TubePlaylist:
        if (userName.isEmpty() || playListNo <= 0)
            return;
        id = Http_SetTubePlaylistStar;
        url = CloudApi::url(global.api_legacyMod, "/playlist/star/modify");
        form.addQueryItem("no", QString::number(playListNo));
        form.addQueryItem("star", QString::number(p_rating));
        UrlUtil::addValue(form, "username", userName);
        break;
    case RatingTarget::None:
        return;
    }

    // The stars change only once the answer accepts the new rating.
    requestedStar = p_rating;
    // The two LirkTube targets fill the form, which then holds at least "star"; the playlist and
    // device targets fill only the JSON body. An empty form therefore means a JSON request, and a
    // new target must fill just one of the two.
    if (form.isEmpty())
        sendJson(id, url, body, generation);
    else
        sendForm(id, url, form, generation);
}

void OptionPopup::applyStar(int p_star)
{
    // The field changes along with the widget, because getDataJson() passes the field on to the
    // pages opened from here.
    cntStar = p_star;
    widget_star->setStarRate(cntStar);
}

// ---- page jumps, playlists, deletes -------------------------------------

void OptionPopup::slot_gotoPage()
{
    hide();
    QJsonObject data = getDataJson();
    // sender() is the triggered action, so this slot works only through a signal connection; in a
    // direct call there would be no object to read the page code from.
    data.insert(KEY_PAGE_CODE, sender()->property(KEY_PAGE_CODE.toUtf8().constData()).toString());
    data.insert("flagPlayListMy", flagPlayListMy);
    data.insert(KEY_DATA, jsonObj_data);
    data.insert("playList_info", jsonObj_playListInfo);
    // Type 19 opens its page under the music source whatever its own code is, and type 32 under
    // its own code. The other kinds use the signal that names no main menu.
    if (op_type == 19)
        emit signal_clickedMovePage_mustMainMenu(Source_Music, data);
    else if (op_type == 32)
        emit signal_clickedMovePage_mustMainMenu(mainMenuCode, data);
    else
        emit signal_clickedMovePage(data);
}

void OptionPopup::slot_clickedAddPlayList()
{
    // Nothing is added to a playlist here: the item, its play address and the data for adding go
    // out through the linker, and a receiver has to do the rest.
    QJsonObject data = getDataJson();
    data.insert(KEY_OP_MUSIC_PLAYLIST_ADD_DATA, jsonArr_playlistAdd);
    data.insert(KEY_OP_PLAYURL, playurl);
    emit linker->signal_clickedHoverItem(QStringLiteral("addPlayList"), data);
}

void OptionPopup::slot_clickedDelete()
{
    QJsonArray ids;
    for (const DataPopup *record : list_data)
        ids.append(record->getFavorite_id());
    const QString playlist = QString::number(playListNo);
    QJsonObject body = CloudApi::deviceIdentity();

    // Types 9 and 10 remove tracks from list 0, types 17 and 26 from the playlist with the item's
    // number, and types 2 and 23 delete the whole playlist, so no ids are sent for them. These are
    // the kinds that menuShape() gives a Delete entry; a further one needs a case here too, or its
    // click would only hide the popup.
    switch (op_type) {
    case 9:
    case 10:
        body.insert("ids", ids);
        sendJson(Http_DeleteFavoriteTrack, CloudApi::url(global.api_legacyV3, "/playlist/0/track/delete"), body);
        break;
    case 17:
    case 26:
        body.insert("ids", ids);
        sendJson(Http_DeletePlaylistTrack,
                 CloudApi::url(global.api_legacyV3, "/playlist/" + playlist + "/track/delete"), body);
        break;
    case 2:
    case 23:
        sendJson(Http_DeletePlaylist, CloudApi::url(global.api_legacyV3, "/playlist/" + playlist + "/delete"), body);
        break;
    default:
        break;
    }
    hide();
}

// ---- requests and replies -----------------------------------------------

NetworkHttp *OptionPopup::newRequest(StaleReplyGuard::Token p_star)
{
    // The token is captured when the request is made but tested when the reply arrives, so a star
    // click in between counts.
    return NetworkHttp::create(this, [this, p_star](int p_id, QJsonObject p_json) {
        handleReply(p_id, p_json, starGuard.isCurrent(p_star));
    });
}

NetworkHttp *OptionPopup::sendJson(int p_id, const QUrl &p_url, const QJsonObject &p_body,
                                   StaleReplyGuard::Token p_generation)
{
    NetworkHttp *http = newRequest(p_generation);
    // The device never gets the member's token; the cloud does.
    http->request(p_id, p_url.toString(QUrl::FullyEncoded), p_body, true, CloudApi::isCloudUrl(p_url));
    return http;
}

NetworkHttp *OptionPopup::sendForm(int p_id, const QUrl &p_url, const QUrlQuery &p_form,
                                   StaleReplyGuard::Token p_generation)
{
    NetworkHttp *http = newRequest(p_generation);
    // The last argument follows the same rule as in sendJson(): authorisation goes only to cloud
    // addresses.
    http->request(p_id, p_url.toString(QUrl::FullyEncoded), p_form, true, CloudApi::isCloudUrl(p_url));
    return http;
}

void OptionPopup::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // A reply that comes in this way has no token, so it never counts as current. Star answers are
    // ignored, and only the delete replies have an effect.
    handleReply(p_id, p_jsonObject, false);
}

// A star answer that a later star click overtook says nothing any more.
void OptionPopup::handleReply(int p_id, const QJsonObject &p_jsonObject, bool flagCurrentStar)
{

    switch (p_id) {
    case Http_GetDeviceStar:
        // The key is tested first, so a reply without a rating leaves the stars as they are
        // instead of setting them from a missing value. The other rating reads do the same.
        if (flagCurrentStar && p_jsonObject.contains("starRate"))
            applyStar(JsonUtil::getInt(p_jsonObject, "starRate"));
        break;
    case Http_GetPlaylistStar: {
        const QJsonObject playlist = JsonUtil::getJsonObject(p_jsonObject, "playlist");
        if (flagCurrentStar && playlist.contains("star"))
            applyStar(JsonUtil::getInt(playlist, "star"));
        break;
    }
    case Http_GetTubeTrackStar:
    case Http_GetTubePlaylistStar:
        if (flagCurrentStar && p_jsonObject.contains("star"))
            applyStar(JsonUtil::getInt(p_jsonObject, "star"));
        break;
    case Http_SetDeviceStar:
    case Http_SetPlaylistStar:
    case Http_SetTubeTrackStar:
    case Http_SetTubePlaylistStar:
        // The device is the only target outside the cloud, so comparing the id is enough to tell
        // isAccepted() which rule applies.
        if (flagCurrentStar && isAccepted(p_jsonObject, p_id != Http_SetDeviceStar))
            applyStar(requestedStar); // only the latest request is current
        break;
    case Http_DeletePlaylistTrack:
        // Removing tracks announces a change both to the playlists and to the tracks within one;
        // deleting a whole playlist announces only the first.
        emit linker->signal_myPlaylistChanged();
        emit linker->signal_myPlaylistTrackChanged();
        break;
    case Http_DeletePlaylist:
        emit linker->signal_myPlaylistChanged();
        break;
    case Http_DeleteFavoriteTrack:
        emit linker->signal_favoriteTrackChanged();
        break;
    default:
        break;
    }
}
