#pragma once
// One Bugs music-PD album: its header (cover, title, curator, like and
// "more" buttons, the play row, the track count and time, the tags as
// buttons) above its tracks. Another PD album loads anew; the same one
// again keeps what is shown. Replies of an earlier PD album are dropped.
#include "bugs/abstractbugssubwidget.h"
#include "core/stalereplyguard.h"

class QLabel;

namespace bugs {

class BugsTrackDelegate;
class PDAlbumImageDetailInfo;

class BugsPDAlbumDetail : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsPDAlbumDetail(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage_bugs() override;

public slots:
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_clickMode) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_applyResult_tracks(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_thumbnailDownloaded_fotListWidget_delegate() override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

private slots:
    void slot_applyResult_pd_albumInfo(bugs::PD_AlbumItemData data_pd_album);
    void slot_pdAlbumInfo_tagBtnClicked(int index_tag);

protected:
    void setUIControl() override;
    void updateFavorite_track(const bugs::ItemPositionData &p_position) override;
    void updateFavorite_pd_album(const bugs::ItemPositionData &p_position) override;

private:
    bool isReplyOfCurrentPDAlbum(QObject *p_sender) const;

    PD_AlbumItemData data_pdAlbum;
    QList<TrackItemData> list_track;
    QJsonArray jsonArr_tracks;
    StaleReplyGuard loadGuard;

    QLabel *lb_title = nullptr;
    PDAlbumImageDetailInfo *pdAlbumImageDetailInfo = nullptr;
    BugsTrackDelegate *delegate = nullptr;
    QListWidget *listWidget_track = nullptr;
};

} // namespace bugs
