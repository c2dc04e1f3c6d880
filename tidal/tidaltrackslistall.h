#pragma once
// The whole list of tracks behind a TIDAL "View All": page data
// {"pathTitle", "api_subPath"}, 30 rows a page, the next one on each
// downward wheel step. A row click plays the rows loaded so far from the
// clicked one.
#include "tidal/abstracttidallistall.h"

#include <QJsonArray>

class QListWidget;

namespace tidal {

class TidalTracksListAll : public AbstractTidalListAll {
    Q_OBJECT
public:
    explicit TidalTracksListAll(QWidget *parent = nullptr);

public slots:
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;
    void slot_applyResult_tracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;

protected:
    TidalTracksListAll(const QString &p_firstTitle, QWidget *parent);

    void requestPage(ProcCommon *p_proc, const QString &p_path, int p_limit, int p_offset) override;
    int countHeld() const override { return list_track.size(); }
    void clearHeld() override;

private:
    QList<TrackItemData> list_track;
    // The rows' API objects, in the order of the list: what a click plays.
    QJsonArray jsonArr_tracks;
    QListWidget *listWidget_track = nullptr;
};

} // namespace tidal
