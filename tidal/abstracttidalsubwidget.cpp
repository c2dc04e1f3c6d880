#include "tidal/abstracttidalsubwidget.h"

#include "core/constants.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "tidal/convertdata.h"
#include "tidal/itemalbum.h"
#include "tidal/itemartist.h"
#include "tidal/itemplaylist.h"
#include "tidal/itemvideo.h"
#include "tidal/listthumbnail.h"
#include "login/dialoglogin_fortidal.h"
#include "tidal/proccommon.h"
#include "tidal/proclirkplay_withtidal.h"
#include "core/jsonutil.h"
#include "widget/nodata_widget.h"

#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tidal {

namespace {
const int TIDAL_TRACK_ROW_HEIGHT = 70;

int tidalQualityCode(const QString &p_quality)
{
    const QStringList codes{"LOW", "HIGH", "LOSSLESS", "HI_RES"};
    return qMax(0, codes.indexOf(p_quality));
}

int tidalSubscriptionCode(const QString &p_type)
{
    const QStringList codes{"NORMAL", "HIGH", "HIFI", "MASTER"};
    return qMax(0, codes.indexOf(p_type));
}

const int TIDAL_NODATA_HEIGHT = 60;
} // namespace

AbstractTidalSubWidget::AbstractTidalSubWidget(MainUIType p_uiType, QWidget *parent)
    : common::AbstractCommonSubWidget(p_uiType, parent)
{
}

void AbstractTidalSubWidget::slot_acceptedDialogLogin()
{
    showToastMsg(tr("TIDAL service login was successful."));
}

bool AbstractTidalSubWidget::is_tidal_logined()
{
    return global.user_forTidal.isLogined();
}

void AbstractTidalSubWidget::showNeededLoginTidal()
{
    showToastMsg(tr("     TIDAL account login required.     "));
}

void AbstractTidalSubWidget::slot_cannotLirkPlay(QString errorMsg)
{
    showToastMsg(errorMsg);
}

QWidget *AbstractTidalSubWidget::createWidget_needLogin()
{
    auto *widget = new QWidget();
    widget->setContentsMargins(0, 0, 0, 0);
    auto *vl = new QVBoxLayout(widget);
    vl->setSpacing(0);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->setAlignment(Qt::AlignCenter);

    auto *label = new QLabel(tr("You can use it by logging in to your TIDAL account."));
    label->setStyleSheet("font-size: 18px; color: #ffffff;");
    vl->addWidget(label, 0, Qt::AlignCenter);
    vl->addSpacing(30);

    btn_login = new QPushButton(tr("Log in"));
    btn_login->setFixedHeight(40);
    btn_login->setCursor(Qt::PointingHandCursor);
    btn_login->setStyleSheet("font-size:18px; color:#FFFFFF; background-color:#B18658; border-radius:20px; "
                             "padding-left:44px; padding-right:44px;");
    connect(btn_login, SIGNAL(clicked()), this, SLOT(slot_clickBtnLogin_toShowDialog()));
    vl->addWidget(btn_login, 0, Qt::AlignCenter);
    return widget;
}

QList<bugs::FilterOptData> AbstractTidalSubWidget::getList_filterOptData()
{
    return {{ProcCommon::DATE, tr("Date added")}, {ProcCommon::NAME, tr("A-Z")}};
}

template <typename Item, typename Record>
void AbstractTidalSubWidget::createTiles(const QList<Record> &p_list, AbstractItem::ImageSizeMode p_size,
                                         QLayout *p_layout, int p_start, int p_section, const char *p_slot,
                                         int p_noDataKind)
{
    for (int i = 0; i < p_list.size(); ++i) {
        auto *tile = new Item(p_start + i, p_section, p_size);
        connect(tile, SIGNAL(signal_clicked(tidal::AbstractItem::ClickMode)), this, p_slot);
        tile->setData(p_list.at(i));
        p_layout->addWidget(tile);
    }
    if (p_start + p_list.size() == 0) {
        auto *noData = new NoData_Widget(static_cast<NoData_Widget::NoData_Message>(p_noDataKind));
        noData->setFixedHeight(TIDAL_NODATA_HEIGHT);
        p_layout->addWidget(noData);
    }
}

void AbstractTidalSubWidget::createList_itemAlbum(const QList<AlbumItemData> &p_list,
                                                  AbstractItem::ImageSizeMode p_size, QLayout *p_layout,
                                                  int p_start, int p_section)
{
    createTiles<ItemAlbum>(p_list, p_size, p_layout, p_start, p_section,
                           SLOT(slot_clickedItemAlbum(tidal::AbstractItem::ClickMode)), NoData_Widget::Album_NoData);
}

void AbstractTidalSubWidget::createList_itemArtist(const QList<ArtistItemData> &p_list,
                                                   AbstractItem::ImageSizeMode p_size, QLayout *p_layout,
                                                   int p_start, int p_section)
{
    createTiles<ItemArtist>(p_list, p_size, p_layout, p_start, p_section,
                            SLOT(slot_clickedItemArtist(tidal::AbstractItem::ClickMode)),
                            NoData_Widget::Artist_NoData);
}

void AbstractTidalSubWidget::createList_itemPlaylist(const QList<PlaylistItemData> &p_list,
                                                     AbstractItem::ImageSizeMode p_size, QLayout *p_layout,
                                                     int p_start, int p_section)
{
    createTiles<ItemPlaylist>(p_list, p_size, p_layout, p_start, p_section,
                              SLOT(slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode)),
                              NoData_Widget::Playlist_NoData);
}

void AbstractTidalSubWidget::createList_itemVideo(const QList<VideoItemData> &p_list,
                                                  AbstractItem::ImageSizeMode p_size, QLayout *p_layout,
                                                  int p_start, int p_section)
{
    createTiles<ItemVideo>(p_list, p_size, p_layout, p_start, p_section,
                           SLOT(slot_clickedItemVideo(tidal::AbstractItem::ClickMode)), NoData_Widget::Video_NoData);
}

void AbstractTidalSubWidget::fillTrackListWidget(const QList<TrackItemData> &p_list, QListWidget *p_listWidget,
                                                 int p_start, int p_section, bool p_fixHeight)
{
    const QPixmap thumbnail = getDefaultThumbnail();
    for (int i = 0; i < p_list.size(); ++i) {
        const TrackItemData &track = p_list.at(i);
        auto *item = new QListWidgetItem();
        item->setData(Qt::UserRole, ConvertData::getObjectJson_trackData(track));
        item->setData(Qt::DecorationRole, thumbnail);
        p_listWidget->addItem(item);
        if (!track.image.isEmpty()) {
            QObject *downloader = ListThumbnail::start(this, SLOT(slot_thumbnailDownloaded_fotListWidget_track()),
                                                       p_start + i, track.image);
            downloader->setProperty("section", p_section);
        }
    }
    if (p_list.isEmpty()) {
        p_listWidget->hide();
        return;
    }
    p_listWidget->show();
    if (p_fixHeight)
        p_listWidget->setFixedHeight((p_start + p_list.size()) * TIDAL_TRACK_ROW_HEIGHT);
}

void AbstractTidalSubWidget::fillAlbumTrackListWidget(const QList<TrackItemData> &p_list, QListWidget *p_listWidget,
                                                      bool p_fixHeight)
{
    for (const TrackItemData &track : p_list) {
        auto *item = new QListWidgetItem();
        item->setData(Qt::UserRole, ConvertData::getObjectJson_trackData(track));
        p_listWidget->addItem(item);
    }
    if (p_list.isEmpty()) {
        p_listWidget->hide();
        return;
    }
    p_listWidget->show();
    if (p_fixHeight)
        p_listWidget->setFixedHeight(p_list.size() * TIDAL_TRACK_ROW_HEIGHT);
}

void AbstractTidalSubWidget::applyThumbnail_forTrackList(QObject *p_downloader, QListWidget *p_listWidget,
                                                         const QList<TrackItemData> &p_list)
{
    QStringList urls;
    for (const TrackItemData &track : p_list)
        urls << track.image;
    ListThumbnail::apply(p_downloader, p_listWidget, urls);
}

void AbstractTidalSubWidget::emitAllView(const PageParam &p_param, const QString &p_pageCode)
{
    emit signal_clickedMovePage(QJsonObject{
        {"pathTitle", p_param.pathTitle}, {"api_subPath", p_param.api_subPath}, {KEY_PAGE_CODE, p_pageCode}});
}

void AbstractTidalSubWidget::movePage_albumAllView(const PageParam &p_param)
{
    emitAllView(p_param, PAGECODE_T_ALBUM_ALL_LIST_VIEW);
}

void AbstractTidalSubWidget::movePage_playlistAllView(const PageParam &p_param)
{
    emitAllView(p_param, PAGECODE_T_PLAYLIST_ALL_LIST_VIEW);
}

void AbstractTidalSubWidget::movePage_trackAllView(const PageParam &p_param)
{
    emitAllView(p_param, PAGECODE_T_TRACK_ALL_LIST_VIEW);
}

void AbstractTidalSubWidget::movePage_videoAllView(const PageParam &p_param)
{
    emitAllView(p_param, PAGECODE_T_VIDEO_ALL_LIST_VIEW);
}

void AbstractTidalSubWidget::movePage_artistDetail_ofFirstArtist(const QList<int> &p_artistIds,
                                                                 const QStringList &)
{
    if (p_artistIds.isEmpty())
        return;
    ArtistItemData artist;
    artist.id = p_artistIds.first();
    QJsonObject page = ConvertData::getObjectJson_artistData(artist);
    page.insert(KEY_PAGE_CODE, PAGECODE_T_ARTIST_DETAIL);
    emit signal_clickedMovePage(page);
}

void AbstractTidalSubWidget::showDialog_choosePlaylist(const QVariant &p_key,
                                                       Dialog_ChoosePlaylist_forTidal::ItemType_forAddCollection p_type)
{
    auto *dialog = new Dialog_ChoosePlaylist_forTidal(this);
    dialog->setData(p_key, p_type);
    connect(dialog, &Dialog_ChoosePlaylist_forTidal::signal_choosePlaylist_forTrack, this,
            &AbstractTidalSubWidget::slot_add_choosePlaylist_forTrack);
    connect(dialog, &Dialog_ChoosePlaylist_forTidal::signal_choosePlaylist_forAlbum, this,
            &AbstractTidalSubWidget::slot_add_choosePlaylist_forAlbum);
    connect(dialog, &Dialog_ChoosePlaylist_forTidal::signal_choosePlaylist_forPlaylist, this,
            &AbstractTidalSubWidget::slot_add_choosePlaylist_forPlaylist);
    dialog->exec();
}

ProcCommon *AbstractTidalSubWidget::newAddClient()
{
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_add_items_in_myPlaylist, this, &AbstractTidalSubWidget::slot_done_addPlaylist);
    return proc;
}

void AbstractTidalSubWidget::slot_add_choosePlaylist_forTrack(QString playlist_uuid_target, int track_id)
{
    newAddClient()->request_add_track_in_myPlaylist(playlist_uuid_target, track_id);
}

void AbstractTidalSubWidget::slot_add_choosePlaylist_forAlbum(QString playlist_uuid_target, int album_id)
{
    newAddClient()->request_add_album_in_myPlaylist(playlist_uuid_target, album_id);
}

void AbstractTidalSubWidget::slot_add_choosePlaylist_forPlaylist(QString playlist_uuid_target, QString playlist_uuid)
{
    newAddClient()->request_add_playlist_in_myPlaylist(playlist_uuid_target, playlist_uuid);
}

void AbstractTidalSubWidget::slot_done_addPlaylist(bool p_flagSuccess)
{
    // Told only once TIDAL has answered.
    showToastMsg(p_flagSuccess ? tr("Added to playlist.") : tr("The tracks could not be added to the playlist."));
}

// ---- login chain: dialog, token, session, subscription, device --------

void AbstractTidalSubWidget::slot_clickBtnLogin_toShowDialog()
{
    auto *dialog = new DialogLogin_forTidal(this);
    connect(dialog, &DialogLogin_forTidal::signal_successLogin, this,
            &AbstractTidalSubWidget::slot_dialogLogin_acceptedAuthCode);
    dialog->exec();
}

ProcCommon *AbstractTidalSubWidget::newLoginClient()
{
    return new ProcCommon(this);
}

void AbstractTidalSubWidget::slot_dialogLogin_acceptedAuthCode()
{
    flagChainRefreshed = false;
    if (btn_login)
        btn_login->setEnabled(false);
    ProcCommon *proc = newLoginClient();
    connect(proc, &ProcCommon::signal_completeReq_getToken, this, &AbstractTidalSubWidget::slot_getToken);
    proc->request_token_byAuthCode();
}

void AbstractTidalSubWidget::slot_getToken(bool flagSuccess, QString errorMsg)
{
    if (!flagSuccess) {
        showToastMsg(errorMsg);
        endLoginChain();
        return;
    }
    ProcCommon *proc = newLoginClient();
    const TokenInfo token = proc->getToken_fromDB();
    DataUser_forTIDAL &user = global.user_forTidal;
    user.setLoginInfo(token.access_token, token.refresh_token, user.getCountryCode(), user.getSessionId(),
                      user.getUserId(), token.email);
    connect(proc, &ProcCommon::signal_completeReq_getSession, this,
            &AbstractTidalSubWidget::slot_completeReq_getSessionInfo);
    proc->request_getSession();
}

void AbstractTidalSubWidget::slot_completeReq_getSessionInfo(QString errorMsg, QJsonObject jsonObj_session)
{
    DataUser_forTIDAL &user = global.user_forTidal;
    if (!errorMsg.isEmpty()) {
        if (!user.refreshToken.isEmpty() && !flagChainRefreshed) {
            flagChainRefreshed = true;
            ProcCommon *proc = newLoginClient();
            connect(proc, &ProcCommon::signal_completeReq_getRefreshToken, this, &AbstractTidalSubWidget::slot_getToken);
            proc->request_getRefreshToken();
            return;
        }
        // The device may still hold a session of its own.
        auto *play = new ProcLirkPlay_withTidal(this);
        connect(play, &ProcLirkPlay_withTidal::signal_completeReq_get_session_info, this,
                &AbstractTidalSubWidget::slot_completeReq_get_session_info);
        play->request_get_session_info();
        return;
    }
    const int userId = JsonUtil::getInt(jsonObj_session, "userId", 0);
    user.setLoginInfo(user.accessToken, user.refreshToken, JsonUtil::getString(jsonObj_session, "countryCode", ""),
                      JsonUtil::getString(jsonObj_session, "sessionId", ""), userId, user.getEmail());
    ProcCommon *proc = newLoginClient();
    connect(proc, &ProcCommon::signal_completeReq_getSubscription, this,
            &AbstractTidalSubWidget::slot_completeReq_getSubscription);
    proc->request_getSubscription(userId);
}

void AbstractTidalSubWidget::slot_completeReq_getSubscription(QString errorMsg, QJsonObject jsonObj_subscription)
{
    if (!errorMsg.isEmpty()) {
        showToastMsg(errorMsg);
        endLoginChain();
        return;
    }
    const DataUser_forTIDAL &user = global.user_forTidal;
    LirkSessionInfo_forTidal session;
    session.authorization_token = user.accessToken;
    session.refresh_token = user.refreshToken;
    session.country_code = user.getCountryCode();
    session.highestSoundQuality =
        tidalQualityCode(JsonUtil::getString(jsonObj_subscription, "highestSoundQuality", ""));
    session.sessionId = user.getSessionId();
    session.soundQuality = tidalSubscriptionCode(
        JsonUtil::getString(JsonUtil::getJsonObject(jsonObj_subscription, "subscription"), "type", ""));
    session.userId = user.getUserId();
    session.user_id_name = user.getEmail();
    global.user_forTidal.setSubscription(session.highestSoundQuality, session.soundQuality);
    finishLogin(session);
}

void AbstractTidalSubWidget::slot_completeReq_get_session_info(tidal::LirkSessionInfo_forTidal sessionInfo)
{
    DataUser_forTIDAL &user = global.user_forTidal;
    if (sessionInfo.authorization_token.isEmpty()) {
        user.clearLoginInfo();
        endLoginChain();
        return;
    }
    user.setLoginInfo(sessionInfo.authorization_token, sessionInfo.refresh_token, sessionInfo.country_code,
                      sessionInfo.sessionId, sessionInfo.userId, sessionInfo.user_id_name);
    user.setSubscription(sessionInfo.highestSoundQuality, sessionInfo.soundQuality);
    finishLogin(sessionInfo);
}

void AbstractTidalSubWidget::finishLogin(const LirkSessionInfo_forTidal &p_session)
{
    auto *play = new ProcLirkPlay_withTidal(this);
    play->request_set_session_info(p_session);
    ProcCommon *proc = newLoginClient();
    proc->request_getListGenres();
    proc->request_getListMoods();
    endLoginChain();
    emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_T_HOME}});
}

void AbstractTidalSubWidget::endLoginChain()
{
    if (btn_login)
        btn_login->setEnabled(true);
}

} // namespace tidal
