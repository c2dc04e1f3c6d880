#include "home/playbarinfo.h"

#include "core/datanowplaying.h"
#include "widget/clickablelabel.h"
#include "widget/uiutil.h"

#include <QCoreApplication>
#include <QHash>

PlayBarInfo::PlayBarInfo(QObject *parent)
    : QObject(parent)
{
    lb_playTypeIcon = new ClickableLabel;
    lb_title = new ClickableLabel;
    lb_title->setStyleSheet("min-width:350px;font-size:20px;color:#FFFFFF;");
    lb_artist = new ClickableLabel;
    lb_artist->setStyleSheet("min-width:350px;font-size:16px;color:#CCCCCC;");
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
    if (p_now.playType != PlayType::MUSIC)
        return icons.value(p_now.playType);
    if (p_now.flagShareFile)
        return ":/images/playBar/mus_play_ico_share.png";
    return p_now.flagServer ? ":/images/playBar/net_play_ico.png" : ":/images/playBar/mus_play_ico.png";
}

void PlayBarInfo::show(const DataNowPlaying &p_now)
{
    titleName = p_now.titleName;
    artistName = p_now.shownArtist();
    lb_title->setText(titleName.isEmpty() ? QCoreApplication::translate("SectionBottom", "The selected playlist is empty.",
                                                                        "the play queue is empty")
                                          : titleName);
    lb_artist->setText(artistName);

    const QString icon = iconPath(p_now);
    if (!icon.isEmpty() && icon != rememberedIconPath) {
        rememberedIconPath = icon;
        const QPixmap picture = UiUtil::loadPixmap(icon);
        lb_playTypeIcon->setPixmap(picture);
        lb_playTypeIcon->resize(picture.size());
    }
    if (titleName.isEmpty()) {
        lb_playTypeIcon->clear();
        rememberedIconPath.clear();
    }
    lb_artist->setVisible(!artistName.isEmpty());
}

void PlayBarInfo::elide()
{
    // The empty-state text stands in for a missing title.
    const QString title = titleName.isEmpty() ? lb_title->text() : titleName;
    lb_title->setText(UiUtil::elidedText(title, lb_title->width(), lb_title->font()));
    lb_artist->setText(UiUtil::elidedText(artistName, lb_artist->width(), lb_artist->font()));
}
