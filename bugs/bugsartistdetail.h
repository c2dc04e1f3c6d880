#pragma once
// One Bugs artist: the round header, the five most popular tracks, and
// rows of the artist's own albums and of joined or compilation albums,
// each with its "View All" page. Every visit loads the page anew; replies
// for an artist shown before are dropped.
#include "bugs/abstractbugssubwidget.h"
#include "core/stalereplyguard.h"

class ArtistImageDetailInfo;
class QHBoxLayout;
class QLabel;

namespace bugs {

class BugsTrackDelegate;

class BugsArtistDetail : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsArtistDetail(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage_bugs() override;

public slots:
    void slot_applyResult_artistInfo(bugs::ArtistItemData data_artist);
    void slot_applyResult_tracks(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_applyResult_albums(QList<bugs::AlbumItemData> list_album, bool flag_lastPage) override;
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_delegate() override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void setUIControl() override;
    void updateFavorite_track(const bugs::ItemPositionData &p_position) override;
    void updateFavorite_album(const bugs::ItemPositionData &p_position) override;
    void updateFavorite_artist(const bugs::ItemPositionData &p_position) override;

private:
    bool isReplyOfCurrentArtist(QObject *p_sender) const;
    // Section 3 own albums, 4 joined and compilations; null for another.
    QList<AlbumItemData> *albumsOf(int p_section);
    void movePage_albumAllView(const QString &p_filterOpt, const QString &p_title);

    ArtistItemData data_artist;
    QList<TrackItemData> list_track;
    QJsonArray jsonArr_tracks;
    QList<AlbumItemData> list_album_release;
    QList<AlbumItemData> list_album_joinCompil;
    StaleReplyGuard loadGuard;

    QLabel *lb_title = nullptr;
    ArtistImageDetailInfo *artistImageDetailInfo = nullptr;
    BugsTrackDelegate *delegate = nullptr;
    QListWidget *listWidget_track = nullptr;
    QHBoxLayout *hl_album_release = nullptr;
    QHBoxLayout *hl_album_joinCompil = nullptr;
};

} // namespace bugs
