/*
 * Draws the play bar from the shared NowPlayingState and sends the user's play commands. A timer
 * starts the polls, each reply is applied to the state, and the state's signals call the drawing
 * slots here. Commands leave through sendPlayState and do not redraw the bar themselves: their
 * effect appears with a later poll. The parts must be built before the state is connected and the
 * timer started, as the slots use them without null checks.
 */
#include "home/sectionbottom.h"

#include "core/constants.h"
#include "core/deviceapi.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "core/networkpollhttp.h"
#include "core/nowplayingstate.h"
#include "home/playbarcover.h"
#include "home/playbarinfo.h"
#include "home/playbarmodebuttons.h"
#include "home/playbarslider.h"
#include "home/playbarstandby.h"
#include "home/serviceitemids.h"
#include "widget/clickablelabel.h"
#include "widget/devicecommandnotice.h"
#include "widget/uiutil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Request ids: slot_pollReply applies only replies with this one, and HTTP_SEEK marks a seek.
// SEEK_STATE is no id but the code sent in the body of a seek.
const int HTTP_CURRENT_STATE = 88;
const int HTTP_SEEK = 77;
const int SEEK_STATE = 22;
const int POLL_INTERVAL_MS = 1000;
// Longer than the interval on purpose of the one-poll rule: ticks that fall while a poll waits are
// skipped, so a lost poll holds up the next by about five seconds.
const int POLL_TIMEOUT_MS = 5000;

const QString IMG_PLAY = "/images/play_icon.png";
const QString IMG_PAUSE = "/images/play_pause_icon.png";
const QString IMG_LIST_OFF = "/images/play_list_icon.png";
const QString IMG_LIST_ON = "/images/play_list_icon_on.png";
// These two carry the ':' already, unlike the pictures above, so createItemRow passes them on
// without adding one.
const QString IMG_SOUND_OFF = ":/images/playBar/play_sound_s_icon.png";
const QString IMG_SOUND_ON = ":/images/playBar/play_sound_s_icon_on.png";

NowPlayingState *nowPlaying()
{
    return NowPlayingState::getInstance();
}

} // namespace

SectionBottom::SectionBottom(QWidget *parent)
    : QWidget(parent)
    , pollTimeoutMs(POLL_TIMEOUT_MS)
{
    // The bar's poll is what feeds the state: it starts empty with the bar.
    ServiceItemIds::install();
    nowPlaying()->reset();

    // Creates the slider, cover, texts and buttons, so it has to precede the two drawing calls,
    // which show the empty state until the first reply.
    setUIControl();
    standby = new PlayBarStandby(this);
    setUIPlayInfo();
    setUIPlayButtons();
    connectState();

    timer_poll = new QTimer(this);
    timer_poll->setInterval(POLL_INTERVAL_MS);
    connect(timer_poll, &QTimer::timeout, this, &SectionBottom::slot_timePlayValue);
    timer_poll->start();
}

SectionBottom::~SectionBottom()
{
    // The poll goes first: its answer can no longer reach the bar that is
    // going.
    delete http_poll;
}

// The interval applies to the running timer at once. The time-out is handed over before each post,
// so it counts from the next poll on.
void SectionBottom::setPollTiming(int p_intervalMs, int p_timeoutMs)
{
    timer_poll->setInterval(p_intervalMs);
    pollTimeoutMs = p_timeoutMs;
}

// The selector has to match the object name set in createBottomBtn, or the picture would not show.
QString SectionBottom::bottomBtnStyle(const QString &p_imagePath)
{
    return "#bottom_btn { background-color:rgba(0,0,0,0);background-image:url('" + p_imagePath
        + "');background-repeat:no-repeat;background-position:center center; } ";
}

// ---------------------------------------------------------------- building

void SectionBottom::setUIControl()
{
    playSlider = new PlayBarSlider(this);
    auto *hl_slider = new QHBoxLayout;
    hl_slider->setContentsMargins(0, 0, 0, 0);
    hl_slider->setSpacing(0);
    hl_slider->addWidget(playSlider);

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
    cover = new PlayBarCover(widget_bg, this);
    info = new PlayBarInfo(this);

    auto *gl_text = new QGridLayout;
    gl_text->setContentsMargins(0, 0, 0, 0);
    gl_text->setSpacing(5);
    gl_text->setAlignment(Qt::AlignVCenter);
    gl_text->addWidget(info->iconLabel(), 0, 0, Qt::AlignLeft);
    // The texts take the room up to the buttons, and are shortened to it.
    gl_text->addWidget(info->titleLabel(), 0, 1);
    gl_text->addWidget(info->artistLabel(), 1, 1);
    gl_text->setColumnStretch(1, 1);

    QPushButton *btn_rep = createBottomBtn(":/images/playBar/play_rep_icon_off.png", "rep");
    QPushButton *btn_back = createBottomBtn(":/images/play_back_icon.png", "back");
    btn_pause = createBottomBtn(":" + IMG_PAUSE, "pause");
    QPushButton *btn_next = createBottomBtn(":/images/play_next_icon.png", "next");
    QPushButton *btn_shu = createBottomBtn(":/images/playBar/play_shu_icon_off.png", "shu");
    btn_list = createBottomBtn(":" + IMG_LIST_OFF, "list");
    btn_sound = createBottomBtn(IMG_SOUND_OFF, "sound");
    modeButtons = new PlayBarModeButtons(btn_rep, btn_shu, this);

    auto *hl_btns = new QHBoxLayout;
    hl_btns->setContentsMargins(0, 0, 0, 0);
    hl_btns->setSpacing(0);
    for (QPushButton *btn : {btn_rep, btn_back, btn_pause, btn_next, btn_shu, btn_list, btn_sound})
        hl_btns->addWidget(btn);

    auto *hl_row = new QHBoxLayout(widget_bg);
    hl_row->setContentsMargins(0, 0, 0, 0);
    hl_row->setSpacing(0);
    hl_row->addSpacing(8);
    hl_row->addWidget(cover->coverLabel());
    hl_row->addSpacing(12);
    // Stretch 2 against 0 gives the spare width to the texts, while the seven buttons of 70 keep
    // their 490 pixels.
    hl_row->addLayout(gl_text, 2);
    hl_row->addLayout(hl_btns, 0);

    for (ClickableLabel *label :
         {info->iconLabel(), cover->coverLabel(), info->titleLabel(), info->artistLabel(), cover->veil()})
        connect(label, &ClickableLabel::signal_clicked, this, &SectionBottom::slot_showPlayFullScreen);
    // btn_rep and btn_shu are not in this list: they were handed to modeButtons above.
    for (QPushButton *btn : {btn_back, btn_pause, btn_next, btn_list, btn_sound})
        connect(btn, &QPushButton::clicked, this, &SectionBottom::clickedBtn);
    return widget_bg;
}

// p_type is stored on the button for clickedBtn, which serves several buttons and picks the action
// by this text.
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

// Each part of the bar is drawn again only when its values change.
void SectionBottom::connectState()
{
    NowPlayingState *state = nowPlaying();
    connect(state, &NowPlayingState::signal_standby, standby, &PlayBarStandby::run);
    connect(state, &NowPlayingState::signal_itemChanged, this, &SectionBottom::slot_itemChanged);
    connect(state, &NowPlayingState::signal_infoChanged, this, &SectionBottom::setUIPlayInfo);
    connect(state, &NowPlayingState::signal_playTypeChanged, this, &SectionBottom::setUIPlayInfo);
    connect(state, &NowPlayingState::signal_coverChanged, this, &SectionBottom::setUIPlayInfo);
    connect(state, &NowPlayingState::signal_answeringChanged, this, &SectionBottom::setUIPlayInfo);
    connect(state, &NowPlayingState::signal_durationChanged, this,
            [this](int p_duration) { playSlider->setMaximum(p_duration); });
    connect(state, &NowPlayingState::signal_positionChanged, this, &SectionBottom::setSliderPosition);
    // The play type is connected a second time here, because a change of it redraws the buttons as
    // well as the info.
    connect(state, &NowPlayingState::signal_playTypeChanged, this, &SectionBottom::setUIPlayButtons);
    connect(state, &NowPlayingState::signal_playingChanged, this, &SectionBottom::setUIPlayButtons);
    connect(state, &NowPlayingState::signal_modesChanged, this, &SectionBottom::setUIPlayButtons);
}

// ---------------------------------------------------------------- the poll

void SectionBottom::slot_timePlayValue()
{
    // One poll at a time: a device that is slow to answer is not flooded,
    // and the poll's time-out gives up on a lost one.
    if (global.device.getDeviceIP().isEmpty() || (http_poll && http_poll->isRunning()))
        return;

    // The request depends on the play type last known, so it is brought up to date before every
    // poll.
    pollRequest.update(nowPlaying()->current().playType);
    // Made at the first poll and used again afterwards, so the reply is connected only once.
    if (!http_poll) {
        http_poll = new NetworkPollHttp(this);
        http_poll->setPoll(true);
        connect(http_poll, &NetworkPollHttp::replyBody, this, &SectionBottom::slot_pollReply);
    }
    // Unanswered, it ends as a failed poll.
    http_poll->setTimeoutMs(pollTimeoutMs);
    http_poll->post(HTTP_CURRENT_STATE, pollRequest.url(), pollRequest.bytes());
}

void SectionBottom::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // The play commands' answers: the next poll shows what they did.
    Q_UNUSED(p_id)
    Q_UNUSED(p_jsonObject)
    if (sender())
        sender()->deleteLater();
}

void SectionBottom::slot_pollReply(int p_id, bool p_flagOk, QByteArray p_body)
{
    // The poll counts as done while its reply is applied: the wake-up
    // dialog may run a nested event loop, and the polls go on meanwhile.
    if (p_id == HTTP_CURRENT_STATE)
        applyPollReply(p_flagOk, p_body);
}

void SectionBottom::applyPollReply(bool p_flagOk, const QByteArray &p_body)
{
    // Applying the body emits signals and may run a nested event loop, in which the bar can be
    // deleted. The pointer is null then, and no member may be touched any more.
    const QPointer<SectionBottom> self(this);
    nowPlaying()->applyPollBody(p_flagOk, p_body);
    if (!self)
        return;
    // A page step of the user's that no seek followed goes back to the device's position.
    const int position = nowPlaying()->current().curPosition;
    // Say the user paged to 120 while the device stays at 95: the state has not changed, so its
    // signal would not move the slider, and this puts it back to 95.
    if (playSlider->value() != position)
        setSliderPosition(position);
}

// Sends the last reply on request, so a receiver need not wait for the next item change.
void SectionBottom::getCurrPlayData()
{
    emit signal_changedCurrPlayTrack(nowPlaying()->lastReply());
}

void SectionBottom::slot_itemChanged()
{
    emit signal_changedCurrPlayTrack(nowPlaying()->lastReply());
}

// ---------------------------------------------------------------- drawing

void SectionBottom::setUIPlayInfo()
{
    // Four signals and the constructor lead here, so the values are read from the state and not
    // from a signal's arguments.
    const DataNowPlaying &now = nowPlaying()->current();
    info->show(now, nowPlaying()->isDeviceAnswering());
    // A radio stream cannot be sought.
    playSlider->setSeekable(now.playType != PlayType::RADIO);
    cover->show(now);
}

void SectionBottom::setUIPlayButtons()
{
    const DataNowPlaying &now = nowPlaying()->current();
    setSliderPosition(now.curPosition);
    // The pause picture while the device plays.
    UiUtil::swapStyleImage(btn_pause, now.flagPlaying, IMG_PLAY, IMG_PAUSE);
    modeButtons->show(now);
}

void SectionBottom::setSliderPosition(int p_value)
{
    playSlider->setPosition(p_value);
}

// Expects a FileDownloader as sender; for another one the cast gives null, which goes on to cover.
void SectionBottom::slot_loadImage()
{
    cover->loadImage(qobject_cast<FileDownloader *>(sender()));
}

// Repeats what depends on the width without waiting for a change of the state. The base class
// comes first, and the cover's background gets the new width from the event.
void SectionBottom::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    info->elide();
    cover->refreshBackground(event->size().width());
    setSliderPosition(nowPlaying()->current().curPosition);
}

// ---------------------------------------------------------------- user actions

void SectionBottom::clickedBtn()
{
    static const QHash<QString, int> stateCodes = {
        {"rep", 24}, {"back", 19}, {"pause", 17}, {"next", 18}, {"shu", 25},
    };
    // Without a sender no branch below matches and nothing happens.
    const QString type = sender() ? sender()->property("type").toString() : QString();
    if (stateCodes.contains(type)) {
        // The code is both the request id and, as text, the state in the body. So pause sends "17"
        // whether the device plays or not, and its picture changes only when a poll reports the
        // new state.
        const int code = stateCodes.value(type);
        QJsonObject json;
        json.insert("currentPlayState", QString::number(code));
        json.insert("lirkToken", global.device.getDeviceLirkToken());
        sendPlayState(code, json);
    } else if (type == "list") {
        // The flag has to follow the list's real state: if it stayed true after the list was
        // closed elsewhere, the next click would ask to close it again. setQueueBtnOff is there
        // for that.
        flagQueueShown = !flagQueueShown;
        UiUtil::swapStyleImage(btn_list, flagQueueShown, IMG_LIST_OFF, IMG_LIST_ON);
        emit clickedQueuePlayList(flagQueueShown);
    } else if (type == "sound") {
        flagVolumnShown = !flagVolumnShown;
        UiUtil::swapStyleImage(btn_sound, flagVolumnShown, IMG_SOUND_OFF, IMG_SOUND_ON);
        emit clickedVolumn(flagVolumnShown);
    }
}

// Seeks to the value the slider holds now, so the handle must already be at its target when this
// is called.
void SectionBottom::changedSliderBar()
{
    QJsonObject json;
    json.insert("currentPlaySeekto", playSlider->value());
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
    // The next poll shows what the command did; one that failed is told.
    auto *network = NetworkHttp::create(this, [this](const HttpResult &p_result) {
        if (!p_result.ok)
            DeviceCommandNotice::failed(this, p_result);
    });
    network->request(p_id, DeviceApi::controlUrl(DeviceApi::current_play_state).toString(), p_json, true, false);
}

void SectionBottom::slot_showPlayFullScreen()
{
    // A copy, so the page code added below does not get into the stored reply.
    QJsonObject json = nowPlaying()->lastReply();
    json.insert(KEY_PAGE_CODE, PAGECODE_PLAYFULLSCREEN);
    emit signal_showPlayFullScreen(json);
}

// Emits no clickedQueuePlayList, so closing the list from elsewhere does not come back as a click.
// With the flag cleared, the next click emits true.
void SectionBottom::setQueueBtnOff()
{
    flagQueueShown = false;
    UiUtil::swapStyleImage(btn_list, false, IMG_LIST_OFF, IMG_LIST_ON);
}

// Silent like setQueueBtnOff; the next click on the sound button emits clickedVolumn(true).
void SectionBottom::setVolumnBtnOff()
{
    flagVolumnShown = false;
    UiUtil::swapStyleImage(btn_sound, false, IMG_SOUND_OFF, IMG_SOUND_ON);
}
