/*
 * Shows one channel: header, subscription button and a grid of video tiles that grows as the user
 * scrolls on. setData opens the channel; the crawler then delivers avatar, banner and batches of
 * videos by signals, while the subscription state comes from a separate request. Each loaded video
 * is kept twice, as a tile to show and as a track from which the play requests are built. The
 * token of channelGuard drops subscription replies meant for an earlier opening, and the loading
 * flags decide whether a channel is loaded again and whether the wheel may ask for more.
 */
#include "lirktube/lirktube_channel.h"

#include "core/cloudapi.h"
#include "core/data_lt_track.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "core/httpresult.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "lirktube/lirktuberequests.h"
#include "lirktube/lirktubetiles.h"
#include "login/webpagenotice.h"
#include "widget/flowlayout.h"
#include "widget/framelirktube.h"
#include "widget/imagelabel.h"
#include "widget/outsidetext.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

const int CHANNEL_BATCH = 30;
const int CHANNEL_AVATAR_KIND = 16;
const int CHANNEL_TILE_TYPE = 22;

const QString SUB_ON_IMAGE = QStringLiteral(":images/tube_sub_on.png");
const QString SUB_OFF_IMAGE = QStringLiteral(":images/tube_sub_off.png");
const QString SUB_PADDING =
    QStringLiteral("padding-left:15px; padding-right:15px; padding-top:0px; padding-bottom:0px;");

// A relative address such as "/img/a.png" is a valid QUrl but has neither scheme nor host, so it
// is refused here.
bool isWebUrl(const QUrl &p_url)
{
    return p_url.isValid() && !p_url.host().isEmpty()
           && (p_url.scheme() == QLatin1String("http") || p_url.scheme() == QLatin1String("https"));
}

// The video id after the one "?v=" of a play URL; "" when it has none or several.
QString crawledVideoId(const QString &p_playurl)
{
    // "watch?v=abc" splits into two parts and gives "abc"; without the marker there is one part,
    // with two markers there are three.
    const QStringList parts = p_playurl.split(QStringLiteral("?v="));
    return parts.size() == 2 ? parts.at(1) : QString();
}

} // namespace

LirkTube_Channel::LirkTube_Channel(QWidget *parent)
    : QWidget(parent)
{
    // Below the scroll area, which covers its small area.
    crawler = new YoutubeChannelVideo(this);
    icon_subOn = QIcon(SUB_ON_IMAGE);
    icon_subOff = QIcon(SUB_OFF_IMAGE);
    style_subOn = QStringLiteral("QPushButton{ ") + SUB_PADDING
                  + QStringLiteral("background:#BE905F;color:#FFFFFF;font-size:18px;")
                  + QStringLiteral("border-radius:20px;}");
    style_subOff = QStringLiteral("QPushButton{ ") + SUB_PADDING
                   + QStringLiteral("background:transparent;color:#FFFFFF;font-size:18px;")
                   + QStringLiteral("border:2px solid #666666;border-radius:20px;}");
    // Icons and styles must be set before this, as createHeader already dresses the subscription
    // button with them. The connections to the buttons must come after it, as it creates them.
    setUIControl();
    resetBannerDownloader();

    connect(crawler, &YoutubeChannelVideo::signal_getDone_avatarData, this,
            &LirkTube_Channel::slot_ytbChannelVideo_getDone_avatarData);
    connect(crawler, &YoutubeChannelVideo::signal_getDone_bannerData, this,
            &LirkTube_Channel::slot_ytbChannelVideo_getDone_bannerData);
    connect(crawler, &YoutubeChannelVideo::signal_getDone_list_videoData, this,
            &LirkTube_Channel::slot_ytbChannelVideo_getDone_list_videoData);
    connect(crawler, &YoutubeChannelVideo::signal_noMoreData_list_video, this,
            &LirkTube_Channel::slot_ytbChannelVideo_noMoreData_list_video);
    connect(crawler, &YoutubeChannelVideo::signal_occurError, this, &LirkTube_Channel::slot_ytbChannelVideo_occurError);
    connect(btn_subscribe, &QPushButton::clicked, this, &LirkTube_Channel::slot_clickedSubscribe);
    connect(btn_play, &QPushButton::clicked, this, &LirkTube_Channel::slot_clickedPlay);
    connect(btn_shuffle, &QPushButton::clicked, this, &LirkTube_Channel::slot_clickedShuffle);
}

LirkTube_Channel::~LirkTube_Channel()
{
    // The downloader is created without a parent, so the page has to delete it.
    delete downloader_banner;
}

void LirkTube_Channel::setUIControl()
{
    auto *widget_grid = new QWidget();
    flowLayout = new FlowLayout(widget_grid, 0, 0, 0);
    // The grid's minimum size follows its layout, so the resizable scroll area scrolls over the
    // tiles instead of squeezing them.
    flowLayout->setSizeConstraint(QLayout::SetMinimumSize);

    widget_content = new QWidget();
    widget_content->setContentsMargins(23, 20, 23, 0);
    auto *vl_content = new QVBoxLayout(widget_content);
    vl_content->setSpacing(0);
    vl_content->setContentsMargins(0, 0, 0, 0);
    vl_content->addWidget(createHeader());
    vl_content->addSpacing(32);
    vl_content->addWidget(widget_grid);
    // Held at the top by a stretch: an aligned layout would take the fixed
    // header's width and narrow the grid to it.
    vl_content->addStretch(1);
    // Stays hidden until the first batch arrives, so no half-filled header shows.
    widget_content->hide();

    scrollArea = new QScrollArea();
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidget(widget_content);

    auto *vl_page = new QVBoxLayout(this);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->setSpacing(0);
    vl_page->addWidget(scrollArea);
}

QWidget *LirkTube_Channel::createHeader()
{
    lb_avatar = new ImageLabel();
    lb_avatar->setType(CHANNEL_AVATAR_KIND);

    // A long name wraps within the room left of the subscription button.
    lb_title = new QLabel();
    lb_title->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:30px;"));
    lb_title->setWordWrap(true);
    // Ignored leaves the name's own width out of the layout's reckoning; otherwise a long name
    // could push the subscription button aside.
    lb_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lb_subscriber = new QLabel();
    lb_subscriber->setStyleSheet(QStringLiteral("color:#999999;font-size:20px;"));

    btn_play = createPlayButton(tr("Play All"), QStringLiteral(":/images/icon_list_allplay.png"));
    btn_shuffle = createPlayButton(tr("Shuffle Play"), QStringLiteral(":/images/icon_list_shuffle.png"));
    auto *hl_buttons = new QHBoxLayout();
    hl_buttons->setAlignment(Qt::AlignLeft);
    hl_buttons->setSpacing(30);
    hl_buttons->setContentsMargins(0, 0, 0, 0);
    hl_buttons->addWidget(btn_play);
    hl_buttons->addWidget(btn_shuffle);

    // At the foot of the header by a stretch: an aligned layout would give
    // the wrapped name the height of one line.
    auto *vl_text = new QVBoxLayout();
    vl_text->setSpacing(0);
    vl_text->setContentsMargins(0, 0, 0, 0);
    vl_text->addStretch(1);
    vl_text->addWidget(lb_title);
    vl_text->addSpacing(10);
    vl_text->addWidget(lb_subscriber);
    vl_text->addSpacing(27);
    vl_text->addLayout(hl_buttons);

    btn_subscribe = new QPushButton();
    btn_subscribe->setFixedSize(140, 40);
    btn_subscribe->setCursor(Qt::PointingHandCursor);
    btn_subscribe->setIconSize(QPixmap(SUB_ON_IMAGE).size());
    // Only a starting look: the button is hidden until the answer about the subscription sets the
    // real state.
    setSubscribeButton(true);
    btn_subscribe->hide();

    // As wide as the page: the text takes what the avatar and the button leave.
    auto *header = new QWidget();
    auto *hl_header = new QHBoxLayout(header);
    hl_header->setSpacing(0);
    hl_header->setContentsMargins(0, 0, 0, 0);
    hl_header->addWidget(lb_avatar);
    hl_header->addSpacing(25);
    hl_header->addLayout(vl_text, 1);
    hl_header->addSpacing(25);
    hl_header->addWidget(btn_subscribe);
    return header;
}

QPushButton *LirkTube_Channel::createPlayButton(const QString &p_text, const QString &p_icon)
{
    auto *button = new QPushButton(QIcon(p_icon), p_text);
    button->setStyleSheet(QStringLiteral("background-color:transparent;font-size:16px;color:#FFFFFF;"));
    button->setCursor(Qt::PointingHandCursor);
    // Both buttons take the size of the "play all" picture, whichever icon they carry, so their
    // icons match.
    button->setIconSize(QPixmap(QStringLiteral(":/images/icon_list_allplay.png")).size());
    return button;
}

// Gives the address of the channel's video page, or an empty QUrl when the id or the configured
// site address does not fit; setData takes the empty one as "cannot be opened". An id has 1 to 64
// letters, digits, "_" or "-", so it cannot add a path segment or a query of its own.
QUrl LirkTube_Channel::channelUrl(const QString &p_channelId)
{
    static const QRegularExpression channelIdForm(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    if (!channelIdForm.match(p_channelId).hasMatch())
        return QUrl();
    QUrl url(global.youtube_siteUrl);
    if (!isWebUrl(url))
        return QUrl();
    QString path = url.path();
    // A site path of "/" becomes empty and the id "ab_1" gives "/channel/ab_1/videos"; with the
    // slash kept, the path would begin with two.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/channel/") + p_channelId + QStringLiteral("/videos"));
    return url;
}

// Opens the channel named by "channel_id". The same channel again keeps its tiles unless its load
// failed; another one starts from nothing. The subscription is asked anew in both cases, as it may
// have changed since.
void LirkTube_Channel::setData(QJsonObject p_jsonData)
{
    data = p_jsonData;
    const QString id = JsonUtil::getString(p_jsonData, QStringLiteral("channel_id"));
    widget_content->hide();
    btn_subscribe->hide();
    channelGuard.begin();
    // The callback of a change still under way returns early once its token is stale and does not
    // clear this pointer. Left set, it would make slot_clickedSubscribe ignore each further click.
    pendingChange = nullptr;

    if (channelUrl(id).isEmpty()) {
        // Nothing of an earlier channel may arrive under this one.
        crawler->cancelRequest();
        // With no id kept, even the channel shown before is loaded afresh when it is opened next.
        channelId.clear();
        ToastMsg::show(this, QString(), tr("Unable to load the channel."));
        return;
    }
    if (id == channelId && !flagLoadFailed) {
        scrollArea->verticalScrollBar()->setValue(0);
        emit Linker::getInstance()->signal_changeLirkTubeBG(pixmap_banner);
        // With tiles there, the page just shows again. With the first batch still on its way it
        // stays hidden until that arrives. With neither, the channel had answered with an empty
        // batch, and the user is told again.
        if (!list_track.isEmpty())
            widget_content->show();
        else if (!flagFirstBatchPending)
            ToastMsg::show(this, QString(), tr("Unable to load the channel."));
    } else {
        openChannel(id);
    }
    // Must follow openChannel, which sets the channelId this request is made for.
    requestSubscription();
}

// Clears all that belongs to the earlier channel before the crawler is asked for the new one.
// channelId is set first, as the arriving videos are stamped with it.
void LirkTube_Channel::openChannel(const QString &p_channelId)
{
    channelId = p_channelId;
    flagLoadFailed = false;
    flagFirstBatchPending = true;
    // A request for more videos may be cut off by the change of channel; without this reset the
    // wheel would go on waiting for it.
    flagLoading = false;
    pixmap_banner = QPixmap();
    url_banner = QUrl();
    resetBannerDownloader();
    // The header is hidden until the new channel's first batch; its name
    // must not reach the new tiles.
    channelTitle.clear();
    lb_title->clear();
    lb_subscriber->clear();
    lb_avatar->setDefaultImage();
    UiUtil::clearLayout(flowLayout);
    // The tracks go together with their tiles, otherwise the play buttons would still send the
    // earlier channel's videos.
    qDeleteAll(list_track);
    list_track.clear();
    scrollArea->verticalScrollBar()->setValue(0);
    showWebPageNotice(false);
    // A first batch of the earlier channel still being read ends here.
    crawler->cancelRequest();
    crawler->getDataFirst_youtubeChannel_video(channelUrl(p_channelId).toString(), CHANNEL_BATCH);
}

void LirkTube_Channel::resetBannerDownloader()
{
    // A banner still coming for the earlier channel goes with its downloader.
    delete downloader_banner;
    // The connection ended with the old object, so each new downloader needs its own.
    downloader_banner = new FileDownloader();
    connect(downloader_banner, &FileDownloader::downloaded, this, &LirkTube_Channel::slot_loadImage);
}

void LirkTube_Channel::requestSubscription()
{
    // Takes the token of the opening setData has begun instead of beginning another, so the state
    // request and a later change are valid for the same time.
    const StaleReplyGuard::Token token = channelGuard.current();
    LirkTubeRequests::send(this, LirkTubeRequests::channelSubscription(HTTP_SUBSCRIBE_STATE, channelId),
                           [this, token](const HttpResult &p_result) {
                               if (channelGuard.isCurrent(token))
                                   slot_responseHttp(HTTP_SUBSCRIBE_STATE, p_result.json);
                           });
}

void LirkTube_Channel::setSubscribeButton(bool flagIsSubscribe)
{
    btn_subscribe->setStyleSheet(flagIsSubscribe ? style_subOn : style_subOff);
    FocusRingStyle::setShapeRadius(btn_subscribe, 20);
    btn_subscribe->setIcon(flagIsSubscribe ? icon_subOn : icon_subOff);
    btn_subscribe->setText(flagIsSubscribe ? tr("Subscribed") : tr("Subscribe"));
    // The property is the record of the state shown; slot_clickedSubscribe reads it to know which
    // way to switch.
    btn_subscribe->setProperty("flagIsSubscribe", flagIsSubscribe);
}

// Switches the button at once and sends the change after it. flagSubscribedBeforeChange keeps the
// old state, to which slot_responseHttp returns the button if the change is refused.
void LirkTube_Channel::slot_clickedSubscribe()
{
    // The cloud toggles nothing by itself, but a second change before the
    // first is answered could not be undone rightly.
    if (pendingChange)
        return;
    const bool flagWasSubscribed = btn_subscribe->property("flagIsSubscribe").toBool();
    setSubscribeButton(!flagWasSubscribed);
    flagSubscribedBeforeChange = flagWasSubscribed;
    const StaleReplyGuard::Token token = channelGuard.current();
    pendingChange = LirkTubeRequests::send(
        this, LirkTubeRequests::subscribe(HTTP_SUBSCRIBE_CHANGE, channelId, flagWasSubscribed),
        [this, token](const HttpResult &p_result) {
            // A stale reply must leave before the next line: by then pendingChange may belong to a
            // change made on the channel opened since.
            if (!channelGuard.isCurrent(token))
                return;
            pendingChange = nullptr;
            QJsonObject reply = p_result.json;
            // A 200 that does not say "success" or "ok" is a refusal too.
            if (!CloudApi::isFavoriteChangeAccepted(reply))
                reply.insert("flagOk", false);
            slot_responseHttp(HTTP_SUBSCRIBE_CHANGE, reply);
        });
    // A null pointer counts as a refusal, so the button goes back at once instead of showing a
    // change that was not sent.
    if (!pendingChange)
        slot_responseHttp(HTTP_SUBSCRIBE_CHANGE, QJsonObject{{"flagOk", false}});
}

// Takes the replies of the page's own requests by their id. An accepted change needs nothing more,
// as the button already shows it, and a play reply matches no branch.
void LirkTube_Channel::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    const bool flagOk = JsonUtil::isFlagOk(p_jsonObject);
    if (p_id == HTTP_SUBSCRIBE_STATE) {
        if (flagOk && p_jsonObject.contains(QLatin1String("array"))) {
            // A filled array means subscribed, an empty one not. On a failed reply the button
            // stays hidden, since there is no state to switch from.
            setSubscribeButton(!JsonUtil::getJsonArray(p_jsonObject, QStringLiteral("array")).isEmpty());
            btn_subscribe->show();
        }
    } else if (p_id == HTTP_SUBSCRIBE_CHANGE && !flagOk) {
        setSubscribeButton(flagSubscribedBeforeChange);
        ToastMsg::show(this, QString(), tr("Unable to change subscription information."));
    }
}

// Each part is optional, and a missing one leaves its label as it was.
void LirkTube_Channel::slot_ytbChannelVideo_getDone_avatarData(QJsonObject p_avatar)
{
    if (p_avatar.contains(QLatin1String("url"))) {
        const QUrl url(JsonUtil::getString(p_avatar, QStringLiteral("url")));
        if (isWebUrl(url))
            lb_avatar->setImageUrl(url.toString());
    }
    if (p_avatar.contains(QLatin1String("title"))) {
        // Kept apart from the label because each new tile is stamped with it; tiles built before
        // the title arrives do not get it from here.
        channelTitle = JsonUtil::getString(p_avatar, QStringLiteral("title"));
        OutsideText::setLabel(lb_title, channelTitle);
    }
    if (p_avatar.contains(QLatin1String("cntSubscriber")))
        OutsideText::setLabel(lb_subscriber, JsonUtil::getString(p_avatar, QStringLiteral("cntSubscriber")));
}

void LirkTube_Channel::slot_ytbChannelVideo_getDone_bannerData(QJsonObject p_banner)
{
    if (!p_banner.contains(QLatin1String("url")))
        return;
    QString text = JsonUtil::getString(p_banner, QStringLiteral("url"));
    if (text.startsWith(QLatin1String("//")))
        text.prepend(QStringLiteral("https:"));
    const QUrl url(text);
    if (!isWebUrl(url))
        return;
    url_banner = url;
    // The picture comes back through slot_loadImage, connected in resetBannerDownloader.
    downloader_banner->setImageURL(url);
}

void LirkTube_Channel::slot_loadImage()
{
    QImage image;
    if (downloader_banner->isSucceeded() && image.loadFromData(downloader_banner->downloadedData())
        && !image.isNull()) {
        pixmap_banner = QPixmap::fromImage(image);
        emit Linker::getInstance()->signal_changeLirkTubeBG(pixmap_banner);
        return;
    }
    // A failed download or an unreadable picture is announced too, with an empty pixmap, and
    // pixmap_banner is left as it was.
    emit Linker::getInstance()->signal_changeLirkTubeBG(QPixmap());
}

// Takes the first batch and the later ones alike, adding to the tiles already there. Clearing
// flagLoading lets the wheel ask for the next batch.
void LirkTube_Channel::slot_ytbChannelVideo_getDone_list_videoData(int start_index, QJsonArray jsonArr_video)
{
    Q_UNUSED(start_index)
    flagLoading = false;
    // Cleared before the check for an empty batch, so that opening the same channel again reports
    // the failure instead of waiting for a batch that has already come.
    flagFirstBatchPending = false;
    if (jsonArr_video.isEmpty()) {
        ToastMsg::show(this, QString(), tr("Unable to load the channel."));
        return;
    }
    for (const QJsonValue &value : jsonArr_video) {
        QJsonObject video = value.toObject();
        video.insert("channelId", channelId);
        video.insert("channelTitle", channelTitle);

        auto *tile = new FrameLirkTube(CHANNEL_TILE_TYPE, true, flowLayout->parentWidget());
        tile->enableTrackInfoRequest();
        tile->setDataTrack(video);
        tile->setHover();
        flowLayout->addWidget(tile);

        // One track for each tile, in the same order; the play buttons send these.
        auto *track = new Data_LT_Track(this);
        track->setData_crawling(video);
        list_track.append(track);
    }
    widget_content->show();
}

// flagLoading is left alone: if a request for more ends with this signal only, the wheel asks
// nothing further until something else clears the flag.
void LirkTube_Channel::slot_ytbChannelVideo_noMoreData_list_video()
{
}

// The two failures to load set flagLoadFailed, which makes setData load the same channel again
// instead of showing what is there. The last case only frees the wheel, and other errors change
// nothing.
void LirkTube_Channel::slot_ytbChannelVideo_occurError(YoutubeChannelVideo::ErrorType errType)
{
    if (errType == YoutubeChannelVideo::FailedLoadingURL) {
        // The channel can be opened again; the user learns why nothing shows.
        flagLoadFailed = true;
        flagFirstBatchPending = false;
        flagLoading = false;
        ToastMsg::show(this, QString(), tr("Unable to load the channel."));
    } else if (errType == YoutubeChannelVideo::WebPagesUnavailable) {
        flagLoadFailed = true;
        flagFirstBatchPending = false;
        flagLoading = false;
        showWebPageNotice(true);
    } else if (errType == YoutubeChannelVideo::Needed_Call_GetFirstData) {
        flagLoading = false;
    }
}

// Shows either the notice or the scroll area. The notice is created when first needed, so hiding
// it before that has nothing to do; openChannel hides it for each new load.
void LirkTube_Channel::showWebPageNotice(bool p_flagShow)
{
    if (!lb_webPageNotice && !p_flagShow)
        return;
    if (!lb_webPageNotice) {
        lb_webPageNotice = WebPageNotice::create(this);
        layout()->addWidget(lb_webPageNotice);
    }
    lb_webPageNotice->setVisible(p_flagShow);
    scrollArea->setVisible(!p_flagShow);
}

// The scroll area passes on a wheel step it cannot use, as at the end of its range, so a downward
// turn arriving here asks for more videos. A step of -120 asks for a batch of 30; the next ones
// are ignored until flagLoading is cleared.
void LirkTube_Channel::wheelEvent(QWheelEvent *event)
{
    if (event->angleDelta().y() >= 0 || flagLoading) {
        event->ignore();
        return;
    }
    flagLoading = true;
    crawler->getMoreData_youtubeChannel_video(CHANNEL_BATCH);
    event->accept();
}

// Lists the videos loaded so far, in the order of the tiles: after two full batches that is 60,
// not the whole channel.
QJsonArray LirkTube_Channel::deviceVideos() const
{
    QJsonArray videos;
    for (const Data_LT_Track *track : list_track)
        videos.append(QJsonObject{{"id", crawledVideoId(track->getPlayurl())},
                                  {"channelId", track->getChannelId()},
                                  {"channelName", track->getChannelTitle()},
                                  {"thumbnailUrl", track->getThumbnail()},
                                  {"title", track->getTitle()}});
    return videos;
}

void LirkTube_Channel::requestPlay(bool p_flagShuffle)
{
    const QJsonArray videos = deviceVideos();
    // The device's queue is never replaced by an empty list.
    if (videos.isEmpty()) {
        ToastMsg::show(this, QString(), tr("There is no video to play."));
        return;
    }
    // The callback checks no token, as the reply to a play request changes nothing on the page.
    LirkTubeRequests::send(this, LirkTubeRequests::playVideos(HTTP_PLAY, videos, p_flagShuffle),
                           [this](const HttpResult &p_result) { slot_responseHttp(HTTP_PLAY, p_result.json); });
}

void LirkTube_Channel::slot_clickedPlay()
{
    requestPlay(false);
}

void LirkTube_Channel::slot_clickedShuffle()
{
    requestPlay(true);
}

QList<FrameLirkTube *> LirkTube_Channel::tiles() const
{
    QList<FrameLirkTube *> found;
    // The layout hands out plain widgets; the cast keeps the video tiles.
    for (QWidget *tile : LirkTubeTiles::widgetsOf(flowLayout))
        if (auto *frame = qobject_cast<FrameLirkTube *>(tile))
            found << frame;
    return found;
}

QString LirkTube_Channel::channelName() const
{
    // Read from the label, so it is empty from the opening of a channel until its title arrives.
    return lb_title->text();
}

QString LirkTube_Channel::subscriberText() const
{
    return lb_subscriber->text();
}
