#pragma once
// The first Bugs page: "New Music", ten square track tiles of the newest
// tracks of all genres, and "Bugs Chart", the first five tracks of the
// real-time chart, each with its "View All" page. Both sections load
// again on every activation, except one whose request is still out.
#include "bugs/abstractbugssubwidget.h"

#include <QMutex>

class QHBoxLayout;

namespace bugs {

class BugsTrackDelegate;

class BugsHome : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsHome(QWidget *parent = nullptr);

    void setActivePage_bugs() override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;
    void slot_applyResult_tracks(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_clickedItemTrackSqure(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_delegate() override;
    void slot_completedReg_favorite_track(QJsonObject p_jsonObj_opt) override;

protected:
    void setUIControl() override;
    void updateFavorite_track(const bugs::ItemPositionData &p_position) override;

private:
    void requestNewMusic();
    void requestChart();

    QMutex mutex;

    // Section 1: "New Music".
    QList<TrackItemData> list_newMusic;
    QJsonArray jsonArr_newMusic;
    QHBoxLayout *hl_newMusic = nullptr;
    bool flagReq_newMusic = false;

    // Section 2: "Bugs Chart".
    QList<TrackItemData> list_chart;
    QJsonArray jsonArr_chart;
    BugsTrackDelegate *delegate_chart = nullptr;
    QListWidget *listWidget_chart = nullptr;
    bool flagReq_chart = false;
};

} // namespace bugs
