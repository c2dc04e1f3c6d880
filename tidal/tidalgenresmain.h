#pragma once
// One TIDAL genre: its playlists, new tracks and new albums, each with
// "View All". Page data {"name", "path"}; another path reloads all three,
// and replies still coming for the genre before are dropped.
#include "tidal/abstracttidalsubwidget.h"

class QHBoxLayout;
class QLabel;
class QListWidget;

namespace tidal {

class TidalGenresMain : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalGenresMain(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage() override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;
    void slot_applyResult_playlists(QList<tidal::PlaylistItemData> p_list, QJsonArray p_jsonArr,
                                    bool p_lastPage) override;
    void slot_applyResult_tracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_applyResult_albums(QList<tidal::AlbumItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;

private:
    // p_kind of the genre ("genres/<path>/p_kind"); empty without a usable path.
    QString genrePath(const QString &p_kind) const;

    QString genrePathRaw;
    QString genreSegment;
    QLabel *label_title = nullptr;
    QHBoxLayout *hl_playlists = nullptr;
    QHBoxLayout *hl_albums = nullptr;
    QListWidget *listWidget_track = nullptr;
    QList<PlaylistItemData> list_playlist;
    QList<TrackItemData> list_track;
    QJsonArray jsonArr_tracks;
    QList<AlbumItemData> list_album;
};

} // namespace tidal
