#pragma once
// One Bugs album: a header with cover, title, artists, like and "more"
// buttons and either the play row or the rights notice, above the album's
// tracks. Another album loads anew; the same album again keeps what is
// shown. Replies of an earlier album are dropped.
#include "bugs/abstractbugsalbumdetail.h"

class AlbumImageDetailInfo;

namespace bugs {

class BugsAlbumDetail : public AbstractBugsAlbumDetail {
    Q_OBJECT
public:
    explicit BugsAlbumDetail(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;

    AlbumItemData albumShown() const { return data_album; }

public slots:
    void slot_applyResult_albumInfo(bugs::AlbumItemData data_album);
    void slot_applyResult_tracks(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_clickMode) override;

protected:
    void setUIControl() override;
    void updateFavorite_album(const bugs::ItemPositionData &p_position) override;

    int recordId() const override { return data_album.album_id; }
    QString recordTitle() const override { return data_album.title; }
    void clearHeader() override;
    void loadHeader(ProcBugsAPI *p_client) override;
    void requestTracks(ProcBugsAPI *p_client) override;
    void optMorePopup_header(OptMoreTypes::ClickMode p_clickMode) override;

private:
    AlbumItemData data_album;
    AlbumImageDetailInfo *albumImageDetailInfo = nullptr;
};

} // namespace bugs
