#pragma once
// One Qobuz album: a title line, the album header (cover, title, artists,
// favourite mark, buttons) and the album's track rows. The router hands it
// an album's own JSON form, the id alone being enough; an album already
// shown only has its favourite mark asked again.
#include "qobuz/abstractqobuzsubwidget.h"

class AlbumImageDetailInfo;
class QLabel;
class QListWidget;

namespace qobuz {

class QobuzAlbumTrackDelegate;

class QobuzAlbumDetail : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    // Sections of the page's "more" menus.
    enum Section { Section_Tracks = 1, Section_Album = 2 };

    explicit QobuzAlbumDetail(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage() override;

public slots:
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode clickMode) override;
    void slot_clickedItemTrack_inList(int index, tidal::AbstractTidalTrackDelegate::ClickMode clickMode) override;
    void slot_applyResult_tracks(QList<qobuz::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_applyResult_albumInfo(qobuz::AlbumItemData data_album);
    void slot_qobuz_completeReq_listAll_myFavoritesIds(QJsonObject jsonObj);
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;

protected:
    void proc_favoriteToggled(const QString &p_type, const QString &p_id, const QJsonObject &p_reply) override;

private:
    void clearTrackList();
    void requestFavoriteStatus(ProcCommon *p_proc);
    void showFavorite(bool p_flagFavorite);

    AlbumItemData data_album;
    QList<TrackItemData> list_track;
    QJsonArray jsonArr_dataToPlay;
    bool flagFavorite = false;

    QLabel *label_mainTitle = nullptr;
    AlbumImageDetailInfo *albumImageDetailInfo = nullptr;
    QobuzAlbumTrackDelegate *delegate = nullptr;
    QListWidget *listWidget_track = nullptr;
};

} // namespace qobuz
