#pragma once
// The Qobuz new page: the first new tracks and albums, each with "View
// All", loaded on the first visit only. The top page is the same page on
// the top lists.
#include "qobuz/abstractqobuzsubwidget.h"

class QHBoxLayout;

namespace qobuz {

class QobuzNewMain : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzNewMain(QWidget *parent = nullptr);

    void setActivePage() override;

public slots:
    void slot_applyResult_albums(QList<qobuz::AlbumItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_applyResult_tracks(QList<qobuz::TrackItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    // p_listName: "new" or "top", the lists below "featured/".
    QobuzNewMain(const QString &p_mainTitle, const QString &p_listName, QWidget *parent);

private:
    QString viewAllTitle(const QString &p_sectionTitle) const;

    QString mainTitle;
    QString path_albums;
    QString path_tracks;
    bool flagLoaded = false;
    QHBoxLayout *hl_albums = nullptr;
    QListWidget *listWidget_track = nullptr;
    QList<AlbumItemData> list_album;
    QList<TrackItemData> list_track;
    QJsonArray jsonArr_dataToPlay;
};

} // namespace qobuz
