/*
 * Shows one podcast channel: artwork, names, a subscribe button and the episode list. setData() is
 * the entry: it stores the channel, starts a new guard token and sends two requests under it, one
 * to the device for the subscriptions and one to the catalogue for the episodes. Their answers,
 * and those to a subscription change or a play, meet in slot_responseHttp(), which picks the
 * handler by request id. The subscription state lives in a property of the button; it is flipped
 * at the click and flipped back if the device refuses.
 */
#include "podcast/podcast_channel.h"

#include "core/data_pc_channel.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "podcast/podcastapi.h"
#include "widget/delegate/podcastcontentsdelegate.h"
#include "widget/imagelabel.h"
#include "widget/outsidetext.h"
#include "widget/toastmsg.h"
#include "widget/focusringstyle.h"

#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *const PROPERTY_SUBSCRIBE = "flagIsSubscribe";
const QString IMAGE_SUB_ON = QStringLiteral(":images/tube_sub_on.png");
const QString IMAGE_SUB_OFF = QStringLiteral(":images/tube_sub_off.png");
const QString IMAGE_DEFAULT_ART = QStringLiteral(":images/def_mus_300.png");

// Pads to at least two digits and never cuts: 7 gives "07", 123 stays "123".
QString episodeTwoDigits(int p_value)
{
    return QStringLiteral("%1").arg(p_value, 2, 10, QLatin1Char('0'));
}

// Accepts ASCII digits alone, so a sign, a point or a blank makes it false. An empty text is false
// too, which lets formatDuration() hand it back unchanged.
bool isDigitsOnly(const QString &p_text)
{
    for (const QChar c : p_text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !p_text.isEmpty();
}

} // namespace

Podcast_Channel::Podcast_Channel(QWidget *parent)
    : QWidget(parent)
{
    data_channel = new Data_PC_Channel(this);
    linker = Linker::getInstance();
    delegate = new PodcastContentsDelegate(this);
    pixmap_subOn = QPixmap(IMAGE_SUB_ON);
    pixmap_subOff = QPixmap(IMAGE_SUB_OFF);
    const QString padding = QStringLiteral("padding-left:15px; padding-right:15px; padding-top:0px; padding-bottom:0px;");
    style_subOn = QStringLiteral("QPushButton{ ") + padding + QStringLiteral("background:#BE905F;color:#FFFFFF;font-size:18px;")
                  + QStringLiteral("border-radius:20px;}");
    style_subOff = QStringLiteral("QPushButton{ ") + padding
                   + QStringLiteral("background:transparent;color:#FFFFFF;font-size:18px;")
                   + QStringLiteral("border:2px solid #666666;border-radius:20px;}");
    // Comes last: it installs the delegate and calls setSubscribeState(), which reads the pixmaps
    // and styles prepared above.
    setUIControl();
}

// The right column adds up to 300 px: title 148, gap 10, artist 102, button 40. The title is
// aligned to its bottom and the artist to its top, so the two texts meet at the gap however many
// lines each takes.
void Podcast_Channel::setUIControl()
{
    lb_artwork = new ImageLabel();
    lb_artwork->setType(18);
    lb_artwork->setImageResource(IMAGE_DEFAULT_ART);
    connect(lb_artwork, &ImageLabel::setPixmapCompleted, this, &Podcast_Channel::slot_loadedThumb);

    lb_title = new QLabel();
    lb_title->setObjectName(QStringLiteral("lb_title"));
    lb_title->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:30px;"));
    lb_title->setContentsMargins(0, 0, 0, 0);
    lb_title->setFixedHeight(148);
    lb_title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lb_title->setWordWrap(true);
    lb_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    lb_artist = new QLabel();
    lb_artist->setObjectName(QStringLiteral("lb_artist"));
    lb_artist->setStyleSheet(QStringLiteral("color:#E6E6E6;font-size:20px;"));
    lb_artist->setContentsMargins(0, 0, 0, 0);
    lb_artist->setFixedHeight(102);
    lb_artist->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lb_artist->setWordWrap(true);
    lb_artist->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    btn_subscribe = new QPushButton();
    btn_subscribe->setObjectName(QStringLiteral("btn_subscribe"));
    btn_subscribe->setFixedHeight(40);
    btn_subscribe->setCursor(Qt::PointingHandCursor);
    setSubscribeState(false);
    // Stays hidden until applySubscribeList() knows the state; a click before that would toggle a
    // guess.
    btn_subscribe->hide();
    connect(btn_subscribe, &QPushButton::clicked, this, &Podcast_Channel::slot_clickedSubscribe);

    auto *vl_right = new QVBoxLayout();
    vl_right->setSpacing(0);
    vl_right->setContentsMargins(0, 0, 0, 0);
    vl_right->setAlignment(Qt::AlignTop);
    vl_right->addWidget(lb_title);
    vl_right->addSpacing(10);
    vl_right->addWidget(lb_artist);
    vl_right->addWidget(btn_subscribe);

    auto *hl_header = new QHBoxLayout();
    hl_header->setSpacing(30);
    hl_header->setContentsMargins(0, 0, 0, 0);
    hl_header->setAlignment(Qt::AlignLeft);
    hl_header->addWidget(lb_artwork);
    hl_header->addLayout(vl_right);

    listWidget_episodes = new QListWidget();
    listWidget_episodes->setObjectName(QStringLiteral("listWidget_episodes"));
    // The view does not take ownership of a delegate; this one belongs to the page, its parent.
    listWidget_episodes->setItemDelegate(delegate);
    listWidget_episodes->setCursor(Qt::PointingHandCursor);
    listWidget_episodes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_episodes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_episodes->setStyleSheet(QStringLiteral("border:none;"));
    connect(delegate, &PodcastContentsDelegate::signal_clickedBtn, this, &Podcast_Channel::slot_delegateClicked);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setSpacing(41);
    vl_total->setContentsMargins(33, 5, 28, 0);
    vl_total->addLayout(hl_header);
    vl_total->addWidget(listWidget_episodes);
}

void Podcast_Channel::setData(QJsonObject channel)
{
    // Through a fresh record: a key the new channel lacks must not keep the
    // previous channel's value.
    data_channel->setData(Data_PC_Channel(channel).getJsonData());
    // Must precede the two requests below, which take guard.current(). From here on, subscription
    // answers sent for under an older token are ignored.
    guard.begin();
    // The answer to a change still under way for the previous channel will be dropped, so it could
    // not clear this flag; left set, it would block the new channel's button.
    flagChanging = false;

    // The default picture replaces the previous channel's artwork while the new one loads.
    lb_artwork->setImageResource(IMAGE_DEFAULT_ART);
    lb_artwork->setImageUrl(data_channel->getArtworkUrl600());
    OutsideText::setLabel(lb_title, data_channel->getCollectionName());
    OutsideText::setLabel(lb_artist, data_channel->getArtistName());

    btn_subscribe->hide();
    requestSubscribeList();
    requestEpisodes();
}

// Posts to the device and passes the answer on only if p_token is still current. A play is exempt:
// its answer touches no channel state, and a refusal should be told even if the page has since
// moved to another channel.
void Podcast_Channel::sendDevice(int p_id, const QString &p_endpoint, const QJsonObject &p_body,
                                 StaleReplyGuard::Token p_token)
{
    NetworkHttp::create(this, [this, p_token](const HttpResult &p_result) {
                           if (p_result.id != HTTP_PLAY && !guard.isCurrent(p_token))
                               return;
                           slot_responseHttp(p_result.id, p_result.json);
                       })
        ->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_body, true, false);
}

void Podcast_Channel::requestSubscribeList()
{
    // Uses current(), not begin(): the subscription and episode requests share one token, and a
    // new one here or in requestEpisodes() would make the other's answer stale.
    sendDevice(HTTP_SUBSCRIBE_LIST, PodcastApi::get_pod_subscribe_list, QJsonObject(), guard.current());
}

void Podcast_Channel::requestEpisodes()
{
    // applyEpisodes() only appends, so the old rows go now; they also stay gone if the new request
    // fails.
    listWidget_episodes->clear();
    PodcastApi::postCatalogue(this, guard, guard.current(), HTTP_EPISODES, PodcastApi::episodes,
                              QJsonObject{{"collectID", data_channel->getCollectionId()}},
                              [this](int p_id, const QJsonObject &p_reply) { slot_responseHttp(p_id, p_reply); });
}

// A successful play needs no action here; only a refused one is reported.
void Podcast_Channel::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id == HTTP_SUBSCRIBE_CHANGE)
        applySubscribeChange(p_jsonObject);
    else if (p_id == HTTP_SUBSCRIBE_LIST)
        applySubscribeList(p_jsonObject);
    else if (p_id == HTTP_EPISODES)
        applyEpisodes(p_jsonObject);
    else if (p_id == HTTP_PLAY && !PodcastApi::isDeviceSuccess(p_jsonObject))
        ToastMsg::show(this, QString(), tr("Content cannot be played."));
}

void Podcast_Channel::applySubscribeList(const QJsonObject &p_reply)
{
    // On failure the button stays as setData() left it, hidden, since its state would be unknown.
    if (!PodcastApi::isDeviceSuccess(p_reply) || !p_reply.contains(QLatin1String("subScribeArr"))) {
        ToastMsg::show(this, QString(), tr("Subscription information cannot be verified."));
        return;
    }
    // The device keeps the id as text; a number never matches it.
    const QJsonValue id(data_channel->getCollectionId());
    bool flagSubscribed = false;
    for (const QJsonValue &entry : p_reply.value(QLatin1String("subScribeArr")).toArray())
        if (entry.toObject().value(QLatin1String("collectionId")) == id)
            flagSubscribed = true;
    setSubscribeState(flagSubscribed);
    btn_subscribe->show();
}

void Podcast_Channel::slot_clickedSubscribe()
{
    // One change at a time: a second click before the answer would leave the
    // button's state and the device's apart when the first one is refused.
    if (flagChanging)
        return;
    flagChanging = true;
    // Read before setSubscribeState() overwrites the property. With "Subscribe" showing, flagPrior
    // is false: the button turns to "Subscribing" at once, while the body carries false.
    const bool flagPrior = btn_subscribe->property(PROPERTY_SUBSCRIBE).toBool();
    setSubscribeState(!flagPrior);
    // The device reads the pair as the state before the click.
    QJsonObject body = data_channel->getJsonData();
    // insert() replaces any value the channel record already holds under these two keys.
    body.insert(QStringLiteral("isInit"), flagPrior);
    body.insert(QStringLiteral("isSubScribe"), flagPrior);
    sendDevice(HTTP_SUBSCRIBE_CHANGE, PodcastApi::set_pod_subscribe_item, body, guard.current());
}

void Podcast_Channel::applySubscribeChange(const QJsonObject &p_reply)
{
    // Cleared for success and refusal alike, or the button would take no further click.
    flagChanging = false;
    if (PodcastApi::isDeviceSuccess(p_reply))
        return;
    // Flipping the property restores the state before the click, because flagChanging lets no
    // second change in between and the subscription list was answered before the button could be
    // clicked.
    setSubscribeState(!btn_subscribe->property(PROPERTY_SUBSCRIBE).toBool());
    ToastMsg::show(this, QString(), tr("Subscription information cannot be changed."));
}

void Podcast_Channel::applyEpisodes(const QJsonObject &p_reply)
{
    // An unusable answer leaves the list empty without a message.
    if (!PodcastApi::isDeviceSuccess(p_reply) || !p_reply.value(QLatin1String("data")).isArray())
        return;
    const QJsonArray episodes = p_reply.value(QLatin1String("data")).toArray();
    // No entry is skipped, not even a malformed one, so the index equals both the list row and the
    // position in the catalogue's answer.
    for (int i = 0; i < episodes.size(); ++i)
        appendEpisode(i, episodes.at(i).toObject());
}

void Podcast_Channel::appendEpisode(int p_index, const QJsonObject &p_episode)
{
    const QJsonValue duration = p_episode.value(QLatin1String("duration"));
    // The duration may come as a number or as text. Format 'f' with no decimals keeps a large
    // number in plain digits, where the default format would turn 1234567 into "1.23457e+06",
    // which formatDuration() could not read as seconds.
    const QString durationText = duration.isDouble() ? QString::number(duration.toDouble(), 'f', 0) : duration.toString();
    QVariantMap row;
    row.insert(QStringLiteral("index"), p_index);
    row.insert(QStringLiteral("collectionID"), p_episode.value(QLatin1String("collection_dt1_id")).toInt());
    row.insert(QStringLiteral("duration"), formatDuration(durationText));
    row.insert(QStringLiteral("title"), p_episode.value(QLatin1String("preview_title")).toString());
    row.insert(QStringLiteral("url"), p_episode.value(QLatin1String("preview_url")).toString());
    row.insert(QStringLiteral("date"), formatReleaseDate(p_episode.value(QLatin1String("release_date")).toString()));
    auto *item = new QListWidgetItem();
    item->setData(Qt::UserRole, row);
    // The list takes ownership of the item, and clear() deletes it.
    listWidget_episodes->addItem(item);
}

// Plays from a click on the row itself; other button types are ignored. The device gets the whole
// channel record and the row number as text, "3" for the fourth episode, rather than the episode's
// address.
void Podcast_Channel::slot_delegateClicked(int p_index, int p_btnType)
{
    if (p_btnType != PodcastContentsDelegate::BtnRow || p_index < 0 || p_index >= listWidget_episodes->count())
        return;
    const QJsonObject body{{"channel", data_channel->getJsonData()},
                           {"currentPosition", QString::number(p_index)},
                           {"lirkToken", global.device.getDeviceLirkToken()}};
    sendDevice(HTTP_PLAY, PodcastApi::podcastPlay, body, guard.current());
}

void Podcast_Channel::slot_loadedThumb(QPixmap p_pixmap)
{
    // A picture that arrives after the user left the page draws no band
    // behind another one.
    if (isVisible())
        emit linker->signal_showPodcastBG(p_pixmap);
}

// Switches look, text and stored state together, so that slot_clickedSubscribe() and
// applySubscribeChange() can read the state back from the property.
void Podcast_Channel::setSubscribeState(bool p_flagSubscribe)
{
    const QPixmap &picture = p_flagSubscribe ? pixmap_subOn : pixmap_subOff;
    btn_subscribe->setStyleSheet(p_flagSubscribe ? style_subOn : style_subOff);
    // Matches the 20 px corners in both styles, which are half the 40 px height and so give round
    // ends.
    FocusRingStyle::setShapeRadius(btn_subscribe, 20);
    btn_subscribe->setIcon(QIcon(picture));
    btn_subscribe->setIconSize(picture.size());
    btn_subscribe->setText(p_flagSubscribe ? tr("Subscribing") : tr("Subscribe"));
    btn_subscribe->setProperty(PROPERTY_SUBSCRIBE, p_flagSubscribe);
    // 140 wide, or wider where a text (a translation, "Subscribing") needs it.
    btn_subscribe->setFixedWidth(qMax(140, btn_subscribe->sizeHint().width()));
}

// Turns seconds into clock text and leaves text it cannot read as it is. "3725" gives "01:02:05"
// (1 hour, 62 % 60 = 2 minutes, 5 seconds), "754" gives "12:34", and "0" gives an empty text.
QString Podcast_Channel::formatDuration(const QString &p_duration)
{
    if (p_duration.contains(QLatin1Char(':'))) {
        // An hour part of zero is dropped: "00:12:34" becomes "12:34", while "01:02:03" and
        // "12:34" pass unchanged.
        if (p_duration.length() == 8 && p_duration.startsWith(QLatin1String("00:")))
            return p_duration.mid(3);
        return p_duration;
    }
    if (!isDigitsOnly(p_duration))
        return p_duration;
    // Digits too many for a qlonglong read as 0 and so end in the empty text below.
    const qlonglong seconds = p_duration.toLongLong();
    const qlonglong hours = seconds / 3600;
    const int minutes = static_cast<int>((seconds / 60) % 60);
    const int rest = static_cast<int>(seconds % 60);
    // Hours appear only when there are some, padded to two digits but free to grow beyond them.
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours, 2, 10, QLatin1Char('0')).arg(episodeTwoDigits(minutes),
                                                                                     episodeTwoDigits(rest));
    if (minutes > 0 || rest > 0)
        return episodeTwoDigits(minutes) + QLatin1Char(':') + episodeTwoDigits(rest);
    return QString();
}

// Reads two forms. "Wed, 10 Jan 2024 10:00:00 GMT" splits into six parts, of which the first four
// give "2024.01.10 Wednesday"; time and zone are left out, so the day is the one written, not
// shifted to local time. Anything else is tried as "yyyy.MM.dd".
QString Podcast_Channel::formatReleaseDate(const QString &p_date)
{
    // Day and month names in the text are English, so parsing must not depend on the user's
    // locale.
    const QLocale english(QLocale::English);
    const QStringList parts = p_date.split(QLatin1Char(' '));
    QDate date;
    if (parts.size() == 6)
        date = english.toDate(parts.mid(0, 4).join(QLatin1Char(' ')), QStringLiteral("ddd, d MMM yyyy"));
    else
        date = english.toDateTime(p_date, QStringLiteral("yyyy.MM.dd")).toLocalTime().date();
    // An unreadable date is invalid: its text is empty and its dayOfWeek() is 0, for which
    // getWeekdayName() returns nothing.
    return date.toString(QStringLiteral("yyyy.MM.dd")) + QLatin1Char(' ') + getWeekdayName(date.dayOfWeek());
}

// Follows QDate's numbering, 1 for Monday to 7 for Sunday. The names go through tr(), so they
// appear in the interface language although the date was parsed as English.
QString Podcast_Channel::getWeekdayName(int p_dayOfWeek)
{
    switch (p_dayOfWeek) {
    case 1:
        return tr("Monday");
    case 2:
        return tr("Tuesday");
    case 3:
        return tr("Wednesday");
    case 4:
        return tr("Thursday");
    case 5:
        return tr("Friday");
    case 6:
        return tr("Saturday");
    case 7:
        return tr("Sunday");
    default:
        return QString();
    }
}
