#pragma once
// Every favourite Qobuz track of the user, as rows, newest favourite first
// or by name. The rows, their records and the play array always hold the
// same tracks in the same order.
#include "qobuz/abstractqobuzmylistall.h"

class QListWidget;

namespace qobuz {

class QobuzMyTrackAll : public AbstractQobuzMyListAll {
    Q_OBJECT
public:
    explicit QobuzMyTrackAll(QWidget *parent = nullptr);

public slots:
    void slot_applyResult_myFavoriteTracks(QList<qobuz::TrackItemData> list_data, QJsonArray jsonArr_dataToPlay,
                                           bool flag_lastPage) override;
    void slot_clickedItemTrack_inList(int index, tidal::AbstractTidalTrackDelegate::ClickMode clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;

private:
    void requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                     ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset) override;
    int countHeld() const override { return list_track.size(); }
    void clearHeld() override;

    QList<TrackItemData> list_track;
    QJsonArray jsonArr_dataToPlay;
    QListWidget *listWidget_track = nullptr;
};

} // namespace qobuz
