/*
 * Fills the header of an album page and adds a line with track count and total time, and a row of
 * tag buttons, to the base class's text column. initView() empties the header,
 * setData_fromBugsData() fills in the album, and setTrackCountTime() adds the totals from the
 * track list, which arrives by a separate call. The ids in list_tag_id record which tags the
 * buttons stand for.
 */
#include "widget/pdalbumimagedetailinfo.h"

#include "service/records/bugs/pd_albumitemdata.h"
#include "service/records/bugs/trackitemdata.h"
#include "widget/elidedlabel.h"
#include "widget/outsidetext.h"
#include "widget/taglistwidget.h"
#include "widget/uiutil.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace bugs {

PDAlbumImageDetailInfo::PDAlbumImageDetailInfo(QWidget *parent)
    : AbstractImageDetailInfo(parent)
{
    setImageSizeRadius(300, 300, 4);
    btn_addCollect->hide();

    lb_info = new QLabel();
    lb_info->setStyleSheet("color:#777777; font-size:16px;");
    lb_info->setContentsMargins(30, 5, 0, 10);
    tagList = new TagListWidget();
    tagList->setContentsMargins(30, 0, 0, 0);
    tagList->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    connect(tagList, &TagListWidget::signal_clickedTags, this, &PDAlbumImageDetailInfo::slot_tagBtnClicked);
    // Title, description, curator, then the count and the tags.
    vl_text->insertWidget(3, lb_info, 1, Qt::AlignLeft | Qt::AlignBottom);
    vl_text->insertWidget(4, tagList, 1, Qt::AlignBottom);

    // Has to come after the label and the tag list are made, since it clears both. Called from a
    // constructor, it runs this class's version.
    initView();
}

void PDAlbumImageDetailInfo::initView()
{
    // The base reset goes first, so the hiding below has the last word.
    AbstractImageDetailInfo::initView();
    btn_addCollect->hide();
    lb_description->hide();
    lb_artist->hide();
    // Emptied together with the buttons: if the old ids stayed, the same album set again would
    // count as unchanged and get no tags.
    list_tag_id.clear();
    lb_info->clear();
    tagList->clearTags();
}

void PDAlbumImageDetailInfo::setData_fromBugsData(const bugs::PD_AlbumItemData &p_data)
{
    lb_title->show();
    lb_owner->show();
    setImage(p_data.image);
    OutsideText::setLabel(lb_title, p_data.title);
    OutsideText::setLabel(lb_owner, p_data.pd_nickname);
    widget_spacer->setFixedHeight(30);
    itemId = p_data.es_album_id;
    setFavorite(p_data.likes_yn);
    btn_addCollect->hide();
    // The same tags again keep their buttons.
    if (list_tag_id != p_data.list_tag_id) {
        list_tag_id = p_data.list_tag_id;
        tagList->clearTags();
        tagList->setTagList(p_data.list_tag_nm);
    }
}

int PDAlbumImageDetailInfo::parseLength(const QString &p_len)
{
    const QStringList parts = p_len.trimmed().split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return 0;
    int seconds = 0;
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts.at(i).toInt(&ok);
        // Seconds, and minutes after hours, run to 59.
        if (!ok || value < 0 || (i > 0 && (parts.at(i).size() != 2 || value > 59)))
            return 0;
        // Each further part moves the sum up by a factor of 60: "1:02:03" gives 1, 62, 3723. The
        // first part has no upper limit, so "75:10" gives 4510, while "3:5" gives 0 because later
        // parts need two digits.
        seconds = seconds * 60 + value;
    }
    return seconds;
}

QString PDAlbumImageDetailInfo::formatTotalTime(int p_seconds)
{
    return UiUtil::formatDurationShort(p_seconds);
}

void PDAlbumImageDetailInfo::setTrackCountTime(const QList<bugs::TrackItemData> &p_tracks)
{
    if (p_tracks.isEmpty()) {
        lb_info->hide();
        return;
    }
    int total = 0;
    // A length that does not parse adds 0, yet its track is still counted. Tracks of "3:20" and
    // "4:05" add 200 and 245 to a total of 445 seconds.
    for (const bugs::TrackItemData &track : p_tracks)
        total += parseLength(track.len);
    lb_info->setText(QStringLiteral("총 %1개 트랙 · %2").arg(p_tracks.size()).arg(formatTotalTime(total)));
    lb_info->show();
}

} // namespace bugs
