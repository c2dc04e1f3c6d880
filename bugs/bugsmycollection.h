#pragma once
// The member's own corner of the Bugs section, on one scrolling page:
// "Favorite music" (liked tracks as tiles), "Recently played song" and
// "Mostly played song" (five rows each) and "My album" (the member's
// playlists as tiles). Every show empties and reloads each section whose
// request is not still out; a section still waiting keeps what it shows
// and is not asked again. A reply of an earlier body is dropped, so no
// section is ever filled twice.
#include "bugs/abstractbugssubwidget.h"
#include "core/stalereplyguard.h"

class FlowLayout;
class QHBoxLayout;

namespace bugs {

class BugsTrackDelegate;

class BugsMyCollection : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsMyCollection(QWidget *parent = nullptr);

    void setActivePage_bugs() override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_applyResult_tracks(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_applyResult_my_albums(QList<bugs::MyAlbumItemData> list_my_album, bool flag_lastPage) override;
    void slot_clickedItemTrackSqure(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_delegate() override;
    void slot_clickedItemMyAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void setUIControl() override;
    void updateFavorite_track(const bugs::ItemPositionData &p_position) override;

private:
    // Sections 1 to 3: one page of tracks each.
    struct TrackSection {
        QString subPath;
        int size = 0;
        QList<TrackItemData> list;
        QJsonArray jsonArr;
        StaleReplyGuard guard;
        bool flagReqRunning = false;
        QHBoxLayout *strip = nullptr;  // section 1's tiles
        QListWidget *rows = nullptr;   // the rows of sections 2 and 3
    };
    TrackSection *trackSection(int p_section);
    void requestTracks(int p_section);
    void requestMyAlbums();
    // The section's reply, when it is the one the section waits for.
    bool isCurrentReply(const StaleReplyGuard &p_guard) const;

    TrackSection tracks[3];

    // Section 4: "My album".
    QList<MyAlbumItemData> list_myAlbum;
    StaleReplyGuard guard_myAlbum;
    bool flagReqRunning_myAlbum = false;
    FlowLayout *flow_myAlbum = nullptr;
};

} // namespace bugs
