#pragma once
// Base of the Bugs pages of one album-like record (an album, a music-PD
// album): a title, the record's header, then its tracks as rows. Another
// record loads anew, the same one again keeps what is shown; replies of an
// earlier record or body are dropped. The base runs the load and answers
// the rows' clicks, "more" menus and likes; pages give the header, the
// requests and what the header's own buttons do.
#include "bugs/abstractbugssubwidget.h"
#include "core/stalereplyguard.h"

class QLabel;

namespace bugs {

class AbstractBugsAlbumDetail : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    void setActivePage_bugs() override;

public slots:
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    // The header's "more" menu and likes carry p_headerSection, the rows
    // p_trackSection.
    AbstractBugsAlbumDetail(int p_headerSection, int p_trackSection, QWidget *parent);

    // ---- what a page gives --------------------------------------------------
    // The shown record's id (nothing is loaded for one <= 0) and title.
    virtual int recordId() const = 0;
    virtual QString recordTitle() const = 0;
    // The header emptied for a new record.
    virtual void clearHeader() = 0;
    // The header filled from the record held, or its request on p_client.
    virtual void loadHeader(ProcBugsAPI *p_client) = 0;
    // The request of the record's tracks on p_client.
    virtual void requestTracks(ProcBugsAPI *p_client) = 0;
    // A choice of the header's "more" menu.
    virtual void optMorePopup_header(OptMoreTypes::ClickMode p_clickMode) = 0;

    // The body, from the page's setUIControl: the title, p_header (its
    // clicks to slot_detailInfo_btnClicked) and the rows of p_delegate.
    void setUIControl_detail(AbstractImageDetailInfo *p_header, tidal::AbstractTidalTrackDelegate *p_delegate);

    bool isReplyOfCurrentRecord(QObject *p_sender) const;
    // Keeps the tracks of a reply of the current record; false for another.
    bool takeTracks(QObject *p_sender, const QList<bugs::TrackItemData> &p_list, const QJsonArray &p_jsonArr);
    // True for a like of the shown record, which the header then shows.
    bool showHeaderLike(const bugs::ItemPositionData &p_position, int p_id);

    void updateFavorite_track(const bugs::ItemPositionData &p_position) override;

    const int section_header;
    const int section_tracks;
    QList<TrackItemData> list_track;
    QJsonArray jsonArr_tracks;
    QLabel *lb_title = nullptr;
    QListWidget *listWidget_track = nullptr;

private:
    AbstractImageDetailInfo *header = nullptr;
    StaleReplyGuard loadGuard;
};

} // namespace bugs
