#pragma once
// What the NEW, TIDAL Rising and TOP pages share: a few featured tracks and
// albums of their paths, each list with "View All" to the whole of it. The
// lists are asked for on the first visit, and again on a later visit when
// one of them failed or came back empty; a good load is kept for the life
// of the page.
#include "tidal/abstracttidalsubwidget.h"

class QHBoxLayout;
class QListWidget;

namespace tidal {

class AbstractTidalFeaturedMain : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    void setActivePage() override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_applyResult_tracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_applyResult_albums(QList<tidal::AlbumItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    // What one member of the family shows.
    struct FeaturedPaths {
        QString pageTitle;
        QString albumsPath;
        QString tracksPath;
        // The "View All" titles begin with the page title ("TOP - New Albums").
        bool flagTitledByPage;
    };

    AbstractTidalFeaturedMain(const FeaturedPaths &p_paths, QWidget *parent);

    bool flagNeedFirstLoad = true;
    QJsonArray jsonArr_tracks;
    QList<TrackItemData> list_track;
    QList<AlbumItemData> list_album;

private:
    QString viewAllTitle(const QString &p_sectionTitle) const;

    FeaturedPaths paths;
    QListWidget *listWidget_track = nullptr;
    QHBoxLayout *hl_albums = nullptr;
};

} // namespace tidal
