#pragma once
// One Bugs music-PD album: its header (cover, title, curator, like and
// "more" buttons, the play row, the track count and time, the tags as
// buttons) above its tracks. Another PD album loads anew; the same one
// again keeps what is shown. Replies of an earlier PD album are dropped.
#include "bugs/abstractbugsalbumdetail.h"

namespace bugs {

class PDAlbumImageDetailInfo;

class BugsPDAlbumDetail : public AbstractBugsAlbumDetail {
    Q_OBJECT
public:
    explicit BugsPDAlbumDetail(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;

public slots:
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_clickMode) override;
    void slot_applyResult_tracks(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_thumbnailDownloaded_fotListWidget_delegate() override;

private slots:
    void slot_applyResult_pd_albumInfo(bugs::PD_AlbumItemData data_pd_album);
    void slot_pdAlbumInfo_tagBtnClicked(int index_tag);

protected:
    void setUIControl() override;
    void updateFavorite_pd_album(const bugs::ItemPositionData &p_position) override;

    int recordId() const override { return data_pdAlbum.es_album_id; }
    QString recordTitle() const override { return data_pdAlbum.title; }
    void clearHeader() override;
    void loadHeader(ProcBugsAPI *p_client) override;
    void requestTracks(ProcBugsAPI *p_client) override;
    void optMorePopup_header(OptMoreTypes::ClickMode p_clickMode) override;

private:
    PD_AlbumItemData data_pdAlbum;
    PDAlbumImageDetailInfo *pdAlbumImageDetailInfo = nullptr;
};

} // namespace bugs
