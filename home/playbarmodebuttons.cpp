/*
 * Turns the current play state into the look and clickability of the repeat and shuffle buttons.
 * show() builds a key from the play type and both modes and returns early when it equals the last
 * one shown. Otherwise it picks a picture for each button and hands the button to setActive(),
 * which sets the cursor and the click connection.
 */
#include "home/playbarmodebuttons.h"

#include "core/datanowplaying.h"
#include "home/sectionbottom.h"
#include "widget/uiutil.h"

#include <QHash>
#include <QPushButton>

namespace {

const QString IMG_MODE_REP_OFF = ":/images/playBar/play_rep_icon_off.png";
const QString IMG_MODE_SHU_OFF = ":/images/playBar/play_shu_icon_off.png";

} // namespace

PlayBarModeButtons::PlayBarModeButtons(QPushButton *p_repeat, QPushButton *p_shuffle, QObject *p_receiver)
    : QObject(p_receiver)
    , btn_rep(p_repeat)
    , btn_shu(p_shuffle)
    , receiver(p_receiver)
{
}

void PlayBarModeButtons::show(const DataNowPlaying &p_now)
{
    // The numbers in the picture names do not follow the modes: mode 1 shows rep3 and mode 2 shows
    // rep2.
    static const QHash<int, QString> repeatImages = {
        {0, ":/images/playBar/play_rep1_icon.png"},
        {1, ":/images/playBar/play_rep3_icon.png"},
        {2, ":/images/playBar/play_rep2_icon.png"},
    };
    static const QHash<int, QString> shuffleImages = {
        {0, ":/images/playBar/play_shu2_icon.png"},
        {1, ":/images/playBar/play_shu1_icon.png"},
    };
    const QString now = QString("%1|%2|%3").arg(p_now.playType).arg(p_now.repeatMode).arg(p_now.shuffleMode);
    if (now == shownFor)
        return;
    shownFor = now;

    static const QStringList bothActive = {PlayType::MUSIC, PlayType::TIDAL, PlayType::TIDAL_VIDEO,
                                           PlayType::BUGS,  PlayType::BUGS_MV, PlayType::QOBUZ};
    static const QStringList noneActive = {PlayType::VIDEO, PlayType::RADIO, PlayType::POD};
    const QString &type = p_now.playType;
    const bool flagRepeat = bothActive.contains(type);
    // YouTube is the split case: repeat shows its off picture and takes no click, while shuffle
    // shows its mode and can be clicked. A type in none of the lists still shows its modes, but
    // neither button reacts.
    const bool flagShuffle = flagRepeat || type == PlayType::YOUTUBE;
    // An unknown mode leaves the picture as it is.
    const QString repImage = type == PlayType::YOUTUBE || noneActive.contains(type)
        ? IMG_MODE_REP_OFF : repeatImages.value(p_now.repeatMode);
    const QString shuImage = noneActive.contains(type) ? IMG_MODE_SHU_OFF : shuffleImages.value(p_now.shuffleMode);
    if (!repImage.isEmpty())
        UiUtil::setStyleSheetIfChanged(btn_rep, SectionBottom::bottomBtnStyle(repImage));
    if (!shuImage.isEmpty())
        UiUtil::setStyleSheetIfChanged(btn_shu, SectionBottom::bottomBtnStyle(shuImage));
    setActive(btn_rep, flagRepeat);
    setActive(btn_shu, flagShuffle);
}

void PlayBarModeButtons::setActive(QPushButton *p_button, bool p_flagActive)
{
    // Disconnecting first keeps a single connection. Going from MUSIC to TIDAL passes true twice
    // in a row, and a second connect() on top of the first would run clickedBtn() twice per click.
    disconnect(p_button, SIGNAL(clicked()), receiver, SLOT(clickedBtn()));
    p_button->setCursor(p_flagActive ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (p_flagActive)
        connect(p_button, SIGNAL(clicked()), receiver, SLOT(clickedBtn()));
}
