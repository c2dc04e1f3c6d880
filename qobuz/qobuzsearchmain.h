#pragma once
// The Qobuz search results of a word: the first artists, albums, tracks
// and playlists, each with "View All" to its whole list. A new word drops
// the replies still coming for the earlier one; the same word sends nothing.
#include "qobuz/abstractqobuzsubwidget.h"

class QHBoxLayout;
class QLabel;

namespace qobuz {

class QobuzSearchMain : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzSearchMain(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage() override;

public slots:
    void slot_applyResult_artists(QList<qobuz::ArtistItemData> p_list, bool p_lastPage) override;
    void slot_applyResult_albums(QList<qobuz::AlbumItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_applyResult_tracks(QList<qobuz::TrackItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_applyResult_playlists(QList<qobuz::PlaylistItemData> p_list, QJsonArray p_jsonArr,
                                    bool p_lastPage) override;
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

private:
    QString search_word;
    bool flagHasWord = false;
    QLabel *label_title = nullptr;
    QHBoxLayout *hl_artists = nullptr;
    QHBoxLayout *hl_albums = nullptr;
    QHBoxLayout *hl_playlists = nullptr;
    QListWidget *listWidget_track = nullptr;
    QList<ArtistItemData> list_artist;
    QList<AlbumItemData> list_album;
    QList<TrackItemData> list_track;
    QList<PlaylistItemData> list_playlist;
    QJsonArray jsonArr_dataToPlay;
};

} // namespace qobuz
