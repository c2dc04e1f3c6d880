#pragma once
// The tracks of one of the member's own Bugs playlists (a tile of "My
// album"): its title, "Play all" and the rows, 30 a request as the wheel
// turns. Every show loads the playlist handed over from its first page;
// replies for an earlier playlist or show are dropped.
#include "bugs/abstractbugstracklistall.h"

namespace bugs {

class BugsMyAlbumDetail : public AbstractBugsTrackListAll {
    Q_OBJECT
public:
    explicit BugsMyAlbumDetail(QWidget *parent = nullptr);

    // The playlist's own JSON {"playlist_id", "title", "image", "track_count"}.
    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage_bugs() override;

    const MyAlbumItemData &playlist() const { return data_myAlbum; }

public slots:
    void slot_btnClicked_playAll() override;
    void slot_btnClicked_playShuffle() override;

protected:
    void setUIControl() override;
    void sendPage(ProcBugsAPI *p_client, int p_page) override;

private:
    MyAlbumItemData data_myAlbum;
};

} // namespace bugs
