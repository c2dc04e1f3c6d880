#pragma once
// The whole list of music videos behind a TIDAL "View All": page data
// {"pathTitle", "api_subPath"}, a flow of video tiles, 30 a page, the next
// one on each downward wheel step.
#include "tidal/abstracttidallistall.h"

namespace tidal {

class TidalVideoListAll : public AbstractTidalListAll {
    Q_OBJECT
public:
    explicit TidalVideoListAll(QWidget *parent = nullptr);

public slots:
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;
    void slot_applyResult_videos(QList<tidal::VideoItemData> p_list, bool p_lastPage) override;
    void slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode) override;

protected:
    void requestPage(ProcCommon *p_proc, const QString &p_path, int p_limit, int p_offset) override;
    int countHeld() const override { return list_video.size(); }
    void clearHeld() override { list_video.clear(); }

private:
    QList<VideoItemData> list_video;
};

} // namespace tidal
