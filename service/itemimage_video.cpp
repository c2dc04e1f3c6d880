/*
 * Lays a running-time badge over a video cover: a dimmed black label and a separate text label,
 * both children of the image label and shown or hidden together. setDuration turns seconds into
 * text and hands it to setDurationText, where an empty text hides both labels.
 */
#include "service/itemimage_video.h"

#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>

namespace tidal {

namespace {

constexpr int BADGE_WIDTH = 80;
constexpr int BADGE_HEIGHT = 30;

} // namespace

ItemImage_Video::ItemImage_Video(int width, int height, QWidget *parent)
    : AbstractItemImage(parent)
{
    setUIControl(width, height, 3);
    // The badge is placed from image_height and image_cornerRadius, so the size call stays ahead
    // of it.
    setUI_durationLabel();
    setUsePlaylistBackground(false);
    setUseBtn_favorite(false);
    setUseHover(true);
    setImage(QString());
}

QString ItemImage_Video::getImagePath_default()
{
    return QStringLiteral(":images/def_tube_340.png");
}

void ItemImage_Video::setUI_durationLabel()
{
    label_durationBG = new QLabel(label_image);
    // Lower-left corner: on an image 180 high the badge starts at y = 150 and ends at the bottom
    // edge.
    label_durationBG->setGeometry(0, image_height - BADGE_HEIGHT, BADGE_WIDTH, BADGE_HEIGHT);
    label_durationBG->setStyleSheet(
        QString("background-color:#000000; border-bottom-left-radius:%1px;").arg(image_cornerRadius));
    // The effect dims its whole widget, so the text sits in a sibling label and stays fully
    // opaque.
    auto *opacity = new QGraphicsOpacityEffect(label_durationBG);
    opacity->setOpacity(0.6);
    label_durationBG->setGraphicsEffect(opacity);
    label_durationBG->hide();

    label_duration = new QLabel(label_image);
    label_duration->setGeometry(label_durationBG->geometry());
    label_duration->setAlignment(Qt::AlignCenter);
    label_duration->setStyleSheet("background-color:transparent; color:#ffffff; font-size:18px;");
    label_duration->hide();
    widget_hover->raise(); // the buttons stay clickable over the badge
}

void ItemImage_Video::setDuration(int p_seconds)
{
    // Hours are kept: a long concert reads "1:02:05", not "2:05".
    setDurationText(p_seconds >= 1 ? UiUtil::formatDurationShort(p_seconds) : QString());
}

void ItemImage_Video::setDurationText(const QString &p_text)
{
    const bool flagShow = !p_text.isEmpty();
    label_durationBG->setVisible(flagShow);
    label_duration->setVisible(flagShow);
    OutsideText::setLabel(label_duration, p_text);
}

} // namespace tidal
