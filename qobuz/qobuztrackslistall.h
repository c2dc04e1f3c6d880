#pragma once
// Every track of a Qobuz list (new or top tracks), paged by 30, as rows;
// the tracks of every page handed to play requests in order.
#include "qobuz/abstractqobuzlistall.h"

namespace qobuz {

class QobuzTracksListAll : public AbstractQobuzListAll {
    Q_OBJECT
public:
    explicit QobuzTracksListAll(QWidget *parent = nullptr);

    static constexpr int emptyListHeight = 350;

public slots:
    void slot_applyResult_tracks(QList<qobuz::TrackItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    QobuzTracksListAll(const QString &p_firstTitle, QWidget *parent);

    QString readData(const QJsonObject &p_data, QString &p_title) override;
    void requestPage(ProcCommon *p_proc, int p_offset) override;
    int countHeld() const override { return list_track.size(); }
    void clearHeld() override;

    PageInfo_TrackAllView pageInfo;

private:
    QList<TrackItemData> list_track;
    QJsonArray jsonArr_dataToPlay;
    QListWidget *listWidget_track = nullptr;
};

} // namespace qobuz
