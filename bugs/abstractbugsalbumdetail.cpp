/*
 * Runs the page of one record: activation empties the title, header and rows, then hands one
 * tagged client to the page's header and track requests. Replies are checked against that tag
 * before their tracks are kept. The click, menu and like handlers tell the header from the rows by
 * the two section numbers given to the constructor.
 */
#include "bugs/abstractbugsalbumdetail.h"

#include "bugs/procbugsapi.h"
#include "widget/outsidetext.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace bugs {

namespace {
const int DETAIL_PENDING_HEIGHT = 350;
const int DETAIL_HEADER_SPACING = 30;
} // namespace

AbstractBugsAlbumDetail::AbstractBugsAlbumDetail(int p_headerSection, int p_trackSection, QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent), section_header(p_headerSection), section_tracks(p_trackSection)
{
}

void AbstractBugsAlbumDetail::setUIControl_detail(AbstractImageDetailInfo *p_header,
                                                  tidal::AbstractTidalTrackDelegate *p_delegate)
{
    lb_title = addMainTitleLabel("Album Title");
    header = p_header;
    connect(header, &AbstractImageDetailInfo::signal_clicked, this, &AbstractBugsAlbumDetail::slot_detailInfo_btnClicked);
    box_contents->addWidget(header, 0, Qt::AlignTop);
    box_contents->addSpacing(DETAIL_HEADER_SPACING);
    connect(p_delegate, &tidal::AbstractTidalTrackDelegate::clicked, this,
            &AbstractBugsAlbumDetail::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(p_delegate);
    // A body built anew shows the record again.
    flagNeedReload = true;
}

void AbstractBugsAlbumDetail::setActivePage_bugs()
{
    // The gate comes first because a body it builds sets flagNeedReload; tested the other way
    // round, a rebuilt page could stay empty.
    if (!passLoginGate() || !flagNeedReload)
        return;
    flagNeedReload = false;
    // Dropped before the id is checked, so that even a page left without a record cannot receive
    // the tracks of the previous one.
    loadGuard.dropAll();
    OutsideText::setLabel(lb_title, recordTitle());
    clearHeader();
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    listWidget_track->clear();
    // Holds a fixed height for the list while it has no rows.
    listWidget_track->setFixedHeight(DETAIL_PENDING_HEIGHT);
    if (recordId() <= 0)
        return;

    ProcBugsAPI *proc = newBugsClient(section_tracks);
    loadGuard.tag(proc);
    loadHeader(proc);
    requestTracks(proc);
}

bool AbstractBugsAlbumDetail::isReplyOfCurrentRecord(QObject *p_sender) const
{
    return isReplyForBody(p_sender) && loadGuard.isCurrent(p_sender);
}

bool AbstractBugsAlbumDetail::takeTracks(QObject *p_sender, const QList<bugs::TrackItemData> &p_list,
                                         const QJsonArray &p_jsonArr)
{
    if (!isReplyOfCurrentRecord(p_sender))
        return false;
    // The array is replaced and the list appended to. Both are emptied at the start of a load, so
    // after its first reply an index means the same track in each.
    jsonArr_tracks = p_jsonArr;
    list_track.append(p_list);
    return true;
}

void AbstractBugsAlbumDetail::slot_clickedItemTrack_inList(int p_index,
                                                           tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    // sender() is the delegate only while its signal is being delivered, so this slot has to be
    // reached through a connection. A direct call finds no matching source and does nothing.
    auto *source = qobject_cast<tidal::AbstractTidalTrackDelegate *>(sender());
    if (source && source->getSection() == section_tracks)
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, section_tracks);
}

void AbstractBugsAlbumDetail::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                            int p_section)
{
    if (p_section == section_header)
        optMorePopup_header(p_clickMode);
    else if (p_section == section_tracks)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
}

void AbstractBugsAlbumDetail::updateFavorite_track(const ItemPositionData &p_position)
{
    if (p_position.section == section_tracks)
        applyLike_track(list_track, listWidget_track, p_position);
}

bool AbstractBugsAlbumDetail::showHeaderLike(const ItemPositionData &p_position, int p_id)
{
    // The ids are compared as text, since the position carries a string: p_id 4521 matches data_id
    // "4521". The section is tested too, because a track may have the same number as the record.
    if (p_position.section != section_header || QString::number(p_id) != p_position.data_id)
        return false;
    header->setFavorite(p_position.likes_yn);
    return true;
}

} // namespace bugs
