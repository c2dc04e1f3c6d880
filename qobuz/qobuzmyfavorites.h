#pragma once
// The user's Qobuz favourites in brief: the ten newest albums and artists
// and the five newest tracks, each with "View All" to the full list. Filled
// by the first activation only; the section keeps the page, so later
// changes show in a new section.
#include "qobuz/abstractqobuzsubwidget.h"

class QHBoxLayout;
class QListWidget;

namespace qobuz {

class QobuzTrackDelegate;

class QobuzMyFavorites : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    // Sections of the tiles, rows and menus.
    enum Section { Section_Albums = 1, Section_Artists = 2, Section_Tracks = 3 };

    explicit QobuzMyFavorites(QWidget *parent = nullptr);

    void setActivePage() override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;
    void slot_applyResult_tracks(QList<qobuz::TrackItemData> list_data, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode clickMode) override;
    void slot_clickedItemArtist(tidal::AbstractItem::ClickMode clickMode) override;
    void slot_clickedItemTrack_inList(int index, tidal::AbstractTidalTrackDelegate::ClickMode clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;
    void slot_applyResult_release(QList<qobuz::AlbumItemData> list_data, QJsonArray jsonArr, bool flag_lastPage);
    void slot_applyResult_artist(QList<qobuz::ArtistItemData> list_data, bool flag_lastPage);

private:
    bool flag_loaded = false;
    QList<AlbumItemData> list_album;
    QList<ArtistItemData> list_artist;
    QList<TrackItemData> list_track;
    QJsonArray jsonArr_tracks;

    QHBoxLayout *hl_albums = nullptr;
    QHBoxLayout *hl_artists = nullptr;
    QobuzTrackDelegate *delegate_track = nullptr;
    QListWidget *listWidget_track = nullptr;
};

} // namespace qobuz
