#pragma once
// One TIDAL artist: the header (round portrait, name, biography), the top
// tracks, albums, videos and related artists, each with "View All" to the
// paged list. Every answer belongs to the artist it was asked for: what the
// previous artist still sends after another one was opened is dropped.
#include "tidal/abstracttidalsubwidget.h"

class ArtistImageDetailInfo;
class QHBoxLayout;
class QLabel;
class QListWidget;

namespace tidal {

class TidalArtistDetail : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalArtistDetail(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage() override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_applyResult_tracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_applyResult_albums(QList<tidal::AlbumItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_applyResult_artists(QList<tidal::ArtistItemData> p_list, bool p_lastPage) override;
    void slot_applyResult_videos(QList<tidal::VideoItemData> p_list, bool p_lastPage) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

    void slot_applyResult_artist_bioText(QString bioText);
    void slot_applyResult_artistInfo(tidal::ArtistItemData data_artist);
    void slot_tidal_completeReq_listAll_myFavoritesIds(QJsonObject p_jsonObj);

protected:
    // "View All" of the related artists; the page base offers no such move.
    void movePage_artistAllView(const PageParam &p_param);

private:
    void setUIControl();
    void addViewAllRow(const QString &p_title, int p_btnId);
    void clearResults();
    ProcCommon *newFavoriteIdsClient();

    ArtistItemData data_artist;
    QString bioText;
    // The member's favourite artist ids as last read: the artist record may
    // arrive after them and redraw the header.
    QList<QVariant> favoriteArtistIds;
    bool flagFavoriteIdsRead = false;
    QString path_topTracks;
    QString path_albums;
    QString path_videos;
    QString path_related;

    QJsonArray jsonArr_tracks;
    QList<TrackItemData> list_track;
    QList<AlbumItemData> list_album;
    QList<VideoItemData> list_video;
    QList<ArtistItemData> list_artist;

    QLabel *label_title = nullptr;
    ArtistImageDetailInfo *artistImageDetailInfo = nullptr;
    QListWidget *listWidget_track = nullptr;
    QHBoxLayout *hl_albums = nullptr;
    QHBoxLayout *hl_videos = nullptr;
    QHBoxLayout *hl_artists = nullptr;
};

} // namespace tidal
