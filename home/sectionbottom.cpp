#include "home/sectionbottom.h"

#include "bugs/procbugs_forouter.h"
#include "core/constants.h"
#include "core/deviceapi.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "core/networkpollhttp.h"
#include "home/dialogwakeup.h"
#include "qobuz/procqobuz_forouter.h"
#include "tidal/proctidal_forouter.h"
#include "widget/clickablelabel.h"
#include "widget/uiutil.h"

#include <QDateTime>
#include <QGraphicsBlurEffect>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const int HTTP_CURRENT_STATE = 88;
const int HTTP_SEEK = 77;
const int SEEK_STATE = 22;
const int POLL_INTERVAL_MS = 1000;
const int POLL_TIMEOUT_MS = 5000;
const int WAKE_UP_PAUSE_SECS = 10;
const int COVER_SIZE = 79;
const int BG_HEIGHT = 95;

const QString TYPE_MUSIC = "MUSIC";
const QString TYPE_VIDEO = "VIDEO";
const QString TYPE_RADIO = "RADIO";
const QString TYPE_YOUTUBE = "YOUTUBE";
const QString TYPE_POD = "POD";
const QString TYPE_TIDAL = "TIDAL";
const QString TYPE_TIDAL_VIDEO = "TIDAL_VIDEO";
const QString TYPE_BUGS = "BUGS";
const QString TYPE_BUGS_MV = "BUGS_MV";
const QString TYPE_QOBUZ = "QOBUZ";

const QString IMG_DEF_COVER = ":/images/def_mus_75.png";
const QString IMG_RADIO_COVER = ":/images/radio_thumd_play_75.png";
const QString IMG_PLAY = "/images/play_icon.png";
const QString IMG_PAUSE = "/images/play_pause_icon.png";
const QString IMG_REP_OFF = ":/images/playBar/play_rep_icon_off.png";
const QString IMG_SHU_OFF = ":/images/playBar/play_shu_icon_off.png";
const QString IMG_LIST_OFF = "/images/play_list_icon.png";
const QString IMG_LIST_ON = "/images/play_list_icon_on.png";
const QString IMG_SOUND_OFF = ":/images/playBar/play_sound_s_icon.png";
const QString IMG_SOUND_ON = ":/images/playBar/play_sound_s_icon_on.png";

const QString HANDLE_HIDDEN = "QSlider::handle:horizontal { width:0px;";
const QString HANDLE_SHOWN = "QSlider::handle:horizontal { width:5px;";

QString bottomBtnStyle(const QString &p_imagePath)
{
    return "#bottom_btn { background-color:rgba(0,0,0,0);background-image:url('" + p_imagePath
        + "');background-repeat:no-repeat;background-position:center center; } ";
}

// An absolute address from a reply is used only when it is a valid web URL.
QUrl webUrl(const QString &p_text)
{
    const QUrl url(p_text);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return QUrl();
    return url;
}

QPixmap roundedCover(const QPixmap &p_pixmap)
{
    const QPixmap scaled =
        p_pixmap.scaled(COVER_SIZE, COVER_SIZE, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmap rounded(COVER_SIZE, COVER_SIZE);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(scaled));
    painter.drawRoundedRect(0, 0, COVER_SIZE, COVER_SIZE, 2, 2);
    return rounded;
}

// The id by which a service names its current item, for the play types
// whose change is told by that id.
bool serviceItemId(const QString &p_playType, const QJsonObject &p_item, int &p_id)
{
    if (p_playType == TYPE_TIDAL)
        p_id = tidal::ProcTidal_forOuter::get_trackId(p_item);
    else if (p_playType == TYPE_TIDAL_VIDEO)
        p_id = tidal::ProcTidal_forOuter::get_videoId(p_item);
    else if (p_playType == TYPE_BUGS)
        p_id = bugs::ProcBugs_forOuter::get_trackId(p_item);
    else if (p_playType == TYPE_BUGS_MV)
        p_id = bugs::ProcBugs_forOuter::get_videoId(p_item);
    else if (p_playType == TYPE_QOBUZ)
        p_id = qobuz::ProcQobuz_forOuter::get_trackId(p_item);
    else
        return false;
    return true;
}

// Text that is non-empty before and after and differs.
bool changedFromKnown(const QString &p_old, const QString &p_new)
{
    return !p_old.isEmpty() && p_old != p_new;
}

} // namespace

SectionBottom::SectionBottom(QWidget *parent)
    : QWidget(parent)
{
    setUIControl();
    setUpWakeUpDialog();

    setPlayData(QJsonObject());
    setUIPlayInfo();
    setUIPlayButtons();

    timer_pollWatchdog = new QTimer(this);
    timer_pollWatchdog->setSingleShot(true);
    timer_pollWatchdog->setInterval(POLL_TIMEOUT_MS);
    connect(timer_pollWatchdog, &QTimer::timeout, this, &SectionBottom::slot_pollTimedOut);

    timer_poll = new QTimer(this);
    timer_poll->setInterval(POLL_INTERVAL_MS);
    connect(timer_poll, &QTimer::timeout, this, &SectionBottom::slot_timePlayValue);
    timer_poll->start();
}

SectionBottom::~SectionBottom()
{
    // The poll has no parent; one still in flight goes with the bar.
    delete http_poll.data();
}

void SectionBottom::setPollTiming(int p_intervalMs, int p_timeoutMs)
{
    timer_poll->setInterval(p_intervalMs);
    timer_pollWatchdog->setInterval(p_timeoutMs);
}

// ---------------------------------------------------------------- building

void SectionBottom::setUIControl()
{
    slider_playbar = new QSlider(Qt::Horizontal);
    slider_playbar->setSingleStep(1000);
    slider_playbar->setPageStep(1000);
    slider_playbar->setFixedHeight(5);
    slider_playbar->setStyleSheet(
        "QSlider::groove:horizontal { background:red; } "
        "QSlider::handle:horizontal { width:5px;height:10px;background:white;border-radius:0px;margin:0px 0px; } "
        "QSlider::add-page:horizontal { background:#3D3D3E; } "
        "QSlider::sub-page:horizontal { background:#B18658; } ");

    auto *hl_slider = new QHBoxLayout;
    hl_slider->setContentsMargins(0, 0, 0, 0);
    hl_slider->setSpacing(0);
    hl_slider->addWidget(slider_playbar);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addLayout(hl_slider);
    vl_total->addWidget(createItemRow());
}

QWidget *SectionBottom::createItemRow()
{
    widget_bg = new QWidget;
    widget_bg->setObjectName("sectionBottom");
    widget_bg->setStyleSheet("#sectionBottom { background-color:white; }");

    // Made first, so that they lie below the row's widgets.
    lb_blurBg = new QLabel(widget_bg);
    auto *blur = new QGraphicsBlurEffect(lb_blurBg);
    blur->setBlurRadius(50);
    lb_blurBg->setGraphicsEffect(blur);
    lb_blurBg->show();
    lb_darkOverlay = new ClickableLabel(widget_bg);
    lb_darkOverlay->setStyleSheet("background-color: rgba(0,0,0,180);");
    lb_darkOverlay->show();

    lb_cover = new ClickableLabel;
    lb_cover->setFixedSize(COVER_SIZE, COVER_SIZE);
    lb_coverText = new QLabel(lb_cover);
    lb_coverText->setContentsMargins(5, 0, 5, 0);
    lb_coverText->setWordWrap(true);
    lb_coverText->setAlignment(Qt::AlignCenter);
    lb_coverText->setFixedSize(COVER_SIZE, COVER_SIZE);
    lb_coverText->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lb_coverText->setStyleSheet("font:bold;font-size:12px;color:#FFFFFF;background-color:transparent;");
    lb_coverText->hide();

    lb_playTypeIcon = new ClickableLabel;
    lb_title = new ClickableLabel;
    lb_title->setStyleSheet("min-width:350px;font-size:20px;color:#FFFFFF;");
    lb_artist = new ClickableLabel;
    lb_artist->setStyleSheet("min-width:350px;font-size:16px;color:#CCCCCC;");

    auto *gl_text = new QGridLayout;
    gl_text->setContentsMargins(0, 0, 0, 0);
    gl_text->setSpacing(5);
    gl_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gl_text->addWidget(lb_playTypeIcon, 0, 0, Qt::AlignLeft);
    gl_text->addWidget(lb_title, 0, 1, Qt::AlignLeft);
    gl_text->addWidget(lb_artist, 1, 1, Qt::AlignLeft);

    btn_rep = createBottomBtn(IMG_REP_OFF, "rep");
    btn_back = createBottomBtn(":/images/play_back_icon.png", "back");
    btn_pause = createBottomBtn(":" + IMG_PAUSE, "pause");
    btn_next = createBottomBtn(":/images/play_next_icon.png", "next");
    btn_shu = createBottomBtn(IMG_SHU_OFF, "shu");
    btn_list = createBottomBtn(":" + IMG_LIST_OFF, "list");
    btn_sound = createBottomBtn(IMG_SOUND_OFF, "sound");

    auto *hl_btns = new QHBoxLayout;
    hl_btns->setContentsMargins(0, 0, 0, 0);
    hl_btns->setSpacing(0);
    for (QPushButton *btn : {btn_rep, btn_back, btn_pause, btn_next, btn_shu, btn_list, btn_sound})
        hl_btns->addWidget(btn);

    auto *hl_row = new QHBoxLayout(widget_bg);
    hl_row->setContentsMargins(0, 0, 0, 0);
    hl_row->setSpacing(0);
    hl_row->addSpacing(8);
    hl_row->addWidget(lb_cover);
    hl_row->addSpacing(12);
    hl_row->addLayout(gl_text, 2);
    hl_row->addLayout(hl_btns, 0);

    for (ClickableLabel *label : {lb_playTypeIcon, lb_cover, lb_title, lb_artist, lb_darkOverlay})
        connect(label, &ClickableLabel::signal_clicked, this, &SectionBottom::slot_showPlayFullScreen);
    for (QPushButton *btn : {btn_back, btn_pause, btn_next, btn_list, btn_sound})
        connect(btn, &QPushButton::clicked, this, &SectionBottom::clickedBtn);
    return widget_bg;
}

QPushButton *SectionBottom::createBottomBtn(QString p_imagePath, QString p_type)
{
    auto *btn = new QPushButton;
    btn->setObjectName("bottom_btn");
    btn->setStyleSheet(bottomBtnStyle(p_imagePath));
    btn->setFixedSize(70, 95);
    btn->setCursor(Qt::PointingHandCursor);
    btn->setProperty("type", p_type);
    return btn;
}

void SectionBottom::setUpWakeUpDialog()
{
    dlg_wakeUp = new DialogWakeUp(this, 0);
    dlg_wakeUp->hideCancelButton();
    dlg_wakeUp->setTitle(tr("Power Standby"));
    dlg_wakeUp->setText(tr("LIRK is standby mode.\nTurn on the device."));
    dlg_wakeUp->setDeviceTitle(tr("Connected Device"));
}

// ---------------------------------------------------------------- the poll

void SectionBottom::slot_timePlayValue()
{
    // One poll at a time: a device that is slow to answer is not flooded,
    // and the watchdog gives up on a lost one.
    if (global.device.getDeviceIP().isEmpty() || http_poll)
        return;

    QJsonObject json;
    json.insert("lirkToken", global.device.getDeviceLirkToken());
    json.insert("currentPlayState", playType);

    http_poll = new NetworkPollHttp;
    connect(http_poll, &NetworkPollHttp::response, this, &SectionBottom::slot_responseHttp);
    timer_pollWatchdog->start();
    http_poll->post(HTTP_CURRENT_STATE, DeviceApi::controlUrl(DeviceApi::get_current_state), json);
}

void SectionBottom::slot_pollTimedOut()
{
    if (!http_poll)
        return;
    // Dropping the request closes its connection; an unanswered poll counts
    // as a failed one.
    http_poll->disconnect(this);
    delete http_poll.data();
    applyPollReply(QJsonObject{{"flagOk", false}});
}

void SectionBottom::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    const QPointer<QObject> http = sender();
    if (p_id == HTTP_CURRENT_STATE && http && http == http_poll) {
        // Cleared before the reply is applied: the wake-up dialog may run a
        // nested event loop, and the polls go on meanwhile.
        http_poll = nullptr;
        timer_pollWatchdog->stop();
        applyPollReply(p_jsonObject);
    }
    if (http)
        http->deleteLater();
}

void SectionBottom::applyPollReply(const QJsonObject &p_reply)
{
    const QPointer<SectionBottom> self(this);
    setPlayData(p_reply);
    if (!self)
        return;
    setUIPlayInfo();
    setUIPlayButtons();
}

void SectionBottom::getCurrPlayData()
{
    emit signal_changedCurrPlayTrack(jsonObj_lastReply);
}

// ---------------------------------------------------------------- the reply

void SectionBottom::setPlayData(QJsonObject p_jsonData)
{
    jsonObj_lastReply = p_jsonData;
    resetPlayState();

    if (JsonUtil::getString(p_jsonData, "code") == "SLEEP" && !runWakeUpDialog())
        return;
    if (!p_jsonData.value("data").isObject())
        return;

    const QJsonObject data = p_jsonData.value("data").toObject();
    bool flagChanged = readPlayType(data);
    flagChanged |= readTexts(data);
    flagChanged |= readValues(data);
    flagChanged |= readServiceItem(data);
    flagChanged |= readThumbnail(data);

    if (flagChanged)
        emit signal_changedCurrPlayTrack(jsonObj_lastReply);
}

void SectionBottom::resetPlayState()
{
    artistName.clear();
    thumbnail.clear();
    curPosition = 0;
    duration = 0;
    repeatMode = 0;
    shuffleMode = 0;
    flagPlaying = false;
    flagServer = false;
    flagShareFile = false;
}

// Runs the standby notice unless it shows already or closed less than ten
// seconds ago. False when the bar went away while the notice was open.
bool SectionBottom::runWakeUpDialog()
{
    if (dlg_wakeUp->isVisible()
        || QDateTime::currentSecsSinceEpoch() <= lastWakeUpTime + WAKE_UP_PAUSE_SECS)
        return true;

    // The name of the device asked now, not of the one known at start.
    const QString deviceName = global.device.getDeviceName();
    dlg_wakeUp->setDeviceName(deviceName.isEmpty() ? QString("NONE") : deviceName);

    const QPointer<SectionBottom> self(this);
    dlg_wakeUp->exec();
    if (!self)
        return false;
    lastWakeUpTime = QDateTime::currentSecsSinceEpoch();
    return true;
}

bool SectionBottom::readPlayType(const QJsonObject &p_data)
{
    if (!p_data.contains("playType")) {
        playType.clear();
        return false;
    }
    const QString newType = JsonUtil::getString(p_data, "playType");
    const bool flagChanged = changedFromKnown(playType, newType);
    playType = newType;
    global.device.playType = newType;
    return flagChanged;
}

bool SectionBottom::readTexts(const QJsonObject &p_data)
{
    bool flagChanged = false;
    if (p_data.contains("albumName") && playType == TYPE_YOUTUBE) {
        const QString newAlbum = JsonUtil::getString(p_data, "albumName");
        flagChanged |= changedFromKnown(albumName, newAlbum);
        albumName = newAlbum;
    } else {
        albumName.clear();
    }

    const QString newTitle = JsonUtil::getString(p_data, "titleName");
    if (p_data.contains("titleName"))
        flagChanged |= changedFromKnown(titleName, newTitle);
    titleName = newTitle;

    if (p_data.contains("artistName") && playType != TYPE_YOUTUBE)
        artistName = JsonUtil::getString(p_data, "artistName");
    return flagChanged;
}

bool SectionBottom::readValues(const QJsonObject &p_data)
{
    // Length and position come as decimal texts.
    duration = JsonUtil::getString(p_data, "duration").toInt();
    curPosition = JsonUtil::getString(p_data, "curPosition").toInt();
    flagPlaying = JsonUtil::getBool(p_data, "isPlaying");
    flagServer = JsonUtil::getBool(p_data, "isServer");
    repeatMode = JsonUtil::getInt(p_data, "repeatMode", repeatMode);
    shuffleMode = JsonUtil::getInt(p_data, "shuffleMode", shuffleMode);

    if (!p_data.contains("isHdmiOn"))
        return false;
    const bool newHdmiOn = JsonUtil::getBool(p_data, "isHdmiOn");
    const bool flagChanged = newHdmiOn != flagHdmiOn;
    flagHdmiOn = newHdmiOn;
    return flagChanged;
}

bool SectionBottom::readServiceItem(const QJsonObject &p_data)
{
    if (!p_data.contains("subAppCurrentData"))
        return false;
    const QJsonObject newItem =
        QJsonDocument::fromJson(JsonUtil::getString(p_data, "subAppCurrentData").toUtf8()).object();
    int oldId = 0;
    int newId = 0;
    const bool flagCompared =
        serviceItemId(playType, jsonObj_serviceItem, oldId) && serviceItemId(playType, newItem, newId);
    jsonObj_serviceItem = newItem;
    return flagCompared && oldId != newId;
}

bool SectionBottom::readThumbnail(const QJsonObject &p_data)
{
    if (!p_data.contains("thumbnail"))
        return false;
    const QJsonArray parts = JsonUtil::getJsonArray(p_data, "thumbnail");
    if (parts.size() >= 1)
        thumbnail = parts.at(0).toString();
    if (parts.size() > 2) {
        const QString share = parts.at(2).toString();
        flagShareFile = share.startsWith("isShareFile") && share.endsWith("true");
    }
    if (parts.size() <= 4 || !parts.at(4).toString().startsWith("audioId:"))
        return false;

    const QString newId = parts.at(4).toString().remove("audioId:");
    const bool flagChanged = !audioId.isEmpty() && !newId.isEmpty() && audioId != newId;
    audioId = newId;
    return flagChanged;
}

// ---------------------------------------------------------------- the refresh

void SectionBottom::setUIPlayInfo()
{
    lb_title->setText(titleName.isEmpty() ? tr("The selected playlist is empty.") : titleName);
    lb_artist->setText(artistName);

    slider_playbar->setMaximum(duration);
    // A radio stream cannot be sought.
    setSliderSeekable(playType != TYPE_RADIO);

    setPlayTypeIcon(playTypeIcon());
    if (titleName.isEmpty()) {
        lb_playTypeIcon->clear();
        rememberedIconPath.clear();
    }
    lb_artist->setVisible(!artistName.isEmpty());
    lb_coverText->hide();
    setCover();
}

QString SectionBottom::playTypeIcon() const
{
    static const QHash<QString, QString> icons = {
        {TYPE_VIDEO, ":/images/playBar/vide_play_ico.png"},
        {TYPE_RADIO, ":/images/playBar/radio_play_ico.png"},
        {TYPE_YOUTUBE, ":/images/playBar/tube_play_ico.png"},
        {TYPE_POD, ":/images/playBar/pod_play_ico.png"},
        {TYPE_TIDAL, ":/images/playBar/tidal_play_ico.png"},
        {TYPE_TIDAL_VIDEO, ":/images/playBar/tidal_play_ico.png"},
        {TYPE_BUGS, ":/images/playBar/bugs_play_ico.png"},
        {TYPE_BUGS_MV, ":/images/playBar/bugs_play_ico.png"},
        {TYPE_QOBUZ, ":/images/playBar/qobuz_play_ico.png"},
        {"ROON", ":/images/playBar/roon_play_ico.png"},
        {"DLNA", ":/images/playBar/dlna_play_ico.png"},
        {"AIRPLAY", ":/images/playBar/airplay_play_ico.png"},
        {"BT", ":/images/playBar/bt_play_ico.png"},
        {"CD", ":/images/playBar/cd_play_ico.png"},
    };
    if (playType != TYPE_MUSIC)
        return icons.value(playType);
    if (flagShareFile)
        return ":/images/playBar/mus_play_ico_share.png";
    return flagServer ? ":/images/playBar/net_play_ico.png" : ":/images/playBar/mus_play_ico.png";
}

QUrl SectionBottom::coverAddress() const
{
    // Video and radio show no cover, nor do play types without an icon.
    if (playType == TYPE_VIDEO || playType == TYPE_RADIO || playTypeIcon().isEmpty())
        return QUrl();
    const QUrl url = webUrl(thumbnail);
    if (url.isValid() || playType != TYPE_MUSIC)
        return url;
    // A music file's cover lies on the device's file server.
    return DeviceApi::fileUrl(thumbnail);
}

void SectionBottom::setPlayTypeIcon(const QString &p_iconPath)
{
    if (p_iconPath.isEmpty() || p_iconPath == rememberedIconPath)
        return;
    rememberedIconPath = p_iconPath;
    const QPixmap icon = UiUtil::loadPixmap(p_iconPath);
    lb_playTypeIcon->setPixmap(icon);
    lb_playTypeIcon->resize(icon.size());
}

void SectionBottom::setCover()
{
    if (thumbnail.isEmpty()) {
        showDefaultCover();
        if (playType == TYPE_RADIO) {
            lb_coverText->setText(QString(titleName).replace("_", " "));
            lb_coverText->show();
        }
        return;
    }
    const QUrl url = coverAddress();
    if (url == rememberedCoverUrl)
        return;
    if (!url.isValid()) {
        // Nothing that may be fetched: no request, the default picture.
        showDefaultCover();
        return;
    }
    rememberedCoverUrl = url;
    requestCover(url);
}

void SectionBottom::showDefaultCover()
{
    // Forgotten, so that the real cover is fetched again once it is back.
    rememberedCoverUrl.clear();
    cancelCoverDownload();
    // Each poll without a cover comes here: the default already up is not
    // decoded, scaled and blurred again.
    const QString path = thumbnail.isEmpty() && playType == TYPE_RADIO ? IMG_RADIO_COVER : IMG_DEF_COVER;
    if (path == shownDefaultCover)
        return;
    const QPixmap picture = UiUtil::loadPixmap(path);
    showCoverPicture(picture, picture);
    shownDefaultCover = path;
}

void SectionBottom::showCoverPicture(const QPixmap &p_picture, const QPixmap &p_shown)
{
    shownDefaultCover.clear();
    pixmap_cover = p_picture;
    lb_cover->setPixmap(p_shown);
    refreshBackground();
}

void SectionBottom::requestCover(const QUrl &p_url)
{
    // A cover still on its way is for an item that no longer plays.
    cancelCoverDownload();
    fileDownloader = new FileDownloader(this);
    connect(fileDownloader, &FileDownloader::downloaded, this, &SectionBottom::slot_loadImage);
    fileDownloader->setImageURL(p_url);
}

void SectionBottom::cancelCoverDownload()
{
    if (!fileDownloader)
        return;
    fileDownloader->disconnect(this);
    fileDownloader->deleteLater();
    fileDownloader = nullptr;
}

void SectionBottom::slot_loadImage()
{
    auto *downloader = qobject_cast<FileDownloader *>(sender());
    if (!downloader || downloader != fileDownloader)
        return;
    const QByteArray bytes = downloader->downloadedData();
    fileDownloader = nullptr;
    downloader->deleteLater();

    QPixmap picture;
    if (!picture.loadFromData(bytes)) {
        // The address stays remembered: a broken picture is not fetched
        // again with every poll, only when the address changes.
        const QPixmap fallback = UiUtil::loadPixmap(IMG_DEF_COVER);
        showCoverPicture(fallback, fallback);
        return;
    }
    showCoverPicture(picture, roundedCover(picture));
}

void SectionBottom::refreshBackground()
{
    if (pixmap_cover.isNull())
        return;
    lb_blurBg->setPixmap(
        pixmap_cover.scaled(width(), 1000, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation));
    lb_blurBg->setGeometry(0, 0, width(), BG_HEIGHT);
    lb_darkOverlay->setGeometry(0, 0, width(), BG_HEIGHT);
}

void SectionBottom::setUIPlayButtons()
{
    setSliderPosition(curPosition);

    // The pause picture while the device plays.
    UiUtil::swapStyleImage(btn_pause, flagPlaying, IMG_PLAY, IMG_PAUSE);

    setRepeatShuffleButtons();
}

void SectionBottom::setRepeatShuffleButtons()
{
    static const QHash<int, QString> repeatImages = {
        {0, ":/images/playBar/play_rep1_icon.png"},
        {1, ":/images/playBar/play_rep3_icon.png"},
        {2, ":/images/playBar/play_rep2_icon.png"},
    };
    static const QHash<int, QString> shuffleImages = {
        {0, ":/images/playBar/play_shu2_icon.png"},
        {1, ":/images/playBar/play_shu1_icon.png"},
    };
    // Every poll comes here; the buttons change only with these.
    const QString shownFor = QString("%1|%2|%3").arg(playType).arg(repeatMode).arg(shuffleMode);
    if (shownFor == repeatShuffleShownFor)
        return;
    repeatShuffleShownFor = shownFor;
    for (QPushButton *btn : {btn_rep, btn_shu}) {
        btn->setCursor(Qt::ArrowCursor);
        disconnect(btn, &QPushButton::clicked, this, &SectionBottom::clickedBtn);
    }

    static const QStringList bothActive = {TYPE_MUSIC, TYPE_TIDAL, TYPE_TIDAL_VIDEO,
                                           TYPE_BUGS,  TYPE_BUGS_MV, TYPE_QOBUZ};
    static const QStringList noneActive = {TYPE_VIDEO, TYPE_RADIO, TYPE_POD};
    const bool flagRepeat = bothActive.contains(playType);
    const bool flagShuffle = flagRepeat || playType == TYPE_YOUTUBE;
    // An unknown mode leaves the picture as it is.
    const QString repImage = playType == TYPE_YOUTUBE || noneActive.contains(playType)
        ? IMG_REP_OFF : repeatImages.value(repeatMode);
    const QString shuImage = noneActive.contains(playType) ? IMG_SHU_OFF : shuffleImages.value(shuffleMode);
    if (!repImage.isEmpty())
        UiUtil::setStyleSheetIfChanged(btn_rep, bottomBtnStyle(repImage));
    if (!shuImage.isEmpty())
        UiUtil::setStyleSheetIfChanged(btn_shu, bottomBtnStyle(shuImage));

    const QList<QPair<QPushButton *, bool>> active = {{btn_rep, flagRepeat}, {btn_shu, flagShuffle}};
    for (const auto &entry : active) {
        if (!entry.second)
            continue;
        entry.first->setCursor(Qt::PointingHandCursor);
        connect(entry.first, &QPushButton::clicked, this, &SectionBottom::clickedBtn);
    }
}

void SectionBottom::setSliderPosition(int p_value)
{
    curPosition = p_value;
    {
        // The device moved it, not the user: nothing is sent back.
        const QSignalBlocker blocker(slider_playbar);
        slider_playbar->setValue(p_value);
    }
    if (playType != TYPE_RADIO)
        connectSlider(true);
}

void SectionBottom::setSliderSeekable(bool p_flagSeekable)
{
    // Every poll comes here; the handle and cursor change only with the flag.
    if (int(p_flagSeekable) == seekableShown)
        return;
    seekableShown = int(p_flagSeekable);
    UiUtil::swapStyleImage(slider_playbar, p_flagSeekable, HANDLE_HIDDEN, HANDLE_SHOWN);
    slider_playbar->setCursor(p_flagSeekable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    connectSlider(p_flagSeekable);
}

void SectionBottom::connectSlider(bool p_flagConnect)
{
    if (p_flagConnect == flagSliderConnected)
        return;
    flagSliderConnected = p_flagConnect;
    if (!p_flagConnect) {
        disconnect(slider_playbar, nullptr, this, nullptr);
        return;
    }
    connect(slider_playbar, &QSlider::valueChanged, this, QOverload<int>::of(&SectionBottom::changedSliderBar));
    connect(slider_playbar, &QSlider::sliderReleased, this, QOverload<>::of(&SectionBottom::changedSliderBar));
}

void SectionBottom::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The empty-state text stands in for a missing title.
    const QString title = titleName.isEmpty() ? lb_title->text() : titleName;
    lb_title->setText(UiUtil::elidedText(title, lb_title->width(), lb_title->font()));
    lb_artist->setText(UiUtil::elidedText(artistName, lb_artist->width(), lb_artist->font()));
    refreshBackground();
    setSliderPosition(curPosition);
}

// ---------------------------------------------------------------- user actions

void SectionBottom::clickedBtn()
{
    static const QHash<QString, int> stateCodes = {
        {"rep", 24}, {"back", 19}, {"pause", 17}, {"next", 18}, {"shu", 25},
    };
    const QString type = sender() ? sender()->property("type").toString() : QString();
    if (stateCodes.contains(type)) {
        const int code = stateCodes.value(type);
        QJsonObject json;
        json.insert("currentPlayState", QString::number(code));
        json.insert("lirkToken", global.device.getDeviceLirkToken());
        sendPlayState(code, json);
    } else if (type == "list") {
        flagQueueShown = !flagQueueShown;
        UiUtil::swapStyleImage(btn_list, flagQueueShown, IMG_LIST_OFF, IMG_LIST_ON);
        emit clickedQueuePlayList(flagQueueShown);
    } else if (type == "sound") {
        flagVolumnShown = !flagVolumnShown;
        UiUtil::swapStyleImage(btn_sound, flagVolumnShown, IMG_SOUND_OFF, IMG_SOUND_ON);
        emit clickedVolumn(flagVolumnShown);
    }
}

void SectionBottom::changedSliderBar()
{
    QJsonObject json;
    json.insert("currentPlaySeekto", slider_playbar->value());
    json.insert("currentPlayState", SEEK_STATE);
    json.insert("lirkToken", global.device.getDeviceLirkToken());
    sendPlayState(HTTP_SEEK, json);
}

void SectionBottom::changedSliderBar(int p_value)
{
    // Only the release of the handle seeks.
    Q_UNUSED(p_value)
}

void SectionBottom::sendPlayState(int p_id, const QJsonObject &p_json)
{
    auto *network = NetworkHttp::create(this, &SectionBottom::slot_responseHttp);
    network->request(p_id, DeviceApi::controlUrl(DeviceApi::current_play_state).toString(), p_json, true, false);
}

void SectionBottom::slot_showPlayFullScreen()
{
    QJsonObject json = jsonObj_lastReply;
    json.insert(KEY_PAGE_CODE, PAGECODE_PLAYFULLSCREEN);
    emit signal_showPlayFullScreen(json);
}

void SectionBottom::setQueueBtnOff()
{
    flagQueueShown = false;
    UiUtil::swapStyleImage(btn_list, false, IMG_LIST_OFF, IMG_LIST_ON);
}

void SectionBottom::setVolumnBtnOff()
{
    flagVolumnShown = false;
    UiUtil::swapStyleImage(btn_sound, false, IMG_SOUND_OFF, IMG_SOUND_ON);
}
