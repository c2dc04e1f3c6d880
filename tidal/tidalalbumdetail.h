#pragma once
// One TIDAL album: a title line, the album header (cover, title, artists,
// buttons) and the album's track rows, fetched in one request. The section
// router hands it an album's own JSON form and then shows it.
#include "tidal/abstracttidalsubwidget.h"
#include "service/records/tidal/albumitemdata.h"
#include "service/records/tidal/trackitemdata.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

class AlbumImageDetailInfo;
class QLabel;
class QListWidget;

namespace tidal {

class TidalAlbumTrackDelegate;

class TidalAlbumDetail : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    // Sections of the page's "more" menus.
    enum Section { Section_Tracks = 1, Section_Album = 2 };

    explicit TidalAlbumDetail(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage() override;

public slots:
    void slot_applyResult_tracks(QList<tidal::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_clickedItemTrack_inList(int index, tidal::AbstractTidalTrackDelegate::ClickMode clickMode) override;
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;
    void slot_applyResult_albumInfo(tidal::AlbumItemData data_album);
    void slot_tidal_completeReq_listAll_myFavoritesIds(QJsonObject jsonObj);

private:
    void clearTrackList();
    void requestFavoriteIds(ProcCommon *p_proc);

    AlbumItemData data_album;
    QJsonArray jsonArr_tracks;
    QList<TrackItemData> list_track;

    QLabel *label_mainTitle = nullptr;
    AlbumImageDetailInfo *albumImageDetailInfo = nullptr;
    TidalAlbumTrackDelegate *delegate = nullptr;
    QListWidget *listWidget_track = nullptr;
};

} // namespace tidal
