#pragma once
// One Qobuz artist: the header (portrait, name, biography, favourite mark),
// then the tracks the artist appears on, the latest release, the other
// releases and similar artists, each with "View All" to its whole list. The
// router hands it an artist's own JSON form, the id alone being enough; an
// artist already shown only has its favourite mark asked again.
#include "qobuz/abstractqobuzsubwidget.h"

class ArtistImageDetailInfo;
class QHBoxLayout;
class QLabel;
class QListWidget;

namespace qobuz {

class QobuzTrackDelegate;

class QobuzArtistDetail : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    // Sections the tiles, rows and menus report.
    enum Section {
        Section_Appearson = 1,
        Section_Release = 2,
        Section_LastRelease = 3,
        Section_Similar = 4,
        Section_Artist = 14,
    };

    explicit QobuzArtistDetail(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage() override;

public slots:
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode clickMode) override;
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_clickedItemTrack_inList(int index, tidal::AbstractTidalTrackDelegate::ClickMode clickMode) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode clickMode) override;
    void slot_clickedItemArtist(tidal::AbstractItem::ClickMode clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;

    void slot_applyResult_artistInfo(qobuz::ArtistItemData data_artist);
    void slot_qobuz_completeReq_listAll_myFavoritesIds(QJsonObject jsonObj);
    void slot_applyResult_appearson(QList<qobuz::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                    bool flag_lastPage);
    void slot_applyResult_lastrelease(QList<qobuz::AlbumItemData> list_album, QJsonArray jsonArr_dataToPlay,
                                      bool flag_lastPage);
    void slot_applyResult_albums(QList<qobuz::AlbumItemData> list_album, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_applyResult_artists(QList<qobuz::ArtistItemData> list_artist, bool flag_lastPage) override;

protected:
    void proc_favoriteToggled(const QString &p_type, const QString &p_id, const QJsonObject &p_reply) override;

private:
    void clearSections();
    void requestFavoriteStatus(ProcCommon *p_proc);
    void showFavorite(bool p_flagFavorite);
    const QList<AlbumItemData> &albumsOf(int p_section) const;

    ArtistItemData data_artist;
    QString path_appearson;
    QString path_albums;
    QString path_similar;
    QList<TrackItemData> list_track;
    QJsonArray jsonArr_dataToPlay;
    QList<AlbumItemData> list_lastRelease;
    QList<AlbumItemData> list_album;
    QList<ArtistItemData> list_similar;
    bool flagFavorite = false;

    QLabel *label_mainTitle = nullptr;
    ArtistImageDetailInfo *artistImageDetailInfo = nullptr;
    QobuzTrackDelegate *delegate = nullptr;
    QListWidget *listWidget_track = nullptr;
    QHBoxLayout *hl_lastRelease = nullptr;
    QHBoxLayout *hl_albums = nullptr;
    QHBoxLayout *hl_similar = nullptr;
};

} // namespace qobuz
