/*
 * Turns a now-playing item into the bar's icon, title line and artist line. show() keeps the full
 * texts and elide() fits them to the labels, so a later change of width can shorten them afresh
 * from the full text. The event filter on the two text labels calls elide() again when either is
 * resized or shown.
 */
#include "home/playbarinfo.h"

#include "core/datanowplaying.h"
#include "widget/clickablelabel.h"
#include "widget/devicecommandnotice.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>

namespace {

// A label whose width comes from the bar's room, not from its text: a long
// text is shortened to it instead of pushing past the buttons.
ClickableLabel *createPlayBarLabel(const QString &p_style)
{
    auto *label = new ClickableLabel;
    label->setStyleSheet(p_style);
    // With Ignored the layout disregards the text's own width, so setting a shortened text does
    // not ask for another width; the min-width of the style still holds.
    label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    return label;
}

// p_text shortened to p_label's width once the label has one of its own.
void setElided(ClickableLabel *p_label, const QString &p_text)
{
    // A label not yet on screen may have no laid-out width, so it takes the full text without a
    // tooltip until its Show event brings it back here.
    if (!p_label->isVisible()) {
        OutsideText::setLabel(p_label, p_text);
        p_label->setToolTip(QString());
        return;
    }
    UiUtil::setElidedLabelWithTip(p_label, p_text, p_label->width());
}

} // namespace

PlayBarInfo::PlayBarInfo(QObject *parent)
    : QObject(parent)
{
    lb_playTypeIcon = new ClickableLabel;
    lb_title = createPlayBarLabel("min-width:350px;font-size:20px;color:#FFFFFF;");
    lb_artist = createPlayBarLabel("min-width:350px;font-size:16px;color:#CCCCCC;");
    for (ClickableLabel *label : {lb_title, lb_artist})
        label->installEventFilter(this);
}

QString PlayBarInfo::iconPath(const DataNowPlaying &p_now)
{
    static const QHash<QString, QString> icons = {
        {PlayType::VIDEO, ":/images/playBar/vide_play_ico.png"},
        {PlayType::RADIO, ":/images/playBar/radio_play_ico.png"},
        {PlayType::YOUTUBE, ":/images/playBar/tube_play_ico.png"},
        {PlayType::POD, ":/images/playBar/pod_play_ico.png"},
        {PlayType::TIDAL, ":/images/playBar/tidal_play_ico.png"},
        {PlayType::TIDAL_VIDEO, ":/images/playBar/tidal_play_ico.png"},
        {PlayType::BUGS, ":/images/playBar/bugs_play_ico.png"},
        {PlayType::BUGS_MV, ":/images/playBar/bugs_play_ico.png"},
        {PlayType::QOBUZ, ":/images/playBar/qobuz_play_ico.png"},
        {"ROON", ":/images/playBar/roon_play_ico.png"},
        {"DLNA", ":/images/playBar/dlna_play_ico.png"},
        {"AIRPLAY", ":/images/playBar/airplay_play_ico.png"},
        {"BT", ":/images/playBar/bt_play_ico.png"},
        {"CD", ":/images/playBar/cd_play_ico.png"},
    };
    // A play type missing from the table gives an empty string, which callers take as no icon.
    if (p_now.playType != PlayType::MUSIC)
        return icons.value(p_now.playType);
    // The share flag is tested first, so it wins when flagServer is set too.
    if (p_now.flagShareFile)
        return ":/images/playBar/mus_play_ico_share.png";
    return p_now.flagServer ? ":/images/playBar/net_play_ico.png" : ":/images/playBar/mus_play_ico.png";
}

void PlayBarInfo::show(const DataNowPlaying &p_now, bool p_flagDeviceAnswering)
{
    titleName = p_now.titleName;
    artistName = p_now.shownArtist();
    // The notice comes before the test for an empty title, so a silent device is not reported as
    // an empty queue.
    if (!p_flagDeviceAnswering)
        titleText = DeviceCommandNotice::text();
    else if (titleName.isEmpty())
        titleText = QCoreApplication::translate("SectionBottom", "The selected playlist is empty.",
                                                "the play queue is empty");
    else
        titleText = titleName;
    elide();

    const QString icon = iconPath(p_now);
    // The picture is loaded only when its path changes, not on each call for the same source.
    if (!icon.isEmpty() && icon != rememberedIconPath) {
        rememberedIconPath = icon;
        const QPixmap picture = UiUtil::loadPixmap(icon);
        lb_playTypeIcon->setPixmap(picture);
        lb_playTypeIcon->resize(picture.size());
    }
    // Forgetting the path matters: otherwise the next item with the same icon would count as
    // already shown and the label would stay blank.
    if (titleName.isEmpty()) {
        lb_playTypeIcon->clear();
        rememberedIconPath.clear();
    }
    // An artist label hidden until now got its full text from elide() above; showing it raises the
    // Show event that shortens it.
    lb_artist->setVisible(!artistName.isEmpty());
}

void PlayBarInfo::elide()
{
    setElided(lb_title, titleText);
    setElided(lb_artist, artistName);
}

bool PlayBarInfo::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if ((p_watched == lb_title || p_watched == lb_artist)
        && (p_event->type() == QEvent::Resize || p_event->type() == QEvent::Show))
        elide();
    // The event is only observed: the base filter's result lets the label handle it as usual.
    return QObject::eventFilter(p_watched, p_event);
}
