#pragma once
// The member's TIDAL favourite tracks in full, as rows, sorted by date
// added or by name. A row plays the list as it is shown now.
#include "tidal/abstracttidalmylistall.h"

#include <QJsonArray>

class QListWidget;

namespace tidal {

class TidalTrackDelegate;

class TidalMyTrackAll : public AbstractTidalMyListAll {
    Q_OBJECT
public:
    explicit TidalMyTrackAll(QWidget *parent = nullptr);

public slots:
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;
    void slot_applyResult_myFavoriteTracks(QList<tidal::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                           bool flag_lastPage) override;
    void slot_clickedItemTrack_inList(int index, tidal::AbstractTidalTrackDelegate::ClickMode clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;

private:
    void requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                     ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset) override;
    int countHeld() const override { return list_track.size(); }
    void clearHeld() override;

    QList<TrackItemData> list_track;
    QJsonArray jsonArr_tracks;
    TidalTrackDelegate *delegate = nullptr;
    QListWidget *listWidget_track = nullptr;
};

} // namespace tidal
