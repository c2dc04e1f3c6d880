#pragma once
// One TIDAL playlist the member did not create: a title line, the playlist
// header and its tracks, loaded in chunks of at most 99 as the user turns
// the wheel down. The section router hands it a playlist's own JSON form and
// then shows it.
#include "tidal/abstracttidalsubwidget.h"
#include "service/records/tidal/playlistitemdata.h"
#include "service/records/tidal/trackitemdata.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

class PlaylistImageDetailInfo;
class QLabel;
class QListWidget;

namespace tidal {

class TidalTrackDelegate;

class TidalPlaylistDetail : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    // Sections of the page's "more" menus.
    enum Section { Section_Playlist = 1, Section_Tracks = 2 };

    explicit TidalPlaylistDetail(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage() override;
    // The next chunk, unless one is on its way or the last has arrived.
    void request_nextPage();
    // The playlist p_uuid was edited: its page reads it again when opened
    // next, even when it showed that playlist last.
    static void markPlaylistEdited(const QString &p_uuid);

public slots:
    void slot_applyResult_items_of_playlist(QList<tidal::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                            bool flag_lastPage) override;
    void slot_clickedItemTrack_inList(int index, tidal::AbstractTidalTrackDelegate::ClickMode clickMode) override;
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;
    void slot_tidal_completeReq_listAll_myFavoritesIds(QJsonObject jsonObj);

protected:
    // The member's own playlist: rows without buttons, the header in its
    // own-playlist form, and no favourite mark to fetch.
    enum Ownership { OtherPlaylist, OwnPlaylist };
    TidalPlaylistDetail(Ownership p_ownership, QWidget *parent);

    void proc_wheelEvent_down() override;
    const PlaylistItemData &playlist() const { return data_playlist; }

private:
    void clearTrackList();

    Ownership ownership = OtherPlaylist;
    bool flagReqMore = false;
    bool flag_lastPage = false;
    PlaylistItemData data_playlist;
    QJsonArray jsonArr_tracks;
    QList<TrackItemData> list_track;

    QLabel *label_mainTitle = nullptr;
    PlaylistImageDetailInfo *playlistImageDetailInfo = nullptr;
    TidalTrackDelegate *delegate = nullptr;
    QListWidget *listWidget_track = nullptr;
};

} // namespace tidal
