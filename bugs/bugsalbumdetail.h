#pragma once
// One Bugs album: a header with cover, title, artists, like and "more"
// buttons and either the play row or the rights notice, above the album's
// tracks. Another album loads anew; the same album again keeps what is
// shown. Replies of an earlier album are dropped.
#include "bugs/abstractbugssubwidget.h"
#include "core/stalereplyguard.h"

class AlbumImageDetailInfo;
class QLabel;

namespace bugs {

class BugsAlbumTrackDelegate;

class BugsAlbumDetail : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsAlbumDetail(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage_bugs() override;

    AlbumItemData albumShown() const { return data_album; }

public slots:
    void slot_applyResult_albumInfo(bugs::AlbumItemData data_album);
    void slot_applyResult_tracks(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_clickMode) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void setUIControl() override;
    void updateFavorite_track(const bugs::ItemPositionData &p_position) override;
    void updateFavorite_album(const bugs::ItemPositionData &p_position) override;

private:
    bool isReplyOfCurrentAlbum(QObject *p_sender) const;

    AlbumItemData data_album;
    QList<TrackItemData> list_track;
    QJsonArray jsonArr_tracks;
    StaleReplyGuard loadGuard;

    QLabel *lb_title = nullptr;
    AlbumImageDetailInfo *albumImageDetailInfo = nullptr;
    BugsAlbumTrackDelegate *delegate = nullptr;
    QListWidget *listWidget_track = nullptr;
};

} // namespace bugs
