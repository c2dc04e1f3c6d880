#pragma once
// The music videos of one track: one request per video id, the tiles in
// the order the answers come, each at its place in the array that plays.
#include "bugs/abstractbugssubwidget.h"
#include "service/records/bugs/trackitemdata.h"

#include <QJsonArray>
#include <QPointer>

class FlowLayout;
class QLabel;

namespace bugs {

class BugsVideoList_withTrack : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsVideoList_withTrack(QWidget *parent = nullptr);

    // A track in its own JSON form; another track_id sets flagNeedReload.
    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    // Every activation loads anew.
    void setActivePage_bugs() override;

    const QList<bugs::VideoItemData> &videos() const { return list_video; }
    const QJsonArray &videosToPlay() const { return jsonArr_videos; }

public slots:
    void slot_applyResult_videoInfo(bugs::VideoItemData data_video, QJsonObject jsonObj_dataToPlay);
    void slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void setUIControl() override;

private:
    void clearVideos();

    bugs::TrackItemData data_track;
    QLabel *label_mainTitle = nullptr;
    FlowLayout *flowLayout = nullptr;
    QList<bugs::VideoItemData> list_video;
    QJsonArray jsonArr_videos;
    // The clients of the current load; answers of any other are dropped.
    QList<QPointer<ProcBugsAPI>> videoClients;
};

} // namespace bugs
