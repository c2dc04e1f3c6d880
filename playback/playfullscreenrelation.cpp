#include "playback/playfullscreenrelation.h"

#include "bugs/procbugs_forouter.h"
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
#include "lirktube/proc_addlirktubeinplaylist.h"
#include "playback/optionpopupvideodisplay.h"
#include "playback/popuputil.h"
#include "qobuz/procqobuz_forouter.h"
#include "tidal/dialog_chooseplaylist_fortidal.h"
#include "tidal/proctidal_forouter.h"
#include "widget/clickablelabel.h"
#include "music/musiclibraryquery.h"
#include "widget/delegate/lirktuberelationdelegate.h"
#include "widget/delegate/musicrelationdelegate.h"
#include "widget/textlonganimation.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// Request ids of the page.
enum RelationHttpId {
    Http_VideoSetting = 1,
    Http_SubscribeState = 3,
    Http_Subscribe = 4,
    Http_StarGet = 12,
    Http_StarSet = 13,
    Http_TubeStarGet = 71,
    Http_TubeStarSet = 72,
    Http_TubeFavoriteGet = 73,
    Http_TubeFavoriteSet = 74,
    Http_FavoriteGet = 80,
    Http_FavoriteAdd = 81,
    Http_FavoriteDelete = 82,
    Http_Hdmi = 89,
    Http_RelatedVideos = 92,
    Http_RowFavoriteDelete = 93,
    Http_RowFavoriteAdd = 94,
    Http_RowFavoriteGet = 95,
    Http_RelatedMusicPlay = 96,
    Http_RowTubeFavoriteGet = 97,
    Http_RowTubeFavoriteSet = 98,
    Http_RelatedVideoPlay = 99,
};

const QString TYPE_MUSIC = QStringLiteral("MUSIC");
const QString TYPE_VIDEO = QStringLiteral("VIDEO");
const QString TYPE_RADIO = QStringLiteral("RADIO");
const QString TYPE_YOUTUBE = QStringLiteral("YOUTUBE");
const QString TYPE_POD = QStringLiteral("POD");
const QString TYPE_TIDAL = QStringLiteral("TIDAL");
const QString TYPE_TIDAL_VIDEO = QStringLiteral("TIDAL_VIDEO");
const QString TYPE_QOBUZ = QStringLiteral("QOBUZ");
const QString TYPE_QOBUZ_VIDEO = QStringLiteral("QOBUZ_VIDEO");
const QString TYPE_BUGS = QStringLiteral("BUGS");
const QString TYPE_BUGS_MV = QStringLiteral("BUGS_MV");

const QString IMG_DEFAULT_COVER = QStringLiteral(":/images/def_mus_550.png");
const QString IMG_RADIO = QStringLiteral(":/images/radio_thumd_play.png");
const QString IMG_STAR_ON = QStringLiteral(":/images/star_icon_on.png");
const QString IMG_STAR_OFF = QStringLiteral(":/images/star_icon_off.png");

const char *const PROPERTY_GENERATION = "generation";
const char *const PROPERTY_STATE = "requestedState";
const char *const PROPERTY_INDEX = "index";
const char *const PROPERTY_PLAY_TYPE = "playType";

const QString IMG_ROW_MUSIC = QStringLiteral(":images/def_mus_60.png");
const QString IMG_ROW_VIDEO = QStringLiteral(":images/no_image_video.png");
const int RELATED_MAX = 10;
const int PLAY_MODE_REPLACE = 12; // empty the queue, then add
const int OPTYPE_RELATED_TRACK = 19;
const int OPTYPE_RELATED_VIDEO = 28;
const int MAINMENU_TUBE_PLAYLIST = 7;
const QSize ROW_THUMB_VIDEO(165, 122);
const QSize ROW_THUMB_MUSIC(60, 60);

const int COVER_MIN = 350;
const int COVER_MAX = 550;
const int COVER_RADIUS = 8;
const int STAR_COUNT = 5;
const int MAINMENU_MUSIC = 1;
const int MAINMENU_TIDAL = 9;
const int MAINMENU_BUGS = 10;
const int MAINMENU_QOBUZ = 11;
const int OPTYPE_NOW_PLAYING = 32;

// Sections of the service more menus.
enum MoreSection { Section_Tidal = 1, Section_BugsTrack = 3, Section_BugsVideo = 4, Section_Qobuz = 5 };

int clampSide(int p_side)
{
    return qBound(COVER_MIN, p_side, COVER_MAX);
}

// The picture scaled to a square with rounded corners; transparent when null.
QPixmap roundedCover(const QPixmap &p_pixmap, int p_side)
{
    QPixmap target(p_side, p_side);
    target.fill(Qt::transparent);
    if (p_pixmap.isNull())
        return target;
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(p_pixmap.scaled(p_side, p_side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    painter.drawRoundedRect(QRect(0, 0, p_side, p_side), COVER_RADIUS, COVER_RADIUS);
    return target;
}

// The last "/" segment of a LirkTube thumbnail address before its first
// ".jpg" (of the whole address when there is none).
QString youtubeThumbnailName(const QString &p_thumbnail)
{
    return p_thumbnail.left(p_thumbnail.indexOf(QLatin1String(".jpg"))).section(QLatin1Char('/'), -1);
}

// The same thumbnail in another size: ".../hqdefault.jpg" as ".../<p_file>".
QString youtubeThumbnail(const QString &p_thumbnail, const QString &p_file)
{
    const QString name = youtubeThumbnailName(p_thumbnail);
    if (p_thumbnail.indexOf(QLatin1String(".jpg")) < 0)
        return p_thumbnail;
    QString result = p_thumbnail;
    return result.replace(name + QLatin1String(".jpg"), p_file);
}

// "prefix:rest" of entry p_index of the thumbnail array, or a null text.
QString prefixedEntry(const QJsonArray &p_array, int p_index, const QString &p_prefix)
{
    if (p_array.size() <= p_index)
        return QString();
    const QString entry = p_array.at(p_index).toString();
    return entry.startsWith(p_prefix) ? entry.mid(p_prefix.size()) : QString();
}

// The device answered a change with a status of its own.
bool isDeviceAccepted(const QJsonObject &p_reply)
{
    return JsonUtil::isFlagOk(p_reply) && p_reply.contains("status");
}

} // namespace

PlayFullScreenRelation::PlayFullScreenRelation(QWidget *parent)
    : QWidget(parent)
{
    createMembers();
    setupUI();
}

PlayFullScreenRelation::~PlayFullScreenRelation()
{
    // The display-size popup is a window of its own, without a parent.
    delete popupVideoDisplay;
    qDeleteAll(list_relationTrack);
}

void PlayFullScreenRelation::createMembers()
{
    linker = Linker::getInstance();
    popupVideoDisplay = new OptionPopupVideoDisplay();
    delegate_music = new MusicRelationDelegate(this);
    connect(delegate_music, &MusicRelationDelegate::signal_clickedBtn, this,
            &PlayFullScreenRelation::slot_delegateClicked_music);
    delegate_lirkTube = new LirkTubeRelationDelegate(this);
    connect(delegate_lirkTube, &LirkTubeRelationDelegate::signal_clickedBtn, this,
            &PlayFullScreenRelation::slot_delegateClicked_lirkTube);
    proc_addPlaylist_lirktube = new Proc_AddLirktubeInPlayList(this);
    connect(proc_addPlaylist_lirktube, &Proc_AddLirktubeInPlayList::signal_playlistClicked, this,
            &PlayFullScreenRelation::slot_playlistClicked_Lirktube);
    connect(proc_addPlaylist_lirktube, &Proc_AddLirktubeInPlayList::signal_newPlaylistNameEdited, this,
            &PlayFullScreenRelation::slot_newPlaylistNameEdited_Lirktube);
}

QPushButton *PlayFullScreenRelation::createButton(const QString &p_objectName, const QString &p_image)
{
    QPushButton *btn = UiUtil::createImageButton(p_objectName, p_image, nullptr);
    btn->setFixedSize(60, 60);
    btn->setCursor(Qt::PointingHandCursor);
    return btn;
}

void PlayFullScreenRelation::setupUI()
{
    auto *widget_page = new QWidget();
    auto *hl_page = new QHBoxLayout(widget_page);
    hl_page->setContentsMargins(0, 0, 0, 0);
    hl_page->setSpacing(0);
    hl_page->addStretch(2);
    hl_page->addWidget(createLeftColumn(), 15);
    hl_page->addStretch(2);
    hl_page->addWidget(createRightColumn(), 14);
    hl_page->addStretch(1);
    hl_page->setSizeConstraint(QLayout::SetMaximumSize);

    auto *scrollArea = new QScrollArea();
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));
    scrollArea->setWidget(widget_page);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(scrollArea);
}

QWidget *PlayFullScreenRelation::createLeftColumn()
{
    lb_info = new QLabel();
    lb_info->setObjectName(QStringLiteral("lb_info"));
    lb_info->setStyleSheet(QStringLiteral("font-size:12px;color:#FFFFFF;"));
    lb_artist = new QLabel();
    lb_artist->setObjectName(QStringLiteral("lb_artist"));
    lb_artist->setStyleSheet(QStringLiteral("font-size:20px;color:#999999;"));
    lb_cover = new QLabel();
    lb_cover->setObjectName(QStringLiteral("lb_cover"));
    lb_cover->setMinimumSize(COVER_MIN, COVER_MIN);
    lb_title = new TextLongAnimation(COVER_MAX, COVER_MIN, 30);
    lb_title->setStyleSheet(QStringLiteral("font-size:26px;color:#FFFFFF;"));

    btn_hdmi = UiUtil::createImageButton(QStringLiteral("btn_hdmi"), QStringLiteral(":/images/playfullscreen/hdmi_off.png"),
                                         lb_cover);
    btn_hdmi->setFixedSize(60, 60);
    btn_hdmi->setCursor(Qt::PointingHandCursor);
    btn_hdmi->hide();
    connect(btn_hdmi, &QPushButton::clicked, this, &PlayFullScreenRelation::slot_clickedHDMI);

    widget_star = new QWidget();
    widget_star->setObjectName(QStringLiteral("widget_fullScreenStar"));
    auto *hl_star = new QHBoxLayout(widget_star);
    hl_star->setContentsMargins(0, 0, 0, 0);
    hl_star->setSpacing(0);
    hl_star->setAlignment(Qt::AlignLeft);
    for (int i = 0; i < STAR_COUNT; ++i) {
        auto *star = new ClickableLabel();
        star->setCursor(Qt::PointingHandCursor);
        connect(star, &ClickableLabel::signal_clicked, this, &PlayFullScreenRelation::slot_clickedStar);
        hl_star->addWidget(star);
        list_star.append(star);
    }

    btn_videoProp = createButton(QStringLiteral("btn_icon_video_prop"), QStringLiteral(":/images/playfullscreen/icon_video_prop.png"));
    btn_sub = createButton(QStringLiteral("btn_play_sub"), QStringLiteral(":/images/playfullscreen/play_sub_off.png"));
    btn_add = createButton(QStringLiteral("btn_play_list_add_icon"), QStringLiteral(":/images/play_list_add_icon.png"));
    btn_fav = createButton(QStringLiteral("btn_list_fav_icon"), QStringLiteral(":/images/list_fav_icon.png"));
    btn_more = createButton(QStringLiteral("btn_icon_menu"), QStringLiteral(":/images/icon_menu.png"));
    connect(btn_videoProp, &QPushButton::clicked, this, &PlayFullScreenRelation::slot_clickedVideoProp);
    connect(btn_sub, &QPushButton::clicked, this, &PlayFullScreenRelation::slot_clickedBtn_sub);
    connect(btn_add, &QPushButton::clicked, this, &PlayFullScreenRelation::slot_clickedBtn_addCollection);
    connect(btn_fav, &QPushButton::clicked, this, &PlayFullScreenRelation::slot_clickedBtn_fav);
    connect(btn_more, &QPushButton::clicked, this, &PlayFullScreenRelation::slot_clickedBtn_more);

    auto *widget_btns = new QWidget();
    widget_btns->setMaximumWidth(COVER_MAX);
    auto *hl_btns = new QHBoxLayout(widget_btns);
    hl_btns->setContentsMargins(0, 0, 0, 0);
    hl_btns->setSpacing(0);
    hl_btns->setAlignment(Qt::AlignCenter);
    hl_btns->addWidget(widget_star);
    hl_btns->addStretch(5);
    for (QPushButton *btn : {btn_videoProp, btn_sub, btn_add, btn_fav, btn_more})
        hl_btns->addWidget(btn, 0, Qt::AlignRight);

    auto *vl_title = new QVBoxLayout();
    vl_title->setContentsMargins(0, 0, 0, 0);
    vl_title->setSpacing(0);
    vl_title->addWidget(lb_info, 0, Qt::AlignCenter);
    vl_title->addSpacing(10);
    vl_title->addWidget(lb_title, 0, Qt::AlignCenter);
    vl_title->addSpacing(10);
    vl_title->addWidget(lb_artist, 0, Qt::AlignCenter);

    lb_overlay = new QLabel(lb_cover);
    lb_overlay->setObjectName(QStringLiteral("lb_overlay"));
    lb_overlay->setContentsMargins(30, 0, 30, 0);
    lb_overlay->setWordWrap(true);
    lb_overlay->setAlignment(Qt::AlignCenter);
    lb_overlay->setFixedSize(COVER_MAX, COVER_MAX);
    lb_overlay->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lb_overlay->setStyleSheet(QStringLiteral("font:bold;font-size:75px;color:#FFFFFF;background-color:transparent;"));
    lb_overlay->hide();

    widget_left = new QWidget();
    auto *vl_left = new QVBoxLayout(widget_left);
    vl_left->setContentsMargins(0, 0, 0, 0);
    vl_left->setSpacing(0);
    vl_left->setAlignment(Qt::AlignVCenter);
    vl_left->addLayout(vl_title);
    vl_left->addSpacing(20);
    vl_left->addWidget(lb_cover, 0, Qt::AlignHCenter);
    vl_left->addSpacing(5);
    vl_left->addWidget(widget_btns);
    return widget_left;
}

QWidget *PlayFullScreenRelation::createRightColumn()
{
    auto *lb_heading = new QLabel(tr("Associated content"));
    lb_heading->setStyleSheet(QStringLiteral("font-size:26px;color:#FFFFFF;"));
    listWidget_relation = new QListWidget();
    listWidget_relation->setObjectName(QStringLiteral("listWidget_relation"));
    listWidget_relation->setItemDelegate(delegate_lirkTube);
    listWidget_relation->setCursor(Qt::PointingHandCursor);
    listWidget_relation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_relation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_relation->setStyleSheet(QStringLiteral("border:none;"));

    widget_right = new QWidget();
    widget_right->setObjectName(QStringLiteral("widget_relation"));
    auto *vl_right = new QVBoxLayout(widget_right);
    vl_right->setContentsMargins(0, 20, 20, 0);
    vl_right->setSpacing(0);
    vl_right->addWidget(lb_heading);
    vl_right->addSpacing(15);
    vl_right->addWidget(listWidget_relation, 10);
    return widget_right;
}

void PlayFullScreenRelation::setDataPlayFullScreen(QJsonObject p_jsonData)
{
    generation++; // replies for the item shown before are dropped from now on
    parseCurrentPlay(p_jsonData);
    applyCurrentPlayUI();
    requestVideoSetting();
    requestStarRate();
    requestFavoriteState();
    requestSubscribeState();
}

void PlayFullScreenRelation::parseCurrentPlay(const QJsonObject &p_jsonData)
{
    playType.clear();
    album.clear();
    title.clear();
    artist.clear();
    path.clear();
    cover.clear();
    audioId.clear();
    albumId = 0;
    starCount = 0;
    flagFavorite = false;
    flagHdmiOn = false;
    flagShareFile = false;
    flagSubscribed = false;
    if (!p_jsonData.contains(KEY_DATA))
        return;

    const QJsonObject data = JsonUtil::getJsonObject(p_jsonData, KEY_DATA);
    playType = JsonUtil::getString(data, "playType");
    const bool isYoutube = playType == TYPE_YOUTUBE;
    if (data.contains("albumName")) {
        album = JsonUtil::getString(data, "albumName");
        if (isYoutube)
            videoId = album;
    }
    title = JsonUtil::getString(data, "titleName");
    if (data.contains("artistName")) {
        if (isYoutube)
            channelId = JsonUtil::getString(data, "artistName");
        else
            artist = JsonUtil::getString(data, "artistName");
    }
    path = JsonUtil::getString(data, "path");
    flagHdmiOn = JsonUtil::getBool(data, "isHdmiOn");
    if (data.contains("subAppCurrentData")) {
        serviceRecord = QJsonDocument::fromJson(JsonUtil::getString(data, "subAppCurrentData").toUtf8()).object();
        if (serviceRecord.contains("mMusicSongInfo"))
            albumId = JsonUtil::getInt(JsonUtil::getJsonObject(serviceRecord, "mMusicSongInfo"), "album_id");
    }
    if (data.contains("thumbnail")) {
        const QJsonArray thumbnail = JsonUtil::getJsonArray(data, "thumbnail");
        if (!thumbnail.isEmpty())
            cover = thumbnail.first().toString();
        flagShareFile = prefixedEntry(thumbnail, 2, QStringLiteral("isShareFile:")) == QLatin1String("true");
        audioId = prefixedEntry(thumbnail, 4, QStringLiteral("audioId:"));
    }
    if (data.contains("trackInfo"))
        lb_info->setText(JsonUtil::getString(data, "trackInfo"));
}

void PlayFullScreenRelation::applyCurrentPlayUI()
{
    const bool isYoutube = playType == TYPE_YOUTUBE;
    listWidget_relation->clear();
    qDeleteAll(list_relationTrack);
    list_relationTrack.clear();
    if (isYoutube)
        listWidget_relation->setItemDelegate(delegate_lirkTube);
    else
        listWidget_relation->setItemDelegate(delegate_music);

    UiUtil::swapStyleImage(btn_hdmi, flagHdmiOn, QStringLiteral("hdmi_off.png"), QStringLiteral("hdmi_on.png"));
    lb_title->setText(title.isEmpty() ? tr("The selected playlist is empty.") : title);
    lb_artist->setText(artist);

    for (QWidget *widget : {static_cast<QWidget *>(btn_hdmi), static_cast<QWidget *>(btn_videoProp), widget_star,
                            static_cast<QWidget *>(btn_sub), static_cast<QWidget *>(btn_add),
                            static_cast<QWidget *>(btn_fav), static_cast<QWidget *>(btn_more), widget_right})
        widget->hide();

    if (playType == TYPE_MUSIC) {
        widget_star->setVisible(isMusicWithStars());
        btn_fav->show();
        btn_more->setVisible(!flagShareFile);
        widget_right->show();
        loadRelatedMusic();
    } else if (isYoutube) {
        for (QWidget *widget : {static_cast<QWidget *>(btn_hdmi), widget_star, static_cast<QWidget *>(btn_sub),
                                static_cast<QWidget *>(btn_add), static_cast<QWidget *>(btn_fav), widget_right})
            widget->show();
        if (!videoId.isEmpty())
            requestRelatedVideos(videoId);
    } else if (playType == TYPE_TIDAL) {
        btn_fav->show();
        btn_add->show();
        btn_more->show();
    } else if (playType == TYPE_QOBUZ) {
        // No playlist of this page takes a Qobuz track: no add button.
        btn_fav->show();
        btn_more->show();
    } else if (playType == TYPE_VIDEO || playType == TYPE_TIDAL_VIDEO || playType == TYPE_QOBUZ_VIDEO) {
        btn_hdmi->show();
    } else if (playType == TYPE_BUGS) {
        btn_more->show();
    } else if (playType == TYPE_BUGS_MV) {
        btn_hdmi->show();
        btn_more->show();
    }

    lb_artist->setVisible(!artist.isEmpty());
    lb_overlay->hide();
    if (cover.isEmpty())
        showDefaultCover();
    else
        requestCover(coverUrlOfPlayType());

    updateStarIcons();
    updateFavoriteIcon();
    updateSubscribeIcon();
}

QString PlayFullScreenRelation::coverUrlOfPlayType() const
{
    if (playType == TYPE_MUSIC)
        return cover.startsWith(QLatin1String("http")) ? cover : DeviceApi::fileUrl(cover).toString();
    if (playType == TYPE_YOUTUBE)
        return youtubeThumbnail(cover, QStringLiteral("sddefault.jpg"));
    if (playType == TYPE_POD || playType == TYPE_TIDAL || playType == TYPE_QOBUZ || playType == TYPE_TIDAL_VIDEO
        || playType == TYPE_QOBUZ_VIDEO || playType == TYPE_BUGS || playType == TYPE_BUGS_MV)
        return cover;
    return QString(); // video files and radio channels show no cover
}

void PlayFullScreenRelation::showDefaultCover()
{
    delete fileDownloader; // a cover still on its way belongs to the item before
    const bool isRadio = playType == TYPE_RADIO;
    pixmap_cover = UiUtil::loadPixmap(isRadio ? IMG_RADIO : IMG_DEFAULT_COVER);
    if (isRadio) {
        lb_overlay->setText(QString(title).replace(QLatin1Char('_'), QLatin1Char(' ')));
        lb_overlay->show();
    }
    lb_cover->setPixmap(pixmap_cover);
    emit linker->signal_showPlayScreenBG(pixmap_cover);
}

void PlayFullScreenRelation::requestCover(const QString &p_url)
{
    delete fileDownloader;
    fileDownloader = new FileDownloader(this);
    connect(fileDownloader, &FileDownloader::downloaded, this, &PlayFullScreenRelation::slot_loadImage);
    // An empty address ends at once as a failed download.
    fileDownloader->setImageURL(QUrl(p_url));
}

void PlayFullScreenRelation::slot_loadImage()
{
    auto *downloader = qobject_cast<FileDownloader *>(sender());
    if (!downloader || downloader != fileDownloader)
        return;
    const int w = lb_cover->width();
    const int h = lb_cover->height();
    const int hint = lb_cover->sizeHint().width();
    const int side = clampSide(h < w && w <= hint ? h : w);

    QPixmap loaded;
    if (!downloader->isSucceeded() || !loaded.loadFromData(downloader->downloadedData()))
        loaded = UiUtil::loadPixmap(IMG_DEFAULT_COVER);
    pixmap_cover = loaded;
    fileDownloader = nullptr;
    downloader->deleteLater();

    setCoverPixmap(pixmap_cover, side);
    emit linker->signal_showPlayScreenBG(pixmap_cover);
}

void PlayFullScreenRelation::setCoverPixmap(const QPixmap &p_pixmap, int p_side)
{
    lb_cover->setPixmap(roundedCover(p_pixmap, p_side));
}

int PlayFullScreenRelation::coverSideForWidth(int p_width) const
{
    return clampSide(p_width * COVER_MIN / 945);
}

void PlayFullScreenRelation::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = coverSideForWidth(width());
    if (!pixmap_cover.isNull())
        setCoverPixmap(pixmap_cover, side);
    widget_left->setFixedWidth(side);
    btn_hdmi->move(side - btn_hdmi->width(), -1);
    if (!pixmap_cover.isNull())
        emit linker->signal_showPlayScreenBG(pixmap_cover);
}

void PlayFullScreenRelation::updateStarIcons()
{
    for (int i = 0; i < list_star.size(); ++i)
        list_star.at(i)->setImageResource(i < starCount ? IMG_STAR_ON : IMG_STAR_OFF);
}

void PlayFullScreenRelation::updateFavoriteIcon()
{
    UiUtil::swapStyleImage(btn_fav, flagFavorite, QStringLiteral("list_fav_icon.png"),
                           QStringLiteral("list_fav_icon_on.png"));
}

void PlayFullScreenRelation::updateSubscribeIcon()
{
    UiUtil::swapStyleImage(btn_sub, flagSubscribed, QStringLiteral("play_sub_off.png"),
                           QStringLiteral("play_sub_on.png"));
}

bool PlayFullScreenRelation::isMusicWithStars() const
{
    // Only tracks of the device library have a rating, under their own id.
    return playType == TYPE_MUSIC && audioId.toInt() > 0;
}

QString PlayFullScreenRelation::watchUrl() const
{
    return global.youtube_watchUrl + videoId;
}

QString PlayFullScreenRelation::memberName() const
{
    return global.user.isLogined() ? global.user.getUserName() : QString();
}

QJsonObject PlayFullScreenRelation::favoriteBody(bool p_flagNewState) const
{
    DataPopup track;
    track.setAlbum(album);
    track.setArtist(artist);
    track.setId(audioId);
    track.setTitle(title);
    track.setData(path);
    return trackFavoriteBody(track, cover, p_flagNewState);
}

QJsonObject PlayFullScreenRelation::trackFavoriteBody(const DataPopup &p_track, const QString &p_cover,
                                                      bool p_flagNewState)
{
    const QString deviceId = global.device.getDeviceID();
    const QJsonObject track{{"album", p_track.getAlbum()},
                            {"artists", QJsonArray{QJsonObject{{"name", p_track.getArtist()}}}},
                            {"client_id", p_track.getId()},
                            {"thumbnails", QJsonArray{QJsonObject{{"url", p_cover}}}},
                            {"title", p_track.getTitle()},
                            {"url", p_track.getData()},
                            {"isFavorite", p_flagNewState},
                            {"isSelected", false},
                            {"mac_address", deviceId},
                            {"type", "music"}};
    return QJsonObject{{"local_ip", global.device.getDeviceIP()},
                       {"mac_address", deviceId},
                       {"url", p_track.getData()},
                       {"favorite", p_flagNewState},
                       {"tracks", QJsonArray{track}}};
}

NetworkHttp *PlayFullScreenRelation::sendJson(int p_id, const QString &p_url, const QJsonObject &p_body, bool p_flagAuth)
{
    auto *http = NetworkHttp::create(this, &PlayFullScreenRelation::slot_responseHttp);
    http->setProperty(PROPERTY_GENERATION, generation);
    http->request(p_id, p_url, p_body, true, p_flagAuth);
    return http;
}

NetworkHttp *PlayFullScreenRelation::sendForm(int p_id, const QString &p_url,
                                              const QList<QPair<QString, QString>> &p_fields)
{
    QUrlQuery form;
    for (const auto &field : p_fields)
        UrlUtil::addValue(form, field.first, field.second);
    auto *http = NetworkHttp::create(this, &PlayFullScreenRelation::slot_responseHttp);
    http->setProperty(PROPERTY_GENERATION, generation);
    http->request(p_id, p_url, form, true, true);
    return http;
}

void PlayFullScreenRelation::requestVideoSetting()
{
    if (playType == TYPE_VIDEO && !global.device.getDeviceIP().isEmpty())
        sendJson(Http_VideoSetting, DeviceApi::controlUrl("get_video_setting_value").toString(), QJsonObject(), true);
}

void PlayFullScreenRelation::requestStarRate()
{
    if (isMusicWithStars()) {
        sendJson(Http_StarGet, DeviceApi::controlUrl(global.cloudPaths.music_rateGet).toString(),
                 QJsonObject{{"id", audioId.toInt()}, {"isAlbum", false}}, true);
    } else if (playType == TYPE_YOUTUBE && !memberName().isEmpty() && !videoId.isEmpty()) {
        sendForm(Http_TubeStarGet, CloudApi::url(global.api_legacyMod, CloudApi::path_playlistTrackGet).toString(),
                 {{"playurl", watchUrl()}, {"username", memberName()}});
    }
}

void PlayFullScreenRelation::requestFavoriteState()
{
    if (playType == TYPE_MUSIC) {
        sendJson(Http_FavoriteGet, global.api_legacyV3 + global.cloudPaths.track_isFavorite,
                 QJsonObject{{"local_ip", global.device.getDeviceIP()},
                             {"mac_address", global.device.getDeviceID()},
                             {"url", path}},
                 true);
    } else if (playType == TYPE_YOUTUBE && !videoId.isEmpty() && !memberName().isEmpty()) {
        sendForm(Http_TubeFavoriteGet, CloudApi::url(global.api_legacyMod, CloudApi::path_playlistTrackGet).toString(),
                 {{"playurl", watchUrl()}, {"username", memberName()}});
    } else if (playType == TYPE_TIDAL) {
        auto *proc = new tidal::ProcTidal_forOuter(this);
        connect(proc, &tidal::ProcTidal_forOuter::completeReq_flagFav_onTrack, this,
                &PlayFullScreenRelation::slot_completeReq_flagFav_onTrack);
        proc->request_flagFav_onTrack(serviceRecord);
    } else if (playType == TYPE_QOBUZ) {
        auto *proc = new qobuz::ProcQobuz_forOuter(this);
        connect(proc, &qobuz::ProcQobuz_forOuter::completeReq_flagFav_onTrack, this,
                &PlayFullScreenRelation::slot_completeReq_flagFav_onTrack);
        proc->request_flagFav_onTrack(serviceRecord);
    }
}

void PlayFullScreenRelation::requestSubscribeState()
{
    if (playType == TYPE_YOUTUBE && !channelId.isEmpty() && !memberName().isEmpty())
        sendForm(Http_SubscribeState, CloudApi::url(global.api_legacyMod, "/user/subscribe/get").toString(),
                 {{"channel_id", channelId}, {"username", memberName()}});
}

void PlayFullScreenRelation::slot_clickedStar()
{
    const int index = list_star.indexOf(qobject_cast<ClickableLabel *>(sender()));
    if (index < 0)
        return;
    const int count = index + 1;
    // The stars light up once the change is accepted.
    NetworkHttp *http = nullptr;
    if (isMusicWithStars())
        http = sendJson(Http_StarSet, DeviceApi::controlUrl(global.cloudPaths.music_rateSet).toString(),
                        QJsonObject{{"starRate", count}, {"id", audioId.toInt()}, {"isAlbum", false}}, true);
    else if (playType == TYPE_YOUTUBE && !videoId.isEmpty())
        http = sendForm(Http_TubeStarSet, CloudApi::url(global.api_legacyMod, "/playlist/track/star").toString(),
                        {{"star", QString::number(count)}, {"playurl", watchUrl()}});
    if (http)
        http->setProperty(PROPERTY_STATE, count);
}

void PlayFullScreenRelation::slot_clickedBtn_fav()
{
    if (playType == TYPE_MUSIC) {
        if (global.device.getDeviceIP().isEmpty())
            return;
        const bool newState = !flagFavorite;
        const QString path_fav = newState ? global.cloudPaths.track_favoriteAdd : global.cloudPaths.track_favoriteDelete;
        sendJson(newState ? Http_FavoriteAdd : Http_FavoriteDelete, global.api_legacyV3_beta + path_fav,
                 favoriteBody(newState), true);
    } else if (playType == TYPE_YOUTUBE) {
        if (!videoId.isEmpty())
            sendForm(Http_TubeFavoriteSet,
                     CloudApi::url(global.api_legacyMod, CloudApi::path_playlistTrackFavorites).toString(),
                     {{"playurl", watchUrl()}});
    } else if (playType == TYPE_TIDAL) {
        auto *proc = new tidal::ProcTidal_forOuter(this);
        connect(proc, &tidal::ProcTidal_forOuter::completeReq_flagFav_onTrack, this,
                &PlayFullScreenRelation::slot_completeReq_flagFav_onTrack);
        proc->clickedFavorite_track(flagFavorite, serviceRecord);
    } else if (playType == TYPE_QOBUZ) {
        auto *proc = new qobuz::ProcQobuz_forOuter(this);
        connect(proc, &qobuz::ProcQobuz_forOuter::completeReq_flagFav_onTrack, this,
                &PlayFullScreenRelation::slot_completeReq_flagFav_onTrack);
        proc->clickedFavorite_track(flagFavorite, serviceRecord);
    }
}

void PlayFullScreenRelation::slot_clickedBtn_sub()
{
    if (playType != TYPE_YOUTUBE || channelId.isEmpty() || memberName().isEmpty())
        return;
    const QString action = flagSubscribed ? QStringLiteral("user/subscribe/cancel") : QStringLiteral("user/subscribe/new");
    sendForm(Http_Subscribe, QStringLiteral("%1/%2").arg(global.api_legacyMod, action),
             {{"channel_id", channelId}, {"username", memberName()}});
}

void PlayFullScreenRelation::slot_clickedHDMI()
{
    // The switch turns once the device took the command; the next poll shows its real state.
    if (!global.device.getDeviceIP().isEmpty())
        sendJson(Http_Hdmi, DeviceApi::controlUrl("hdmi_on_off").toString(),
                 QJsonObject{{"lirkToken", global.device.getDeviceLirkToken()}}, false);
}

void PlayFullScreenRelation::slot_clickedVideoProp()
{
    const QPoint cursor = QCursor::pos();
    popupVideoDisplay->adjustSize();
    popupVideoDisplay->move(PopupUtil::atCursor(cursor, popupVideoDisplay->sizeHint(), PopupUtil::windowArea(cursor), 0));
    popupVideoDisplay->show();
}

void PlayFullScreenRelation::slot_clickedBtn_addCollection()
{
    if (playType == TYPE_YOUTUBE) {
        if (videoId.isEmpty())
            return;
        proc_addPlaylist_lirktube->setProperty("playurl", watchUrl());
        proc_addPlaylist_lirktube->setPlayUrl(watchUrl());
        proc_addPlaylist_lirktube->showDlgOfPlaylist();
    } else if (playType == TYPE_TIDAL) {
        showTidalPlaylistChooser();
    }
}

void PlayFullScreenRelation::showTidalPlaylistChooser()
{
    const int trackId = tidal::ProcTidal_forOuter::get_trackId(serviceRecord);
    auto *dialog = new tidal::Dialog_ChoosePlaylist_forTidal(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setData(trackId, tidal::Dialog_ChoosePlaylist_forTidal::Track);
    connect(dialog, &tidal::Dialog_ChoosePlaylist_forTidal::signal_choosePlaylist_forTrack, this,
            &PlayFullScreenRelation::slot_add_choosePlaylist_forTrack);
    dialog->exec();
}

void PlayFullScreenRelation::slot_add_choosePlaylist_forTrack(QString playlist_uuid_target, int track_id)
{
    auto *proc = new tidal::ProcTidal_forOuter(this);
    connect(proc, &tidal::ProcTidal_forOuter::completeReq_add_track_in_myPlaylist, this,
            &PlayFullScreenRelation::slot_done_addPlaylist);
    proc->request_add_track_inMyPlaylist(playlist_uuid_target, track_id);
}

void PlayFullScreenRelation::slot_done_addPlaylist(bool p_flagSuccess)
{
    ToastMsg::show(this, QString(), p_flagSuccess ? tr("Added to Playlist.") : tr("Unable to add to Playlist."));
}

void PlayFullScreenRelation::slot_playlistClicked_Lirktube(int p_playlistno)
{
    if (p_playlistno <= 0)
        proc_addPlaylist_lirktube->showDlgOfNewPlaylist();
    else
        proc_addPlaylist_lirktube->requestAddPlaylistTrack(p_playlistno,
                                                           sender()->property("playurl").toString());
}

void PlayFullScreenRelation::slot_newPlaylistNameEdited_Lirktube(QString p_name)
{
    proc_addPlaylist_lirktube->requestNewPlaylist(p_name, sender()->property("playurl").toString());
}

void PlayFullScreenRelation::slot_clickedBtn_more()
{
    if (playType == TYPE_MUSIC) {
        DataPopup item;
        item.setAlbum(album);
        item.setAlbum_id(albumId);
        item.setArtist(artist);
        item.setTitle(title);
        item.setId(audioId);
        const QJsonObject popupData{{KEY_OP_TITLE_MAIN, QString()},
                                    {KEY_OP_TITLE_SUB, QString()},
                                    {KEY_OP_TYPE, OPTYPE_NOW_PLAYING},
                                    {KEY_OP_ALBUM_IMG, cover},
                                    {KEY_OP_CNT_STAR, 0},
                                    {KEY_OP_DATA, QJsonArray{item.getJsonData()}},
                                    {KEY_MAIN_CODE, MAINMENU_MUSIC}};
        emit linker->signal_clickedHoverItem(BTN_MORE, popupData);
    } else if (playType == TYPE_TIDAL) {
        showOptMorePopup(OptMorePopup::Tidal_Track_inFullScreen,
                         tidal::ProcTidal_forOuter::get_optHeaderData_ofTrack(serviceRecord), Section_Tidal);
    } else if (playType == TYPE_BUGS) {
        showOptMorePopup(bugs::ProcBugs_forOuter::check_hasMV_ofTrack(serviceRecord)
                             ? OptMorePopup::Bugs_Track_inFullScreen_withVideo
                             : OptMorePopup::Bugs_Track_inFullScreen,
                         bugs::ProcBugs_forOuter::get_optHeaderData_ofTrack(serviceRecord), Section_BugsTrack);
    } else if (playType == TYPE_BUGS_MV) {
        showOptMorePopup(OptMorePopup::Bugs_Video_inFullScreen,
                         bugs::ProcBugs_forOuter::get_optHeaderData_ofVideo(serviceRecord), Section_BugsVideo);
    } else if (playType == TYPE_QOBUZ) {
        showOptMorePopup(OptMorePopup::Qobuz_Track_inFullScreen,
                         qobuz::ProcQobuz_forOuter::get_optHeaderData_ofTrack(serviceRecord), Section_Qobuz);
    }
}

void PlayFullScreenRelation::showOptMorePopup(OptMorePopup::PopupMenuMode p_mode, const OptMorePopup::HeaderData &p_header,
                                              int p_section)
{
    auto *popup = new OptMorePopup(this);
    connect(popup, &OptMorePopup::signal_menuClicked, this, &PlayFullScreenRelation::slot_optMorePopup_menuClicked);
    popup->setMenuData(p_mode, p_header, 0, p_section, false);
    popup->showPopup_atCursor();
}

void PlayFullScreenRelation::slot_optMorePopup_menuClicked(OptMorePopup::ClickMode clickMode, int index, int section)
{
    Q_UNUSED(index)
    const bool goArtist = clickMode == OptMorePopup::Go_Artist;
    if (!goArtist && clickMode != OptMorePopup::Go_Album)
        return;
    QJsonObject page;
    int mainMenuCode = 0;
    switch (section) {
    case Section_Tidal:
        page = goArtist ? tidal::ProcTidal_forOuter::get_pageJson_artistDetail_ofTrack(serviceRecord)
                        : tidal::ProcTidal_forOuter::get_pageJson_albumDetail_ofTrack(serviceRecord);
        mainMenuCode = MAINMENU_TIDAL;
        break;
    case Section_BugsTrack:
        page = goArtist ? bugs::ProcBugs_forOuter::get_pageJson_artistDetail_ofTrack(serviceRecord)
                        : bugs::ProcBugs_forOuter::get_pageJson_albumDetail_ofTrack(serviceRecord);
        mainMenuCode = MAINMENU_BUGS;
        break;
    case Section_BugsVideo:
        if (goArtist)
            page = bugs::ProcBugs_forOuter::get_pageJson_artistDetail_ofVideo(serviceRecord);
        mainMenuCode = MAINMENU_BUGS;
        break;
    case Section_Qobuz:
        page = goArtist ? qobuz::ProcQobuz_forOuter::get_pageJson_artistDetail_ofTrack(serviceRecord)
                        : qobuz::ProcQobuz_forOuter::get_pageJson_albumDetail_ofTrack(serviceRecord);
        mainMenuCode = MAINMENU_QOBUZ;
        break;
    default:
        return;
    }
    if (!page.isEmpty())
        emit signal_mustChangeMainMenuAndMovePage(mainMenuCode, page);
}

void PlayFullScreenRelation::slot_completeReq_flagFav_onTrack(int track_id, bool flagFavOn)
{
    const bool isCurrent = (playType == TYPE_TIDAL && track_id == tidal::ProcTidal_forOuter::get_trackId(serviceRecord))
                           || (playType == TYPE_QOBUZ && track_id == qobuz::ProcQobuz_forOuter::get_trackId(serviceRecord));
    if (!isCurrent)
        return; // an answer for a track that no longer plays
    flagFavorite = flagFavOn;
    updateFavoriteIcon();
}

void PlayFullScreenRelation::slot_responseHttp(int p_id, QJsonObject p_jsonData)
{
    QObject *http = sender();
    if (http->property(PROPERTY_GENERATION).toInt() != generation)
        return; // the item changed meanwhile
    const int requested = http->property(PROPERTY_STATE).toInt();
    switch (p_id) {
    case Http_VideoSetting:
        btn_videoProp->setVisible(JsonUtil::getBool(p_jsonData, "isVLC"));
        break;
    case Http_Hdmi:
        if (JsonUtil::isFlagOk(p_jsonData)) {
            flagHdmiOn = !flagHdmiOn;
            UiUtil::swapStyleImage(btn_hdmi, flagHdmiOn, QStringLiteral("hdmi_off.png"), QStringLiteral("hdmi_on.png"));
        }
        break;
    case Http_SubscribeState:
        if (!JsonUtil::getJsonArray(p_jsonData, "array").isEmpty()) {
            flagSubscribed = true;
            updateSubscribeIcon();
        }
        break;
    case Http_Subscribe:
        if (JsonUtil::isFlagOk(p_jsonData)) {
            flagSubscribed = !flagSubscribed;
            updateSubscribeIcon();
        }
        break;
    case Http_StarGet:
        if (p_jsonData.contains("starRate")) {
            starCount = JsonUtil::getInt(p_jsonData, "starRate");
            updateStarIcons();
        }
        break;
    case Http_TubeStarGet:
        if (p_jsonData.contains("star")) {
            starCount = JsonUtil::getInt(p_jsonData, "star");
            updateStarIcons();
        }
        break;
    case Http_StarSet:
    case Http_TubeStarSet:
        if (p_id == Http_StarSet ? isDeviceAccepted(p_jsonData) : CloudApi::isResultSuccess(p_jsonData)) {
            starCount = requested;
            updateStarIcons();
        }
        break;
    case Http_TubeFavoriteGet:
        if (p_jsonData.contains("favorites")) {
            flagFavorite = p_jsonData.value("favorites").toVariant().toString() == QLatin1String("1");
            updateFavoriteIcon();
        }
        break;
    case Http_TubeFavoriteSet:
        // The cloud toggles the favourite; shown once it says so.
        if (CloudApi::isResultSuccess(p_jsonData)) {
            flagFavorite = !flagFavorite;
            updateFavoriteIcon();
        }
        break;
    case Http_FavoriteGet:
        if (p_jsonData.contains("favorite")) {
            flagFavorite = JsonUtil::getBool(p_jsonData, "favorite");
            updateFavoriteIcon();
        }
        break;
    case Http_FavoriteAdd:
    case Http_FavoriteDelete:
        if (CloudApi::isFavoriteChangeAccepted(p_jsonData)) {
            flagFavorite = p_id == Http_FavoriteAdd;
            updateFavoriteIcon();
        }
        break;
    case Http_RelatedVideos:
        listWidget_relation->clear();
        if (JsonUtil::isFlagOk(p_jsonData) && p_jsonData.contains("currentPlayRelate")) {
            bool flagAdded = false;
            for (const QJsonValue &video : JsonUtil::getJsonArray(p_jsonData, "currentPlayRelate"))
                flagAdded = appendRelatedVideoRow(video.toObject()) || flagAdded;
            // One notice for the whole list, not one per row.
            if (flagAdded && memberName().isEmpty())
                ToastMsg::show(this, QString(), tr("Loin is required."));
        }
        break;
    case Http_RowFavoriteDelete:
    case Http_RowFavoriteAdd:
    case Http_RowFavoriteGet:
    case Http_RowTubeFavoriteGet:
    case Http_RowTubeFavoriteSet:
        applyRowFavoriteReply(p_id, http, p_jsonData);
        break;
    default:
        break;
    }
}

void PlayFullScreenRelation::loadRelatedMusic()
{
    qDeleteAll(list_relationTrack);
    list_relationTrack.clear();

    // Same artist, then same genre, then any track. The playing track and
    // the tracks listed by an earlier stage are left out, so each track
    // shows once and never beside itself.
    bool flagHasId = false;
    const qlonglong playingId = audioId.toLongLong(&flagHasId);
    QList<qlonglong> excluded;
    if (flagHasId)
        excluded << playingId;
    QList<QPair<QString, QVariant>> stages{{QStringLiteral("A.artist = ?"), artist}};
    if (flagHasId)
        stages.append({QStringLiteral("A.genre_id = (SELECT genre_id FROM audio_genres_map WHERE audio_id = ?)"),
                       playingId});
    stages.append({QString(), QVariant()});

    QJsonArray tracks;
    for (const auto &stage : qAsConst(stages)) {
        if (tracks.size() >= RELATED_MAX)
            break;
        const QJsonArray found = selectRelatedTracks(stage.first, stage.second, excluded, RELATED_MAX - tracks.size());
        for (const QJsonValue &track : found) {
            tracks.append(track);
            excluded << track.toObject().value("id").toVariant().toLongLong();
        }
    }
    for (const QJsonValue &track : qAsConst(tracks)) {
        auto *record = new DataPopup(this);
        record->setJsonData(track.toObject());
        list_relationTrack.append(record);
    }
    for (const QJsonValue &track : qAsConst(tracks))
        appendRelatedMusicRow(track.toObject());
}

QJsonArray PlayFullScreenRelation::selectRelatedTracks(const QString &p_condition, const QVariant &p_value,
                                                       const QList<qlonglong> &p_excluded, int p_limit)
{
    QStringList conditions;
    SqliteHelper::Values values;
    if (!p_condition.isEmpty()) {
        conditions << p_condition;
        values << p_value;
    }
    if (!p_excluded.isEmpty()) {
        QStringList marks;
        for (qlonglong id : p_excluded) {
            marks << QStringLiteral("?");
            values << id;
        }
        conditions << QStringLiteral("A._id NOT IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    if (!path.isEmpty()) {
        // Also when the device gave no library id: the playing file itself.
        conditions << QStringLiteral("IFNULL(A._data, '') <> ?");
        values << path;
    }
    QString sql = QStringLiteral("SELECT A.album, A.album_key, A.artist_key, A.artist_id, A.album_id, A._id AS id,"
                                 " A._data AS data, A.title, A.artist, A.duration, AI._data AS album_art"
                                 " FROM audio AS A LEFT JOIN album_art AS AI ON A.album_id = AI.album_id");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    values << p_limit;
    return MusicLibraryQuery::select(this, sql + QStringLiteral(" ORDER BY RANDOM() LIMIT ?"), values);
}

void PlayFullScreenRelation::appendRelatedMusicRow(const QJsonObject &p_track)
{
    const int index = listWidget_relation->count();
    DataPopup record;
    record.setJsonData(p_track);
    const QVariantMap row{{"index", index},
                          {"fileName", record.getTitle()},
                          {"duration", QString()},
                          {"author", record.getArtist()},
                          {"albumTitle", record.getAlbum()},
                          {"title", record.getTitle()},
                          {"isFile", true},
                          {"album_art", record.getAlbum_art()}};
    auto *item = new QListWidgetItem(listWidget_relation);
    item->setData(Qt::UserRole, row);
    item->setData(Qt::DecorationRole, UiUtil::loadPixmap(IMG_ROW_MUSIC));
    startRowThumbnail(index, MusicLibraryQuery::coverUrl(record.getAlbum_art()));
    requestRowFavoriteState_music(index);
}

void PlayFullScreenRelation::requestRelatedVideos(const QString &p_videoId)
{
    Q_UNUSED(p_videoId) // the device answers for the video it plays
    auto *http = NetworkHttp::create(this, &PlayFullScreenRelation::slot_responseHttp);
    http->setProperty(PROPERTY_GENERATION, generation);
    http->request(Http_RelatedVideos, DeviceApi::controlUrl("youtube.current.play.relate.list").toString(),
                  QJsonObject(), false, false);
}

bool PlayFullScreenRelation::appendRelatedVideoRow(const QJsonObject &p_video)
{
    const QString thumbnail = JsonUtil::getString(p_video, "thumbnailUrl");
    if (youtubeThumbnailName(thumbnail).endsWith(QLatin1String("_live")))
        return false; // live streams are not listed
    const QString thumbnailUrl = youtubeThumbnail(thumbnail, QStringLiteral("hqdefault.jpg"));

    const int views = p_video.value("viewsCount").toVariant().toString().toInt();
    const QString viewCount = views < 1 ? QString()
                                        : tr("Views") + QLatin1Char(' ') + QLocale(QLocale::English).toString(views)
                                              + tr("Count");
    const int index = listWidget_relation->count();
    const QString url = global.youtube_watchUrl + JsonUtil::getString(p_video, "id");
    const QVariantMap row{{"index", index},
                          {"duration", JsonUtil::getString(p_video, "duration")},
                          {"title", JsonUtil::getString(p_video, "title")},
                          {"favorites", QStringLiteral("0")},
                          {"artist", JsonUtil::getString(p_video, "channelName")},
                          {"viewCount", viewCount},
                          {"url", url},
                          {"lirk_img", thumbnailUrl},
                          {"lirk_channel_id", QString()}};
    auto *item = new QListWidgetItem(listWidget_relation);
    item->setData(Qt::UserRole, row);
    item->setData(Qt::DecorationRole, UiUtil::loadPixmap(IMG_ROW_VIDEO));
    // Only web addresses from the reply are fetched.
    const QUrl webUrl(thumbnailUrl, QUrl::StrictMode);
    if (webUrl.scheme() == QLatin1String("http") || webUrl.scheme() == QLatin1String("https"))
        startRowThumbnail(index, webUrl);
    requestRowFavoriteState_video(index, url);
    return true;
}

void PlayFullScreenRelation::startRowThumbnail(int p_index, const QUrl &p_url)
{
    if (!p_url.isValid() || p_url.isEmpty())
        return; // the row keeps its default picture
    auto *downloader = new FileDownloader(this);
    downloader->setProperty(PROPERTY_INDEX, p_index);
    downloader->setProperty(PROPERTY_PLAY_TYPE, playType);
    downloader->setProperty(PROPERTY_GENERATION, generation);
    connect(downloader, &FileDownloader::downloaded, this, &PlayFullScreenRelation::slot_thumbnailDownloaded);
    downloader->setImageURL(p_url);
}

void PlayFullScreenRelation::slot_thumbnailDownloaded()
{
    auto *downloader = qobject_cast<FileDownloader *>(sender());
    if (!downloader)
        return;
    downloader->deleteLater();
    if (downloader->property(PROPERTY_GENERATION).toInt() != generation)
        return; // the list has been refilled since
    QListWidgetItem *item = listWidget_relation->item(downloader->property(PROPERTY_INDEX).toInt());
    QImage image;
    if (!item || !downloader->isSucceeded() || !image.loadFromData(downloader->downloadedData()))
        return; // the row keeps its default picture
    const QSize side = downloader->property(PROPERTY_PLAY_TYPE).toString() == TYPE_YOUTUBE ? ROW_THUMB_VIDEO
                                                                                            : ROW_THUMB_MUSIC;
    item->setData(Qt::DecorationRole,
                  QPixmap::fromImage(image).scaled(side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PlayFullScreenRelation::requestRowFavoriteState_music(int p_index)
{
    if (p_index < 0 || p_index >= list_relationTrack.size() || global.user.getAccessToken().isEmpty())
        return;
    NetworkHttp *http = sendJson(Http_RowFavoriteGet, global.api_legacyV3 + global.cloudPaths.track_isFavorite,
                                 QJsonObject{{"local_ip", global.device.getDeviceIP()},
                                             {"mac_address", global.device.getDeviceID()},
                                             {"url", list_relationTrack.at(p_index)->getData()}},
                                 true);
    http->setProperty(PROPERTY_INDEX, p_index);
}

void PlayFullScreenRelation::requestRowFavoriteState_video(int p_index, const QString &p_url)
{
    if (memberName().isEmpty())
        return; // the list tells once that a login is needed
    NetworkHttp *http = sendForm(Http_RowTubeFavoriteGet,
                                 CloudApi::url(global.api_legacyMod, CloudApi::path_playlistTrackGet).toString(),
                                 {{"playurl", p_url}, {"username", memberName()}});
    http->setProperty(PROPERTY_INDEX, p_index);
}

void PlayFullScreenRelation::slot_delegateClicked_music(int p_index, int p_btnType)
{
    if (p_index < 0 || p_index >= list_relationTrack.size())
        return;
    switch (p_btnType) {
    case MusicRelationDelegate::BtnRow:
        playRelatedMusic(p_index);
        break;
    case MusicRelationDelegate::BtnFav:
        changeRowFavorite_music(p_index);
        break;
    case MusicRelationDelegate::BtnMenu:
        showRelatedMusicMore(p_index);
        break;
    default:
        break;
    }
}

void PlayFullScreenRelation::playRelatedMusic(int p_index)
{
    const QJsonObject body{{"music", QJsonArray{list_relationTrack.at(p_index)->getJsonData()}},
                           {"musicPlayType", PLAY_MODE_REPLACE},
                           {"currentPosition", 0},
                           {"shuffle", 0},
                           {"lirkToken", global.device.getDeviceLirkToken()}};
    sendJson(Http_RelatedMusicPlay, DeviceApi::controlUrl(DeviceApi::music_song).toString(), body, true);
}

void PlayFullScreenRelation::changeRowFavorite_music(int p_index)
{
    // The heart turns once the cloud took the change.
    if (global.user.getAccessToken().isEmpty()) {
        ToastMsg::show(this, QString(), tr("Unable to change the Favorites."));
        return;
    }
    const bool newState = rowOf(p_index).value("favorites").toString() != QLatin1String("1");
    const DataPopup *record = list_relationTrack.at(p_index);
    const QString path_fav = newState ? global.cloudPaths.track_favoriteAdd : global.cloudPaths.track_favoriteDelete;
    NetworkHttp *http = sendJson(newState ? Http_RowFavoriteAdd : Http_RowFavoriteDelete,
                                 global.api_legacyV3_beta + path_fav,
                                 trackFavoriteBody(*record, record->getAlbum_art(), newState), true);
    http->setProperty(PROPERTY_INDEX, p_index);
    http->setProperty(PROPERTY_STATE, newState ? 1 : 0);
}

void PlayFullScreenRelation::showRelatedMusicMore(int p_index)
{
    const DataPopup *record = list_relationTrack.at(p_index);
    const QJsonObject popupData{{KEY_OP_TITLE_MAIN, QString()},
                                {KEY_OP_TITLE_SUB, QString()},
                                {KEY_OP_TYPE, OPTYPE_RELATED_TRACK},
                                {KEY_OP_ALBUM_IMG, record->getAlbum_art()},
                                {KEY_OP_CNT_STAR, 0},
                                {KEY_OP_DATA, QJsonArray{record->getJsonData()}},
                                {KEY_MAIN_CODE, MAINMENU_MUSIC},
                                {KEY_PAGE_CODE, PAGECODE_M_PLAYLISTINFO}};
    emit linker->signal_clickedHoverItem(BTN_MORE, popupData);
}

void PlayFullScreenRelation::slot_delegateClicked_lirkTube(int p_index, int p_btnType)
{
    const QVariantMap row = rowOf(p_index);
    if (row.isEmpty())
        return;
    switch (p_btnType) {
    case LirkTubeRelationDelegate::BtnRow:
        playVideosOnDevice(row);
        break;
    case LirkTubeRelationDelegate::BtnFav:
        changeRowFavorite_video(p_index);
        break;
    case LirkTubeRelationDelegate::BtnMenu:
        showRelatedVideoMore(row);
        break;
    default:
        break;
    }
}

void PlayFullScreenRelation::playVideosOnDevice(const QVariantMap &p_row)
{
    const QString id = videoIdOfPlayUrl(p_row.value("url").toString());
    if (id.isEmpty())
        return;
    const QJsonObject video{{"id", id},
                            {"channelId", p_row.value("lirk_channel_id").toString()},
                            {"channelName", p_row.value("artist").toString()},
                            {"thumbnailUrl", p_row.value("lirk_img").toString()},
                            {"title", p_row.value("title").toString()}};
    const QJsonObject body{{"youtubePlayType", PLAY_MODE_REPLACE},
                           {"shuffle", 0},
                           {"lirkToken", global.device.getDeviceLirkToken()},
                           {"youtube", QJsonArray{video}}};
    sendJson(Http_RelatedVideoPlay, DeviceApi::controlUrl(DeviceApi::youtubePlay_playlist_add).toString(), body,
             false);
}

void PlayFullScreenRelation::changeRowFavorite_video(int p_index)
{
    // The cloud turns the mark over; the heart follows once it says so.
    if (memberName().isEmpty()) {
        ToastMsg::show(this, QString(), tr("Unable to change the Favorites setting."));
        return;
    }
    const QVariantMap row = rowOf(p_index);
    NetworkHttp *http = sendForm(Http_RowTubeFavoriteSet,
                                 CloudApi::url(global.api_legacyMod, CloudApi::path_playlistTrackFavorites).toString(),
                                 {{"playurl", row.value("url").toString()}});
    http->setProperty(PROPERTY_INDEX, p_index);
    http->setProperty(PROPERTY_STATE, row.value("favorites").toString() == QLatin1String("1") ? 0 : 1);
}

void PlayFullScreenRelation::showRelatedVideoMore(const QVariantMap &p_row)
{
    DataPopup record;
    record.setId(videoIdOfPlayUrl(p_row.value("url").toString()));
    record.channelId = p_row.value("lirk_channel_id").toString();
    record.setTitle(p_row.value("title").toString());
    record.setArtist(p_row.value("artist").toString());
    record.channelName = p_row.value("artist").toString();
    record.setData(p_row.value("url").toString());
    record.thumbnailUrl = p_row.value("lirk_img").toString();
    const QJsonObject popupData{
        {KEY_OP_TITLE_MAIN, QString()},
        {KEY_OP_TITLE_SUB, QString()},
        {KEY_OP_TYPE, OPTYPE_RELATED_VIDEO},
        {KEY_OP_ALBUM_IMG, record.thumbnailUrl},
        {KEY_OP_CNT_STAR, 0},
        {KEY_OP_DATA, QJsonArray{record.getJsonData()}},
        {KEY_MAIN_CODE, MAINMENU_TUBE_PLAYLIST},
        {KEY_PAGE_CODE, PAGECODE_M_PLAYLISTINFO},
        {KEY_DATA, QJsonObject{{"channel_id", record.channelId}, {"title", record.getTitle()}}}};
    emit linker->signal_clickedHoverItem(BTN_MORE, popupData);
}

void PlayFullScreenRelation::applyRowFavoriteReply(int p_id, const QObject *p_http, const QJsonObject &p_jsonData)
{
    const int index = p_http->property(PROPERTY_INDEX).toInt();
    if (!listWidget_relation->item(index))
        return;
    const bool requested = p_http->property(PROPERTY_STATE).toInt() == 1;
    switch (p_id) {
    case Http_RowFavoriteGet:
        if (p_jsonData.contains("favorite"))
            setRowFavorites(index, JsonUtil::getBool(p_jsonData, "favorite") ? "1" : "0");
        break;
    case Http_RowTubeFavoriteGet:
        if (JsonUtil::isFlagOk(p_jsonData) && p_jsonData.contains("favorites"))
            setRowFavorites(index, p_jsonData.value("favorites").toVariant().toString());
        break;
    default: { // a change: 93, 94 and 98
        // Track favourites are judged by the one rule every track list uses.
        const bool accepted = p_id == Http_RowTubeFavoriteSet ? CloudApi::isResultSuccess(p_jsonData)
                                                              : CloudApi::isFavoriteChangeAccepted(p_jsonData);
        if (accepted)
            setRowFavorites(index, requested ? "1" : "0");
        else
            ToastMsg::show(this, QString(),
                           p_id == Http_RowTubeFavoriteSet ? tr("Unable to change the Favorites setting.")
                                                           : tr("Unable to change the Favorites."));
        break;
    }
    }
}

QVariantMap PlayFullScreenRelation::rowOf(int p_index) const
{
    const QListWidgetItem *item = listWidget_relation->item(p_index);
    return item ? item->data(Qt::UserRole).toMap() : QVariantMap();
}

void PlayFullScreenRelation::setRowFavorites(int p_index, const QString &p_favorites)
{
    QListWidgetItem *item = listWidget_relation->item(p_index);
    QVariantMap row = item->data(Qt::UserRole).toMap();
    row.insert("favorites", p_favorites);
    item->setData(Qt::UserRole, row);
}

QString PlayFullScreenRelation::videoIdOfPlayUrl(const QString &p_url)
{
    const int at = p_url.lastIndexOf(QLatin1String("v="));
    return at < 0 ? QString() : p_url.mid(at + 2);
}
