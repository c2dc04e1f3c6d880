/*
 * Builds one clickable playlist row and fills it from a JSON record. The constructor lays out icon
 * and title inside a coloured inner widget; setData() then stores the record's values and
 * refreshes both labels. The row only keeps the values for its getters, and whoever listens to
 * clicked() decides what a click does.
 */
#include "home/playlistrowbtn.h"

#include "core/jsonutil.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

QString typeIconPath(const QString &p_type)
{
    if (p_type == "video")
        return ":/images/playlist/video_mini_play_ico.png";
    if (p_type == "youtube")
        return ":/images/playlist/tube_mini_play_ico.png";
    if (p_type == "bugs")
        return ":/images/playlist/bugs_mini_play_ico.png";
    if (p_type == "pod")
        return ":/images/playlist/pod_mini_play_ico.png";
    // "music" lands here too, as does an empty or unknown type, so a row always has an icon path.
    return ":/images/playlist/mus_mini_play_ico.png";
}

} // namespace

PlayListRowBtn::PlayListRowBtn(QWidget *parent)
    : QPushButton(parent)
{
    setFixedHeight(60);
    setCursor(Qt::PointingHandCursor);

    lb_icon = new QLabel();
    lb_icon->setObjectName("lb_icon");
    lb_icon->setFixedSize(30, 30);
    lb_icon->setStyleSheet("#lb_icon { background-color:#4C4C4C; }");
    lb_title = new QLabel();
    lb_title->setMaximumWidth(180);
    lb_title->setStyleSheet("font-size:14px;color:#E5E5E4;");

    auto *hl_row = new QHBoxLayout();
    hl_row->setContentsMargins(25, 15, 0, 15);
    hl_row->setSpacing(0);
    hl_row->setAlignment(Qt::AlignLeft);
    hl_row->addWidget(lb_icon);
    hl_row->addSpacing(10);
    hl_row->addWidget(lb_title, 1);

    // The inner widget carries the background. Its style is bound to the object name, so the
    // colour does not spread to the labels inside.
    auto *widget_total = new QWidget();
    widget_total->setObjectName("widget_total");
    widget_total->setStyleSheet("#widget_total { background-color:#171717; }");
    widget_total->setLayout(hl_row);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(widget_total);
    vl_total->addWidget(UiUtil::createLine("#252525", 2));
}

// Only keys present in the record are taken over; a missing one keeps its earlier value, so a
// partial record updates a row without clearing the rest.
void PlayListRowBtn::setData(QJsonObject p_data)
{
    if (p_data.contains("title"))
        title = JsonUtil::getString(p_data, "title");
    if (p_data.contains("type"))
        type = JsonUtil::getString(p_data, "type");
    if (p_data.contains("no"))
        no = JsonUtil::getInt(p_data, "no");
    if (p_data.contains("totalcount"))
        totalcount = JsonUtil::getInt(p_data, "totalcount");

    lb_icon->setPixmap(QPixmap(typeIconPath(type)));
    // The title is cut to the label's width at this moment, 180 at most. The title field keeps the
    // full text for getTitle().
    OutsideText::setLabel(lb_title, UiUtil::elidedText(title, lb_title->width(), lb_title->font()));
}
