#pragma once
// The Qobuz home tab: new album releases and the editors' playlists, each a
// row with "View All" to its whole list. Both rows are asked for on the
// first visit and kept for the page's life; a row that came back empty or
// failed is asked again a bounded number of times.
#include "qobuz/abstractqobuzsubwidget.h"
#include "qobuz/sectionretries.h"

#include <QMutex>

class QHBoxLayout;

namespace qobuz {

class QobuzHome : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzHome(QWidget *parent = nullptr);

    void setActivePage() override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode clickMode) override;
    void slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;
    void slot_applyResult_albums_suggested(QList<qobuz::AlbumItemData> list_album, QJsonArray jsonArr_dataToPlay,
                                           bool flag_lastPage);
    void slot_applyResult_playlists_master(QList<qobuz::PlaylistItemData> list_playlist,
                                           QJsonArray jsonArr_dataToPlay, bool flag_lastPage);

private:
    void requestAlbums();
    void requestPlaylists();

    QMutex mutex;
    bool flagLoaded = false;
    SectionRetries retries;
    QList<AlbumItemData> list_album;
    QList<PlaylistItemData> list_playlist;
    QHBoxLayout *hl_albums = nullptr;
    QHBoxLayout *hl_playlists = nullptr;
};

} // namespace qobuz
